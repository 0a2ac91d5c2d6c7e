#pragma once
// The project's two output files, written when the results window saves a
// member: the calculation report (`FileName`) and the summary table
// (`TabFileName`), both bare names relative to the current directory, both
// Windows-1251 with CR LF. Every writer opens, writes and closes its file in
// one call; on failure it stops at once, keeps what was written and returns
// the I/O error text for the error box (WriteResult::error).
//
// The writers take the design state and the member's report lines they write;
// the routines by the traced names (Report_New, …, saveMemberResults) write
// those of the windows' design state and of ReportLines.

#include "common/FileWriter.h"

#include <QStringList>

struct DesignState;

namespace report {

// Creates the report file s.FileName anew (an existing file is emptied): the
// title block and the member lines from 0 to the last but one (0 to 34 under
// the two older codes; the last line is never written).
WriteResult writeReportNew(const DesignState& s, const QStringList& lines);

// Appends member lines 1 to the last but one to the report file; a missing file is created
// by writeReportNew. An existing file that cannot be opened for appending is
// reported and left as it is.
WriteResult writeReportAdd(const DesignState& s, const QStringList& lines);

// Creates the table file s.TabFileName anew: the title block and the ruled head.
WriteResult writeTableNew(const DesignState& s);

// Appends the member's three table lines; a missing table file is first
// created by writeTableNew.
WriteResult writeTableAdd(const DesignState& s, bool compression);

// A member's "Сохранить...": a new project writes writeReportNew,
// writeTableNew, writeTableAdd; an appended one writeReportAdd, writeTableAdd.
// The first failure stops and is returned.
WriteResult saveMember(const DesignState& s, const QStringList& lines, bool compression,
                       bool append);

} // namespace report

// The member's report lines (report::memberLines), as Rez_to_Report last built them
// (all empty before the first build).
const QStringList& ReportLines();

// Rebuilds ReportLines from the design state, with the local checks of its
// section. Called each time the results window is filled, after the final
// slenderness check, so that LandaX, LandaY and LandaU are current. `compression` is the member
// input dialog's choice. ReportLines()[4] is the "Стержень сжат" / "Стержень растянут" text.
void Rez_to_Report(bool compression);

// Creates the report file anew (an existing file is emptied): the title block
// and ReportLines but the last.
WriteResult Report_New();

// Appends ReportLines from 1 but the last to the report file. A file that does not exist
// yet (a member continued without saving the one before, a new file name in
// the passport) is created by Report_New with its title block. An existing file
// that cannot be opened for appending is reported and left as it is.
WriteResult Report_Add();

// Creates the table file anew: the title block and the ruled head.
WriteResult Table_New();

// Appends the member's three table lines; a missing table file is first
// created by Table_New, so a row never lacks its head.
WriteResult Table_Add(bool compression);

// "Сохранить...": with AppendReport false Report_New, Table_New, Table_Add;
// with AppendReport true Report_Add, Table_Add. The first failure stops the
// save and is returned. A repeated save of the same lines after a failure
// goes on from the writer that failed, so a member already appended to the
// report is not appended twice. The design state's flags are not changed.
WriteResult saveMemberResults(bool compression);

// Back to the state at load (tests).
void resetReportLines();
