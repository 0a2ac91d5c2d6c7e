#pragma once
// The member table's columns the engineer hid, kept between sessions in the
// user's settings file (QSettings, INI format, as the recent files; tests
// point QSettings::setPath elsewhere).

#include <QList>
#include <QString>

namespace project {

// The hidden columns, by the keys of columnKey(); keys of columns this
// program no longer has are dropped, and the name column is never hidden.
QList<int> hiddenColumns();
void setHiddenColumns(const QList<int>& columns);

// A column's name in the settings file: the project file's field of an input
// ("force", "section.type"), the --json summary's name of a result
// ("utilisation", "steel_mass"), so that the setting outlives a new column.
QString columnKey(int column);

} // namespace project
