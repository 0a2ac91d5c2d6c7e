#include "report/ReportFiles.h"

#include "catalogue/LocalChecks.h"
#include "core/DesignState.h"
#include "report/ReportText.h"

#include <functional>
#include <QFileInfo>
#include <vector>

namespace {

struct ReportStore {
    QStringList lines = QStringList(report::kMemberLineCount);
    // Writers of the current save already done: a save that failed is
    // repeated from the writer that failed. Rebuilding the lines starts over.
    int saveStepsDone = 0;
    bool saveAppends = false;
};

ReportStore& store() {
    static ReportStore instance;
    return instance;
}

// Member lines from `first` to the last but one (the last is never written).
QStringList memberLinesFrom(const QStringList& lines, int first) {
    return lines.mid(first, lines.size() - 1 - first);
}

} // namespace

namespace report {

WriteResult writeReportNew(const DesignState& s, const QStringList& lines) {
    return writeTextFile(s.FileName.str(), titleBlock(s) + memberLinesFrom(lines, 0),
                         WriteMode::Create);
}

WriteResult writeReportAdd(const DesignState& s, const QStringList& lines) {
    const QString name = s.FileName.str();
    // Only a missing file starts over with a title block; emptying an existing
    // report because it could not be opened would lose the project's members.
    if (!QFileInfo::exists(name))
        return writeReportNew(s, lines);
    return writeTextFile(name, memberLinesFrom(lines, 1), WriteMode::Append);
}

WriteResult writeTableNew(const DesignState& s) {
    return writeTextFile(s.TabFileName, tableHead(s), WriteMode::Create);
}

WriteResult writeTableAdd(const DesignState& s, bool compression) {
    if (!QFileInfo::exists(s.TabFileName)) {
        const WriteResult head = writeTableNew(s);
        if (!head.ok())
            return head;
    }
    return writeTextFile(s.TabFileName, tableRow(s, compression), WriteMode::Append);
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

const QStringList& ReportLines() {
    return store().lines;
}

void Rez_to_Report(bool compression) {
    const DesignState& s = designState();
    store().lines = report::memberLines(s, compression, localChecksOf(s, !compression));
    store().saveStepsDone = 0;
}

WriteResult Report_New() {
    return report::writeReportNew(designState(), store().lines);
}

WriteResult Report_Add() {
    return report::writeReportAdd(designState(), store().lines);
}

WriteResult Table_New() {
    return report::writeTableNew(designState());
}

WriteResult Table_Add(bool compression) {
    return report::writeTableAdd(designState(), compression);
}

WriteResult saveMemberResults(bool compression) {
    ReportStore& st = store();
    const bool appends = designState().AppendReport;
    if (appends != st.saveAppends) {
        st.saveAppends = appends;
        st.saveStepsDone = 0;
    }
    const auto tableAdd = [compression] { return Table_Add(compression); };
    const std::vector<std::function<WriteResult()>> steps =
        appends ? std::vector<std::function<WriteResult()>>{Report_Add, tableAdd}
                : std::vector<std::function<WriteResult()>>{Report_New, Table_New, tableAdd};

    for (int i = st.saveStepsDone; i < int(steps.size()); ++i) {
        const WriteResult result = steps[std::size_t(i)]();
        if (!result.ok()) {
            st.saveStepsDone = i;
            return result;
        }
    }
    st.saveStepsDone = 0;
    return {};
}

void resetReportLines() {
    store() = ReportStore();
}
