#pragma once
// The project file: JSON read with RapidJSON's SAX reader, its syntax, keys
// given twice and the members' places found in one pass, then each member
// made into a value from its own text and checked.

#include "batch/Project.h"

#include <QByteArray>

namespace batch {

// A project file. Every numeric field must lie within the limits of its field
// in the windows; a key given twice in one object is an error, and a text
// that is not JSON is named by line and column. With `membersGiven` the
// members come from elsewhere (a CSV file) and the project file must not
// list any. A large project's members are read on up to `jobs` threads; what
// is read and said does not depend on their number.
Loaded loadProjectJson(const QByteArray& json, bool membersGiven = false, int jobs = 1);

} // namespace batch
