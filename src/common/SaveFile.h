#pragma once
// Replacing a whole file at once: the bytes go to a temporary file beside the
// target, every write checked, then fsync, close, and only then the rename
// over the target. Until that last step the old file is untouched; a failure
// at any step (a full disk, a file size limit, a device error) leaves it as it
// was, removes the temporary file and says why.

#include "common/FileErrorText.h"

#include <QByteArray>
#include <QString>

namespace common {

struct SaveResult {
    QString error;       // the system's reason (empty on success)
    int errorNumber = 0; // its errno, 0 on success
    bool ok() const { return error.isEmpty(); }
    // The reason in Russian, for the windows' error boxes.
    QString reason() const;
};

SaveResult saveFileAtomically(const QString& fileName, const QByteArray& bytes);

// A write past the file size limit (ulimit -f) kills the process by SIGXFSZ
// unless the signal is ignored; the program checks every write instead and
// needs the write to fail with EFBIG. Sets the signal to be ignored (for the
// whole process) unless a handler of the program's own is installed; every
// writer calls it before it writes.
void ignoreFileSizeSignal();

} // namespace common
