#pragma once
// The batch design of a project: every member walked through the steps of the
// automatic mode in the windows' order, through the same pure routines the
// windows' steps adapt, and written into the report and the table as after
// "Сохранить..." (the first member written creates the files, the others are
// appended as after "Продолжить"). Each member is a design state record of its
// own; the windows' design state is neither read nor written.

#include "batch/BatchProject.h"

#include "calc/LocalStability.h"
#include "core/DesignState.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <QByteArray>
#include <QString>
#include <vector>

namespace batch {

// What a member's record keeps of its local checks, small enough for a
// project of 100,000 members: the governing element of the local stability
// (compression) and the filler plates (pairs and crosses of angles). The
// report lines are made from the whole checks before the record is kept.
class LocalRecord {
public:
    LocalRecord() = default;
    explicit LocalRecord(const calc::LocalChecks& checks);

    // The governing element (its width is not kept); none in tension or for
    // a section not checked.
    std::optional<calc::LocalElementCheck> governing() const;
    // The filler plates (the radius is not kept).
    std::optional<calc::FillerPlates> fillers() const;
    // Local stability holds (always when there is none to check).
    bool passes() const { return !governing_ || governing()->passes(); }

private:
    double value_ = 0, limit_ = 0;
    const calc::Clause* clause_ = nullptr;
    std::uint16_t spacing_ = 0, count_ = 0; // filler plates: mm, number
    calc::LocalElement element_ = calc::LocalElement::None;
    std::uint8_t fillerCode_ = 0; // the design code of the filler plates' clause
    bool governing_ = false, fillers_ = false;
};

struct MemberOutcome {
    int number = 0;
    QString name;
    bool tension = false;
    bool written = false; // in the report and the table
    bool passes = false;
    DesignProblem problem; // why the member fails (empty when it passes)
    // The section and its check, when a row was taken (written or not).
    QString section; // designation, as the report carries it (trimmed)
    double mass = 0; // member mass as the report gives it (both angles of a pair), kg
    double ry = 0;
    std::optional<double> fi; // compression only
    double sigma = 0, ryGammaC = 0, lambdaMax = 0, lambdaU = 0;
    // The local checks of the section (when a row was taken and its
    // thickness is in range): local stability in compression, filler plates
    // of angle pairs and crosses.
    LocalRecord local;
};

struct RunResult {
    std::vector<MemberOutcome> members;
    QString reportFile, tableFile; // names by the passport rules
    QString ioError;               // the writer's failure; the run stopped there
    double totalSteelMass = 0;     // of the members written

    bool allPass() const;
    int written() const;
};

struct RunHooks {
    // Before the first file is written (e.g. entering the output folder);
    // returns an error text to stop the run, empty to go on.
    std::function<QString()> beforeFirstWrite;
    // After each member: (members done, members in all).
    std::function<void(int, int)> progress;
};

// Sets the passport of a design state record (FileName and tableFileName by the
// passport rules, the texts, the design code).
void applyPassport(core::DesignState& s, const Passport& passport);

// Sets a design state record for a member as the member input, the additional
// data and the section type steps do, then the required area.
void applyMember(core::DesignState& s, const Member& member);

// Designs every member and writes the files in the current directory, member
// after member: the report and the table are written through a buffer at
// member boundaries, and a member designed is kept only as its outcome.
// `jobs` threads design members at once; the files are written in the
// project's order and are the same whatever the number of jobs.
RunResult runProject(const Project& project, const RunHooks& hooks = {}, int jobs = 1);

// The --json summary.
QByteArray summaryJson(const RunResult& result);

// 0 all members pass, 1 a member fails, 3 a file could not be written.
int exitStatus(const RunResult& result);

} // namespace batch
