#include "project/DesignSeam.h"

#include "batch/MemberDesign.h"
#include "catalogue/RowEvaluation.h"
#include "core/DesignState.h"
#include "report/ReportFiles.h"

#include <map>
#include <mutex>
#include <QDir>
#include <QFileInfo>

namespace project {

namespace {

// The one design state of the process is used by one caller at a time.
std::mutex& designStateLock() {
    static std::mutex lock;
    return lock;
}

// Holds the lock, starts from the state's defaults and puts the state found
// back when it ends.
class BorrowedDesignState {
public:
    BorrowedDesignState() : guard_(designStateLock()), saved_(designState()) { resetDesignState(); }
    ~BorrowedDesignState() { designState() = saved_; }
    BorrowedDesignState(const BorrowedDesignState&) = delete;
    BorrowedDesignState& operator=(const BorrowedDesignState&) = delete;

private:
    std::lock_guard<std::mutex> guard_;
    DesignState saved_;
};

batch::MemberOutcome designWithBatch(const batch::Passport& passport, const batch::Member& member) {
    BorrowedDesignState state;
    batch::applyPassport(passport);
    const batch::DesignedMember designed = batch::designMember(member);
    batch::MemberOutcome outcome = designed.outcome;
    outcome.written = designed.writable;
    return outcome;
}

batch::RunResult reportWithBatch(const batch::Project& project, const QString& folder) {
    BorrowedDesignState state;
    // kelvor-batch starts with no report lines; the results window builds its
    // own again each time it is filled.
    resetReportLines();
    const QString target = QFileInfo(folder).absoluteFilePath();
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
    return {designWithBatch, reportWithBatch, false};
}

QStringList gridDesignations(GridList list) {
    static std::map<GridList, QStringList> cache;
    BorrowedDesignState state;
    auto found = cache.find(list);
    if (found != cache.end())
        return found->second;
    QStringList names;
    const std::vector<QStringList>& rows = shownGridRows(list);
    const CatalogueFamily family = gridFamily(list);
    for (const QStringList& cells : rows) {
        const EvaluationResult e = evaluateRow(
            family, [&cells](int c) { return c < cells.size() ? cells[c] : QString(); },
            list == GridList::EqualFull);
        names << (e.ok ? designState().SechName.str().trimmed() : QString());
    }
    names.removeAll(QString());
    cache.emplace(list, names);
    return names;
}

batch::Loaded readProjectJson(const QByteArray& json) {
    BorrowedDesignState state;
    return batch::loadProjectJson(json);
}

void readMembersCsv(const QByteArray& csv, batch::Project& project, QStringList& errors) {
    BorrowedDesignState state;
    batch::loadMembersCsv(csv, project, errors);
}

bool designationInGrid(GridList list, const QString& designation) {
    BorrowedDesignState state;
    return findDesignation(list, designation) >= 0;
}

} // namespace project
