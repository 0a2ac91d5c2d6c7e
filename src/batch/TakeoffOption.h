#pragma once
// kelvor-batch --takeoff FILE.csv: the steel takeoff of the members written,
// as CSV (batch/SteelTakeoff.h), saved whole or not at all.

#include "batch/BatchRun.h"

#include <QString>

namespace batch {

// Writes the takeoff of `result`'s written members. Empty on success, else the
// line for standard error ("FILE: cannot be written: reason") in `language`.
QString writeTakeoffFile(const QString& fileName, const Project& project, const RunResult& result,
                         Language language = Language::English);

} // namespace batch
