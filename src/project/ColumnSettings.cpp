/*
 * Keeps the hidden columns in the user settings as text keys rather than column indexes. columnKey
 * maps an index to its key, and the two settings functions convert between index lists and key
 * lists.
 */
#include "project/ColumnSettings.h"

#include "common/UserSettings.h"
#include "project/ProjectColumns.h"

#include <iterator>

namespace project {

namespace {

const QString kHiddenColumns = QStringLiteral("project/hiddenColumns");

} // namespace

QString columnKey(int column) {
    static const char* const results[] = {
        "section",       "steel_mass",  "ry",         "phi",      "sigma",
        "ry_gamma_c",    "utilisation", "lambda_max", "lambda_u", "local_stability",
        "filler_plates", "pass",
    };
    // The result keys must match the result columns one for one, so a result column added without
    // a key stops the build.
    static_assert(std::size(results) == ColumnCount - ColTaken);
    if (isInputColumn(column))
        return fieldName(column);
    if (column >= ColTaken && column < ColumnCount)
        return QString::fromLatin1(results[column - ColTaken]);
    return {};
}

QList<int> hiddenColumns() {
    const QStringList keys = common::UserSettings().value(kHiddenColumns).toStringList();
    QList<int> columns;
    // Starts after ColName, so the name column never comes back hidden even if its key is stored.
    // Stored keys that match no column are dropped.
    for (int c = ColName + 1; c < ColumnCount; ++c)
        if (keys.contains(columnKey(c)))
            columns << c;
    return columns;
}

void setHiddenColumns(const QList<int>& columns) {
    QStringList keys;
    for (int c = ColName + 1; c < ColumnCount; ++c)
        if (columns.contains(c))
            keys << columnKey(c);
    common::UserSettings().setValue(kHiddenColumns, keys);
}

} // namespace project
