#pragma once
// How the project window designs: every member through one function of
// (passport, member) and the report through one function of the whole
// project. Today both run the batch's own code over the process's one design
// state (so at most one of them runs at a time, on any thread); once the
// calculation routines take their inputs as values, these become plain
// calls and members can be designed side by side.

#include "batch/BatchRun.h"
#include "catalogue/LightestSection.h"

#include <functional>
#include <QString>
#include <QStringList>

namespace project {

// The outcome of one member as kelvor-batch designs it. `written` is true when
// the report would carry the member (a passing section or a failing explicit
// one); nothing is written.
using MemberDesigner =
    std::function<batch::MemberOutcome(const batch::Passport&, const batch::Member&)>;

// Writes the report and the summary table of `project` into `folder` (created
// when missing) exactly as kelvor-batch writes them, and returns the run.
using ReportWriter =
    std::function<batch::RunResult(const batch::Project& project, const QString& folder)>;

struct DesignEngine {
    MemberDesigner design;
    ReportWriter report;
    // Whether two members may be designed at once (on two threads).
    bool concurrent = false;
};

// The batch's design (batch/MemberDesign.h) and run (batch::runProject) over
// the design state. Each call holds one lock for its whole length, starts
// from the state's defaults and gives the state back as it found it, so the
// member the main window is working on is not disturbed.
DesignEngine batchDesignEngine();

// The designations of a catalogue grid's rows as the catalogue window shows
// them ("63 x 5", "20ШT1"), in grid order; read once per grid.
QStringList gridDesignations(GridList list);

// The batch's reading of a project file and of members from CSV, and its
// look-up of a designation in a grid. They read the catalogue grids, which
// today go through the design state too, so they take the same lock.
batch::Loaded readProjectJson(const QByteArray& json);
void readMembersCsv(const QByteArray& csv, batch::Project& project, QStringList& errors);
bool designationInGrid(GridList list, const QString& designation);

} // namespace project
