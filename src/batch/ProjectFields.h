#pragma once
// The fields of a project file and their checks, shared by the project
// file's reader and the CSV members: every value against the limits of its
// field in the windows, each problem as a message value.

#include "batch/Project.h"

#include <optional>
#include <QJsonValue>
#include <QStringList>

class QJsonObject;

namespace batch {

// The keys of the project file's objects, in the order the documentation
// lists them.
const QStringList& memberKeys();
const QStringList& passportKeys();
const QStringList& sectionKeys();
const QStringList& limitKeys();

// A message about member `number` (from 1), named when `name` is a text.
InputMessage memberMessage(int number, const QJsonValue& name);
// A message about the members list as a whole.
InputMessage membersMessage(InputCode code, QStringList args = {});
// "members: more than 100000 members; a project holds at most 100000".
InputMessage tooManyMembers();

// Member `number` from its JSON value, checked under the design code
// `normIndex`; nothing, with the problems in `errors`, when it has any.
std::optional<Member> readMember(int number, const QJsonValue& value, int normIndex,
                                 InputMessages& errors);

// The project's root object but its members: its unknown fields and the
// passport, into `loaded`.
void readRoot(const QJsonObject& root, Loaded& loaded);

} // namespace batch
