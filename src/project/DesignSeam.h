#pragma once
// How the project window designs: every member through one function of
// (passport, member) and the report through one function of the whole
// project, both the batch's own code (one code path with kelvor-batch). Each
// member is designed on a design state of its own, so the member the main
// window is working on is never touched and members may be designed on any
// thread.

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

// The batch's design (batch/MemberDesign.h) and run (batch::runProject).
DesignEngine batchDesignEngine();

// The designations of a catalogue grid's rows as the catalogue window shows
// them ("63 x 5", "20ШT1"), in grid order; read once per grid.
QStringList gridDesignations(catalogue::GridList list);

// The batch's reading of a project file (a large file's members on every
// core) and of members from CSV, and its look-up of a designation in a grid.
batch::Loaded readProjectJson(const QByteArray& json);
void readMembersCsv(const QByteArray& csv, batch::Project& project, batch::InputMessages& errors);
bool designationInGrid(catalogue::GridList list, const QString& designation);

} // namespace project
