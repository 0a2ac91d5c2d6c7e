/*
 * Holds the program's fixed titles and its start-up hooks: the Qt translation, the decimal
 * separator, the end of the program and the help contents file. The separator source and the end
 * handler are file-level function objects that tests may replace. The ending mark is set by
 * endProgram and cleared only when a new end handler is installed.
 */
#include "Startup.h"

#include "tools/HelpContents.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

QString applicationTitle() {
    return QStringLiteral("Подбор центрально-нагруженных сечений стержней");
}

QString mainWindowCaption() {
    return QStringLiteral("Подбор сечений центрально-нагруженных стальных элементов");
}

QTranslator* installQtTranslation(const QString& folder) {
    const QString from =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The install is tried only after a successful load. Either failure deletes the translator at
    // once, so the application object never keeps one that is not installed.
    if (!translator->load(QStringLiteral("qtbase_ru"), from) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

namespace {

std::function<QChar()> separatorSource;
std::function<void()> endHandler;
bool ending = false;

} // namespace

QChar regionalDecimalSeparator() {
    if (separatorSource)
        return separatorSource();
    const QString point = QLocale::system().decimalPoint();
    // A locale with an empty decimal point falls back to '.'; otherwise only the first character
    // of the point string is returned.
    return point.isEmpty() ? QChar(u'.') : point.front();
}

void setDecimalSeparatorSource(std::function<QChar()> source) {
    separatorSource = std::move(source);
}

void endProgram() {
    // The mark is set before the handler runs, so anything the handler calls already sees
    // programEnding() as true.
    ending = true;
    if (endHandler)
        endHandler();
    else
        QCoreApplication::exit(0);
}

bool programEnding() {
    return ending;
}

void setEndProgramHandler(std::function<void()> handler) {
    endHandler = std::move(handler);
    ending = false;
}

QString helpContentsFileName() {
    return QStringLiteral("Kelvor.CNT");
}

common::WriteResult writeHelpContentsFileIfMissing() {
    // QFileInfo::exists is also true for a folder of that name: then nothing is
    // written either, as a file cannot be created there.
    if (QFileInfo::exists(helpContentsFileName()))
        return {};
    return common::writeTextFile(helpContentsFileName(), tools::helpContentsFileLines(),
                                 common::WriteMode::Create);
}

} // namespace app
