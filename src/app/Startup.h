#pragma once
// Start-up facts of the program and the two things that can stop it early:
// the regional decimal separator (typed numbers need the point) and the help
// contents file written beside the program on its first start.

#include "common/FileWriter.h"

#include <functional>
#include <QChar>
#include <QString>

class QTranslator;

namespace app {

// Application title and the caption of the main window.
QString applicationTitle();
QString mainWindowCaption();

// ---- Qt's own texts in Russian ----------------------------------------------

// Installs Qt's Russian translation ("qtbase_ru.qm" from `folder`, by default
// Qt's translations folder) so that the standard buttons of message boxes
// read "Да", "Нет", "Отмена". Returns the installed translator, owned by the
// application object, or nullptr when the file is missing or unreadable: the
// program then runs with Qt's English button texts.
QTranslator* installQtTranslation(const QString& folder = QString());

// ---- Regional decimal separator -------------------------------------------

// The separator of the user's regional settings, QLocale::system().decimalPoint()
// (LC_ALL / LC_NUMERIC / LANG), unless a test installed its own source.
QChar regionalDecimalSeparator();
// Replaces where the separator comes from; an empty function restores the
// system locale.
void setDecimalSeparatorSource(std::function<QChar()> source);

// ---- Ending the program ----------------------------------------------------

// Ends the program: marks it as ending and runs the end handler (by default it
// leaves the event loop; before the loop runs, createForms() returns false).
void endProgram();
// True once endProgram() ran.
bool programEnding();
// Replaces the end handler (tests: record instead of quitting); an empty
// function restores the default. Also clears the ending mark.
void setEndProgramHandler(std::function<void()> handler);

// ---- Help contents file ----------------------------------------------------

// "Kelvor.CNT", opened by bare name in the current directory.
QString helpContentsFileName();
// Writes the contents file (Windows-1251, CR LF) when no file of that name
// exists; an existing file is never rewritten. The result of the write, or
// success when nothing had to be written.
common::WriteResult writeHelpContentsFileIfMissing();

} // namespace app
