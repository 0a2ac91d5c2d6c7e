/*
 * Writes a member's report lines and table rows to the report and table files, each writer making
 * one common::writeTextFile call. saveMember and MemberReport::save run the same sequence: the
 * report first, then for a new project a fresh table head, then the member's table row.
 * MemberReport keeps the lines it shows and the index of a failed step, so a repeated save resumes
 * there instead of writing earlier steps a second time.
 */
#include "report/ReportFiles.h"

#include "catalogue/LocalChecks.h"
#include "core/DesignState.h"
#include "report/ReportText.h"

#include <functional>
#include <QFileInfo>
#include <vector>

namespace {

// Member lines from `first` to the last but one (the last is never written).
QStringList memberLinesFrom(const QStringList& lines, int first) {
    // With 36 lines, first 1 gives mid(1, 34), indices 1 to 34; first 0 gives indices 0 to 34.
    return lines.mid(first, lines.size() - 1 - first);
}

} // namespace

namespace report {

common::WriteResult writeReportNew(const core::DesignState& s, const QStringList& lines) {
    return common::writeTextFile(s.reportFileName.str(), titleBlock(s) + memberLinesFrom(lines, 0),
                                 common::WriteMode::Create);
}

common::WriteResult writeReportAdd(const core::DesignState& s, const QStringList& lines) {
    const QString name = s.reportFileName.str();
    // Only a missing file starts over with a title block; emptying an existing
    // report because it could not be opened would lose the project's members.
    if (!QFileInfo::exists(name))
        return writeReportNew(s, lines);
    return common::writeTextFile(name, memberLinesFrom(lines, 1), common::WriteMode::Append);
}

common::WriteResult writeTableNew(const core::DesignState& s) {
    return common::writeTextFile(s.tableFileName, tableHead(s), common::WriteMode::Create);
}

common::WriteResult writeTableAdd(const core::DesignState& s, bool compression) {
    if (!QFileInfo::exists(s.tableFileName)) {
        const common::WriteResult head = writeTableNew(s);
        if (!head.ok())
            return head;
    }
    return common::writeTextFile(s.tableFileName, tableRow(s, compression),
                                 common::WriteMode::Append);
}

common::WriteResult saveMember(const core::DesignState& s, const QStringList& lines,
                               bool compression, bool append) {
    common::WriteResult result = append ? writeReportAdd(s, lines) : writeReportNew(s, lines);
    // Only a new project gets a fresh table head. On append, the table keeps its rows, and
    // writeTableAdd creates the file if it is missing.
    if (result.ok() && !append)
        result = writeTableNew(s);
    if (result.ok())
        result = writeTableAdd(s, compression);
    return result;
}

QStringList Rez_to_Report(const core::DesignState& s, bool compression) {
    return memberLines(s, compression, catalogue::localChecksOf(s, !compression));
}

// Starts with kMemberLineCount empty lines, so lines() has the usual size before any member is
// set.
MemberReport::MemberReport() : lines_(kMemberLineCount) {}

void MemberReport::setLines(QStringList lines) {
    lines_ = std::move(lines);
    // New lines make any unfinished save start over from the first writer.
    saveStepsDone_ = 0;
}

common::WriteResult MemberReport::save(const core::DesignState& s, bool compression, bool append) {
    // New and append use different step lists, so an index remembered under one mode would point
    // at the wrong writer under the other.
    if (append != saveAppends_) {
        saveAppends_ = append;
        saveStepsDone_ = 0;
    }
    const auto reportNew = [&] { return report::writeReportNew(s, lines_); };
    const auto reportAdd = [&] { return report::writeReportAdd(s, lines_); };
    const auto tableNew = [&] { return report::writeTableNew(s); };
    const auto tableAdd = [&] { return report::writeTableAdd(s, compression); };
    const std::vector<std::function<common::WriteResult()>> steps =
        append ? std::vector<std::function<common::WriteResult()>>{reportAdd, tableAdd}
               : std::vector<std::function<common::WriteResult()>>{reportNew, tableNew, tableAdd};

    // Resumes at the step that failed last. For example, an append whose tableAdd failed leaves
    // saveStepsDone_ at 1, so the retry skips reportAdd.
    for (int i = saveStepsDone_; i < int(steps.size()); ++i) {
        const common::WriteResult result = steps[std::size_t(i)]();
        if (!result.ok()) {
            saveStepsDone_ = i;
            return result;
        }
    }
    // A completed save resets the index, so the next save of the same lines writes every step
    // again.
    saveStepsDone_ = 0;
    return {};
}

} // namespace report
