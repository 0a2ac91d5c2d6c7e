#include "common/SaveFile.h"

#include <QSaveFile>

SaveResult saveFileAtomically(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    // Never written in place, even where no temporary file can be made: a
    // failure half-way would lose the old file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return {file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {error};
    }
    if (!file.commit())
        return {file.errorString()};
    return {};
}
