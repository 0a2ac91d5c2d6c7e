/*
 * Writes the takeoff CSV of a run's written members, built through takeoffItems, steelTakeoff and
 * takeoffCsv, and saves it with common::saveFileAtomically. Returns an empty string on success,
 * otherwise one translated line naming the file and the reason.
 */
#include "batch/TakeoffOption.h"

#include "batch/SteelTakeoff.h"
#include "common/SaveFile.h"

namespace batch {

QString writeTakeoffFile(const QString& fileName, const Project& project, const RunResult& result,
                         Language language) {
    const QByteArray csv = takeoffCsv(steelTakeoff(takeoffItems(project, result)));
    const common::SaveResult saved = common::saveFileAtomically(fileName, csv);
    if (saved.ok())
        return {};
    // The system's own text in English, the reason in Russian.
    return translated(language, QT_TRANSLATE_NOOP("batch", "%1: cannot be written: %2"))
        .arg(fileName, language == Language::Russian ? saved.reason() : saved.error);
}

} // namespace batch
