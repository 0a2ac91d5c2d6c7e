#pragma once
// The members of a project as a CSV file (kelvor-batch --members, the
// project window's import).

#include "batch/Project.h"

#include <functional>
#include <QByteArray>
#include <QJsonObject>
#include <vector>

namespace batch {

// The members of a CSV file: the first line names the columns by the field
// names of the project file, nested ones with a point ("section.type",
// "limit.rule", "limit.value", "steel.ry"); an empty cell leaves the field
// out. Comma or semicolon separated; UTF-8 or Windows-1251. Numbers with a
// decimal point; where ';' separates the cells (a spreadsheet under Russian
// regional settings) also with a decimal comma, which with ',' between the
// cells is an error that says to use a point. A column named twice and a
// quote left open are errors. Appends the members (checked) to
// `project`, errors to `errors`.
void loadMembersCsv(const QByteArray& csv, Project& project, InputMessages& errors);

// The CSV rows as JSON member objects (numbers of numeric fields converted),
// before they are checked.
std::vector<QJsonObject> csvMembers(const QByteArray& csv, InputMessages& errors);

// The same one row at a time: `take` gets each member's number (from 1) and
// object as its row is read, so that no list of every row is ever made.
void forEachCsvMember(const QByteArray& csv, InputMessages& errors,
                      const std::function<void(int, const QJsonObject&)>& take);

} // namespace batch
