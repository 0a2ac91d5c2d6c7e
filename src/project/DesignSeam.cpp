/*
 * Binds the project window to the batch's code. Each member is designed on a new design state set
 * up from the passport, and the report is written by the batch's project run inside the target
 * folder. The grid designations are read once per grid and cached, and project files are read
 * through the batch's loaders.
 */
#include "project/DesignSeam.h"

#include "batch/MemberDesign.h"
#include "catalogue/RowEvaluation.h"
#include "core/DesignState.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <QDir>
#include <QFileInfo>
#include <thread>

namespace project {

namespace {

// The member designed on a design state of its own: nothing the main window
// works on is read or written, so members may be designed on any thread.
batch::MemberOutcome designWithBatch(const batch::Passport& passport, const batch::Member& member) {
    // A new state for each call, with the passport applied before the member is designed.
    core::DesignState start;
    batch::applyPassport(start, passport);
    const batch::DesignedMember designed = batch::designMember(start, member);
    batch::MemberOutcome outcome = designed.outcome;
    outcome.written = designed.writable;
    return outcome;
}

batch::RunResult reportWithBatch(const batch::Project& project, const QString& folder) {
    const QString target = QFileInfo(folder).absoluteFilePath();
    // The current folder belongs to the whole process; it is put back after the run whether or not
    // the hook changed it.
    const QString previous = QDir::currentPath();
    batch::RunHooks hooks;
    // The writers take the passport's bare file names in the current folder,
    // as kelvor-batch --out does.
    hooks.beforeFirstWrite = [target]() -> QString {
        if (!QDir().mkpath(target) || !QDir::setCurrent(target))
            return QStringLiteral("Папка «%1» не создается или недоступна.").arg(target);
        return {};
    };
    batch::RunResult result = batch::runProject(project, hooks);
    QDir::setCurrent(previous);
    return result;
}

} // namespace

DesignEngine batchDesignEngine() {
    return {designWithBatch, reportWithBatch, true};
}

QStringList gridDesignations(catalogue::GridList list) {
    static std::mutex lock;
    // Shared by all threads. The lock is held through both the look-up and the fill, so each grid
    // is read at most once; callers get copies.
    static std::map<catalogue::GridList, QStringList> cache;
    const std::lock_guard<std::mutex> guard(lock);
    auto found = cache.find(list);
    if (found != cache.end())
        return found->second;
    QStringList names;
    const catalogue::CatalogueFamily family = catalogue::gridFamily(list);
    for (int r = 0; r < catalogue::gridRowCount(list); ++r) {
        const QStringList cells = catalogue::gridRowCells(list, r);
        const QString name = catalogue::rowDesignation(
            family, [&cells](int c) { return c < cells.size() ? cells[c] : QString(); });
        // Rows with a blank designation are skipped, so a position in the list need not equal the
        // grid row.
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    }
    cache.emplace(list, names);
    return names;
}

batch::Loaded readProjectJson(const QByteArray& json) {
    // hardware_concurrency may return 0 when the count is unknown; the floor keeps at least one
    // core.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    return batch::loadProjectJson(json, false, cores);
}

void readMembersCsv(const QByteArray& csv, batch::Project& project, batch::InputMessages& errors) {
    batch::loadMembersCsv(csv, project, errors);
}

bool designationInGrid(catalogue::GridList list, const QString& designation) {
    return catalogue::findDesignation(list, designation) >= 0;
}

} // namespace project
