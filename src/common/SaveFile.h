#pragma once
// Replacing a whole file at once: the bytes go to a temporary file beside the
// target, which then takes the target's name. Until that last step the old
// file is untouched; a failure at any step leaves it as it was and removes the
// temporary file.

#include <QByteArray>
#include <QString>

struct SaveResult {
    QString error; // the system's reason (empty on success)
    bool ok() const { return error.isEmpty(); }
};

SaveResult saveFileAtomically(const QString& fileName, const QByteArray& bytes);
