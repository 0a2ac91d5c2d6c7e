#pragma once
// The input files of a batch run, the project file and the CSV members, read
// whole within a size limit.

#include "batch/Messages.h"

#include <QByteArray>
#include <QString>

namespace batch {

// The largest project or members file read (a pipe or a device is read up
// to it and refused beyond).
constexpr qint64 kMaxInputBytes = qint64(256) * 1024 * 1024;

// Reads a whole input file of at most `maxBytes`. The size of a regular file
// is checked before reading; anything else is read until its end or past the
// limit. False with `error` (about the file) when it cannot be read or is
// larger.
bool readInputFile(const QString& name, QByteArray& bytes, InputMessage& error,
                   qint64 maxBytes = kMaxInputBytes);

} // namespace batch
