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
    return lines.mid(first, lines.size() - 1 - first);
}

} // namespace

namespace report {

WriteResult writeReportNew(const DesignState& s, const QStringList& lines) {
    return writeTextFile(s.reportFileName.str(), titleBlock(s) + memberLinesFrom(lines, 0),
                         WriteMode::Create);
}

WriteResult writeReportAdd(const DesignState& s, const QStringList& lines) {
    const QString name = s.reportFileName.str();
    // Only a missing file starts over with a title block; emptying an existing
    // report because it could not be opened would lose the project's members.
    if (!QFileInfo::exists(name))
        return writeReportNew(s, lines);
    return writeTextFile(name, memberLinesFrom(lines, 1), WriteMode::Append);
}

WriteResult writeTableNew(const DesignState& s) {
    return writeTextFile(s.tableFileName, tableHead(s), WriteMode::Create);
}

WriteResult writeTableAdd(const DesignState& s, bool compression) {
    if (!QFileInfo::exists(s.tableFileName)) {
        const WriteResult head = writeTableNew(s);
        if (!head.ok())
            return head;
    }
    return writeTextFile(s.tableFileName, tableRow(s, compression), WriteMode::Append);
}

WriteResult saveMember(const DesignState& s, const QStringList& lines, bool compression,
                       bool append) {
    WriteResult result = append ? writeReportAdd(s, lines) : writeReportNew(s, lines);
    if (result.ok() && !append)
        result = writeTableNew(s);
    if (result.ok())
        result = writeTableAdd(s, compression);
    return result;
}

} // namespace report

QStringList Rez_to_Report(const DesignState& s, bool compression) {
    return report::memberLines(s, compression, localChecksOf(s, !compression));
}

MemberReport::MemberReport() : lines_(report::kMemberLineCount) {}

void MemberReport::setLines(QStringList lines) {
    lines_ = std::move(lines);
    saveStepsDone_ = 0;
}

WriteResult MemberReport::save(const DesignState& s, bool compression, bool append) {
    if (append != saveAppends_) {
        saveAppends_ = append;
        saveStepsDone_ = 0;
    }
    const auto reportNew = [&] { return report::writeReportNew(s, lines_); };
    const auto reportAdd = [&] { return report::writeReportAdd(s, lines_); };
    const auto tableNew = [&] { return report::writeTableNew(s); };
    const auto tableAdd = [&] { return report::writeTableAdd(s, compression); };
    const std::vector<std::function<WriteResult()>> steps =
        append ? std::vector<std::function<WriteResult()>>{reportAdd, tableAdd}
               : std::vector<std::function<WriteResult()>>{reportNew, tableNew, tableAdd};

    for (int i = saveStepsDone_; i < int(steps.size()); ++i) {
        const WriteResult result = steps[std::size_t(i)]();
        if (!result.ok()) {
            saveStepsDone_ = i;
            return result;
        }
    }
    saveStepsDone_ = 0;
    return {};
}
