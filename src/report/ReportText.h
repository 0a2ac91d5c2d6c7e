#pragma once
// The texts of the calculation report and of the summary table, built from a
// design state: pure functions, no files, no widgets. The writers of
// ReportFiles.h put these lines into the files (Windows-1251, CR LF).
//
// Whether the member is in tension or compression is not part of the design
// state (it is the member input dialog's choice), so it is passed in.

#include "calc/LocalStability.h"
#include "core/DesignState.h"

#include <optional>
#include <QString>
#include <QStringList>

namespace report {

// First line of both files.
extern const QString kProgramTitle;
// Second line of both files: the program, its version, the team and the year.
extern const QString kCreditLine;

// Number of member lines of the report under SNiP II-23-81* and SP
// 53-102-2004: indices 0 to 35, of which 1 to 34 are the member; index 0 is
// written only at the start of a new file, index 35 never. Under SP
// 16.13330.2017 the block of the local checks comes after the slenderness
// block: the member ends in the same two empty lines, the last line (never
// written) is empty as ever.
inline constexpr int kMemberLineCount = 36;

// Lines 1 to 8 of both files: program, credit line, rule, empty line, design
// code, author, project code, organisation.
QStringList titleBlock(const core::DesignState& s);

// The section as described in the report: "из ..." up to the standard (pipes
// end in a Latin D, which the caller follows with a blank and sectionName).
// Empty for an unknown section type.
QString sectionDescription(core::SectionType sectionType, int sortVariant);

// The member's report lines, indices 0 to 35 (0 and 35 empty) and under SP
// 16.13330.2017 the lines of `local`, the local checks of its section (none:
// a section the catalogues do not hold; the report says they were not made).
QStringList memberLines(const core::DesignState& s, bool compression,
                        const std::optional<calc::LocalChecks>& local = std::nullopt);

// The lines of the local checks that the report writes under SP
// 16.13330.2017 after the slenderness block.
QStringList localCheckLines(const core::DesignState& s, bool compression,
                            const std::optional<calc::LocalChecks>& local);

// Lines 1 to 19 of the summary table: the title block, the table title and
// the eight 96-character lines of the ruled head.
QStringList tableHead(const core::DesignState& s);

// The section text of a table row (prefix, sectionName, standard), at most 70
// characters.
QString tableSectionText(const core::DesignState& s);

// The three lines of a member's table row.
QStringList tableRow(const core::DesignState& s, bool compression);

} // namespace report
