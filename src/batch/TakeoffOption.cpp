#include "batch/TakeoffOption.h"

#include "batch/SteelTakeoff.h"
#include "common/SaveFile.h"

namespace batch {

QString writeTakeoffFile(const QString& fileName, const Project& project, const RunResult& result) {
    const QByteArray csv = takeoffCsv(steelTakeoff(takeoffItems(project, result)));
    const SaveResult saved = saveFileAtomically(fileName, csv);
    if (saved.ok())
        return {};
    return fileName + QStringLiteral(": cannot be written: ") + saved.error;
}

} // namespace batch
