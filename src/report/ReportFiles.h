#pragma once
// The project's two output files, written when the results window saves a
// member: the calculation report (`FileName`) and the summary table
// (`tableFileName`), both bare names relative to the current directory, both
// Windows-1251 with CR LF. Every writer opens, writes and closes its file in
// one call; on failure it stops at once, keeps what was written and returns
// the I/O error text for the error box (WriteResult::error).
//
// The writers take the design state and the member's report lines they write;
// nothing here holds a member of its own. A member's lines are a value its
// caller owns (Rez_to_Report); the results window keeps those it shows in a
// MemberReport, which also remembers how far a failed save came.

#include "common/FileWriter.h"

#include <QStringList>

namespace core {
struct DesignState;
}

namespace report {

// Creates the report file s.reportFileName anew (an existing file is emptied): the
// title block and the member lines from 0 to the last but one (0 to 34 under
// the two older codes; the last line is never written).
common::WriteResult writeReportNew(const core::DesignState& s, const QStringList& lines);

// Appends member lines 1 to the last but one to the report file; a missing file is created
// by writeReportNew. An existing file that cannot be opened for appending is
// reported and left as it is.
common::WriteResult writeReportAdd(const core::DesignState& s, const QStringList& lines);

// Creates the table file s.tableFileName anew: the title block and the ruled head.
common::WriteResult writeTableNew(const core::DesignState& s);

// Appends the member's three table lines; a missing table file is first
// created by writeTableNew.
common::WriteResult writeTableAdd(const core::DesignState& s, bool compression);

// A member's "Сохранить...": a new project writes writeReportNew,
// writeTableNew, writeTableAdd; an appended one writeReportAdd, writeTableAdd.
// The first failure stops and is returned.
common::WriteResult saveMember(const core::DesignState& s, const QStringList& lines,
                               bool compression, bool append);

// The member's report lines (report::memberLines) for the design state `s`,
// with the local checks of its section. Built each time the results window is
// filled, after the final slenderness check, so that lambdaX, lambdaY and lambdaLimit
// are current. `compression` is the member input dialog's choice. Line 4 is
// the "Стержень сжат" / "Стержень растянут" text.
QStringList Rez_to_Report(const core::DesignState& s, bool compression);

// The report lines of the member a results window shows, and the save of them.
class MemberReport {
public:
    // All lines empty before the first member.
    MemberReport();

    // The member's lines (Rez_to_Report); a save starts over with them.
    void setLines(QStringList lines);
    const QStringList& lines() const { return lines_; }

    // "Сохранить..." of the lines for the design state `s`: with `append`
    // false writeReportNew, writeTableNew, writeTableAdd; with `append` true
    // writeReportAdd, writeTableAdd (a missing file is created with its title
    // block or head). The first failure stops the save and is returned. A
    // repeated save of the same lines after a failure goes on from the writer
    // that failed, so a member already appended to the report is not appended
    // twice.
    common::WriteResult save(const core::DesignState& s, bool compression, bool append);

private:
    QStringList lines_;
    // Writers of the current save already done: a save that failed is
    // repeated from the writer that failed. New lines start over.
    int saveStepsDone_ = 0;
    bool saveAppends_ = false;
};

} // namespace report
