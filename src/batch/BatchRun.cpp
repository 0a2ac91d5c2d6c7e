#include "batch/BatchRun.h"
#include "batch/MemberDesign.h"

#include "calc/GussetPlate.h"
#include "calc/MemberFormulas.h"
#include "calc/SteelGrades.h"
#include "common/NumberFormat.h"
#include "report/PassportNames.h"
#include "report/ReportFiles.h"
#include "report/ReportText.h"

#include <condition_variable>
#include <mutex>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <thread>

namespace batch {

namespace {

// Buckling curve of each section type after SP 53-102-2004, as the section
// type chooser and the loaders set it (index: the section type's number).
constexpr std::uint8_t kCurveOfType[10] = {0, 3, 2, 3, 3, 3, 1, 1, 1, 1};

} // namespace

LocalRecord::LocalRecord(const calc::LocalChecks& checks) {
    if (checks.stability) {
        const calc::LocalElementCheck& g = checks.stability->governingCheck();
        governing_ = true;
        element_ = g.element;
        value_ = g.value;
        limit_ = g.limit;
        clause_ = g.clause;
    }
    if (checks.fillers) {
        // A spacing is 80·i of an angle at the most (under 6,500 mm); the
        // count of a member of at most 99,999.99 mm, under 1,000.
        fillers_ = true;
        spacing_ = std::uint16_t(checks.fillers->maxSpacing);
        count_ = std::uint16_t(checks.fillers->count);
        fillerCode_ = checks.fillers->clause == calc::fillerPlateClause(calc::CodeSp16)
                          ? std::uint8_t(calc::CodeSp16)
                          : std::uint8_t(calc::CodeSp);
    }
}

std::optional<calc::LocalElementCheck> LocalRecord::governing() const {
    if (!governing_)
        return std::nullopt;
    calc::LocalElementCheck g;
    g.element = element_;
    g.value = value_;
    g.limit = limit_;
    g.clause = clause_;
    return g;
}

std::optional<calc::FillerPlates> LocalRecord::fillers() const {
    if (!fillers_)
        return std::nullopt;
    calc::FillerPlates f;
    f.maxSpacing = spacing_;
    f.count = count_;
    f.clause = calc::fillerPlateClause(fillerCode_);
    return f;
}

bool RunResult::allPass() const {
    for (const MemberOutcome& m : members)
        if (!m.passes)
            return false;
    return ioError.isEmpty();
}

int RunResult::written() const {
    int n = 0;
    for (const MemberOutcome& m : members)
        n += m.written ? 1 : 0;
    return n;
}

void applyPassport(core::DesignState& s, const Passport& passport) {
    s.designCode = std::uint8_t(passport.designCode);
    s.codeName = passport.norms;
    const report::PassportFileNames names = report::passportFileNames(passport.file);
    s.reportFileName = names.fileName;
    s.tableFileName = names.tabFileName;
    s.projectCode = passport.projectCode;
    s.author = passport.author;
    s.organisation = passport.organisation;
}

void applyMember(core::DesignState& s, const Member& m) {
    // Member input.
    s.memberName = m.name;
    s.forceKn = m.force;
    s.lengthMm = m.length;
    s.muX = m.muX;
    s.muY = m.muY;
    const calc::Lengths lengths = calc::effectiveLengths(s.lengthMm, s.muX, s.muY);
    s.effectiveLengthX = lengths.x;
    s.effectiveLengthY = lengths.y;
    // Additional data.
    s.gammaN = m.gammaN;
    s.gammaC = m.gammaC;
    s.steelName = m.steelName;
    s.ry = m.ry;
    if (m.tension) {
        s.limitRule = core::LandaTension;
        s.lambdaLimit = m.lambdaLimit;
    } else {
        s.assumedSlenderness = m.assumedSlenderness;
        s.limitRule = std::uint8_t(m.limitRule);
        if (m.limitRule == core::LandaTypedIn)
            s.lambdaLimit = m.lambdaLimit;
    }
    // Section type, catalogue variant and the gusset of angle pairs (the
    // lattice force sizes it when given); crossed angles take the gusset of
    // their own force for the cross radii.
    s.sectionType = m.sectionType;
    s.curveType = kCurveOfType[core::sectionTypeNumber(m.sectionType)];
    s.catalogueVariant = std::uint8_t(m.catalogueVariant);
    if (m.sectionType == core::SectionType::EqualAnglesCross)
        s.gussetThickness = calc::gussetThickness(s.forceKn);
    else if (core::isAnglePair(m.sectionType))
        s.gussetThickness = calc::gussetThickness(m.latticeForce.value_or(s.forceKn));
    // The required area (and in compression φ at the assumed slenderness).
    if (m.tension) {
        s.requiredArea = calc::requiredAreaTension(s.forceKn, s.ry, s.gammaN, s.gammaC);
    } else {
        const calc::RequiredArea r = calc::requiredAreaCompression(
            s.designCode, s.curveType, s.forceKn, s.ry, s.gammaN, s.gammaC, s.assumedSlenderness,
            double(s.elasticModulus), s.phi);
        s.lambdaBar = r.phi.lambdaBar;
        s.phi = r.fi;
        s.requiredArea = r.area;
    }
}

namespace {

// One member designed, ready to be written: its record and, when it goes into
// the files, its report lines and table row already encoded (line 0 of the
// report apart: only the first member written carries it).
struct EncodedMember {
    MemberOutcome out;
    bool toWrite = false;
    QByteArray reportFirstLine, reportLines, tableRow;
};

EncodedMember designAndEncode(const core::DesignState& passport, const Member& m) {
    const DesignedMember designed = designMember(passport, m);
    EncodedMember d;
    d.out = designed.outcome;
    if (designed.writable) {
        // The results window: the report lines, then "Сохранить..." (lines 0
        // to 34 into a new report, 1 to 34 appended after "Продолжить").
        const core::DesignState& s = designed.state;
        const QStringList lines = report::memberLines(s, !m.tension, designed.local);
        d.toWrite = true;
        d.reportFirstLine = common::BufferedTextFile::encode(lines.mid(0, 1));
        d.reportLines = common::BufferedTextFile::encode(lines.mid(1, lines.size() - 2));
        d.tableRow = common::BufferedTextFile::encode(report::tableRow(s, !m.tension));
    }
    return d;
}

// Designs the members on `jobs` threads and hands them to `take` one by one in
// the project's order, on the calling thread; `take` returns false to stop.
// At most a window of members designed ahead of the one taken is held.
void designInOrder(const Project& project, const core::DesignState& passport, int jobs,
                   const std::function<bool(EncodedMember&&)>& take) {
    const std::size_t count = project.members.size();
    if (jobs <= 1 || count < 2) {
        for (const Member& m : project.members)
            if (!take(designAndEncode(passport, m)))
                return;
        return;
    }
    // Members are designed and handed over in runs of kRun: one lock and one
    // wake-up per run rather than per member.
    constexpr std::size_t kRun = 32;
    const std::size_t window = std::size_t(jobs) * 4 * kRun;
    std::vector<std::optional<EncodedMember>> buffered(window);
    std::mutex mutex;
    std::condition_variable designed, taken;
    std::size_t next = 0, takenCount = 0;
    bool stop = false;
    const auto work = [&] {
        std::vector<EncodedMember> run;
        for (;;) {
            std::size_t first = 0, last = 0;
            {
                std::unique_lock<std::mutex> lock(mutex);
                taken.wait(lock, [&] {
                    return stop || next >= count || next + kRun <= takenCount + window;
                });
                if (stop || next >= count)
                    return;
                first = next;
                last = std::min(count, next + kRun);
                next = last;
            }
            run.clear();
            for (std::size_t i = first; i < last; ++i)
                run.push_back(designAndEncode(passport, project.members[i]));
            {
                const std::lock_guard<std::mutex> lock(mutex);
                for (std::size_t i = first; i < last; ++i)
                    buffered[i % window] = std::move(run[i - first]);
            }
            designed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back(work);
    for (std::size_t i = 0; i < count; ++i) {
        EncodedMember d;
        {
            std::unique_lock<std::mutex> lock(mutex);
            std::optional<EncodedMember>& slot = buffered[i % window];
            designed.wait(lock, [&] { return slot.has_value(); });
            d = std::move(*slot);
            slot.reset();
            takenCount = i + 1;
        }
        if (takenCount % kRun == 0)
            taken.notify_all(); // room for another run
        if (!take(std::move(d)))
            break;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    taken.notify_all();
    for (std::thread& t : threads)
        t.join();
}

// Bytes gathered before the files are written (always at a member boundary).
constexpr qsizetype kFlushBytes = 256 * 1024;

} // namespace

RunResult runProject(const Project& project, const RunHooks& hooks, int jobs) {
    RunResult result;
    core::DesignState passport;
    applyPassport(passport, project.passport);
    result.reportFile = passport.reportFileName.str();
    result.tableFile = passport.tableFileName;
    const int total = int(project.members.size());
    result.members.reserve(project.members.size());

    // The first member written creates both files; the others are appended.
    // A member counts as written once its bytes reached both files.
    // Each file is locked while it is open (a second run into the same folder
    // is refused); the table is opened after the report and, declared after
    // it, also let go before it when the run stops.
    common::BufferedTextFile reportFile, tableFile;
    bool opened = false;
    std::vector<std::size_t> unflushed; // members in the buffers
    const auto stopWith = [&](const QString& error) {
        result.ioError = error;
        reportFile.discard();
        tableFile.discard();
        return false;
    };
    const auto flush = [&]() -> bool {
        common::WriteResult saved = reportFile.flush();
        if (saved.ok())
            saved = tableFile.flush();
        if (!saved.ok())
            return stopWith(saved.error);
        for (const std::size_t i : unflushed) {
            MemberOutcome& out = result.members[i];
            out.written = true;
            result.totalSteelMass += out.mass;
        }
        unflushed.clear();
        return true;
    };
    const auto take = [&](EncodedMember&& d) -> bool {
        result.members.push_back(std::move(d.out));
        if (d.toWrite) {
            if (!opened) {
                if (hooks.beforeFirstWrite) {
                    const QString error = hooks.beforeFirstWrite();
                    if (!error.isEmpty())
                        return stopWith(error);
                }
                common::WriteResult created =
                    reportFile.open(result.reportFile, common::WriteMode::Create);
                if (created.ok())
                    created = tableFile.open(result.tableFile, common::WriteMode::Create);
                if (!created.ok())
                    return stopWith(created.error);
                opened = true;
                reportFile.add(report::titleBlock(passport));
                reportFile.addEncoded(d.reportFirstLine);
                tableFile.add(report::tableHead(passport));
            }
            reportFile.addEncoded(d.reportLines);
            tableFile.addEncoded(d.tableRow);
            unflushed.push_back(result.members.size() - 1);
            if (reportFile.buffered() + tableFile.buffered() >= kFlushBytes && !flush())
                return false;
        }
        if (hooks.progress)
            hooks.progress(int(result.members.size()), total);
        return true;
    };
    designInOrder(project, passport, jobs, take);
    if (result.ioError.isEmpty() && opened && flush()) {
        // The table is let go before the report: another run takes the
        // report first, so it never finds the table still held after it has
        // emptied the report.
        const common::WriteResult tableClosed = tableFile.close();
        const common::WriteResult reportClosed = reportFile.close();
        if (!reportClosed.ok())
            result.ioError = reportClosed.error;
        else if (!tableClosed.ok())
            result.ioError = tableClosed.error;
    }
    return result;
}

namespace {

// null for a member in tension (and for one whose section was not checked).
QJsonValue localStabilityJson(const LocalRecord& local) {
    const std::optional<calc::LocalElementCheck> g = local.governing();
    if (!g)
        return QJsonValue();
    QJsonObject o;
    o.insert(QStringLiteral("passes"), g->passes());
    o.insert(QStringLiteral("element"), QString::fromLatin1(calc::localElementKey(g->element)));
    o.insert(QStringLiteral("ratio"), g->ratio());
    o.insert(QStringLiteral("limit"), g->element == calc::LocalElement::None ? 0.0 : g->limit);
    o.insert(QStringLiteral("clause"), QString::fromUtf8(g->clause->where) + QLatin1Char(' ') +
                                           QString::fromUtf8(g->clause->document));
    return o;
}

// null unless the section is a pair or a cross of angles.
QJsonValue fillerPlatesJson(const LocalRecord& local) {
    const std::optional<calc::FillerPlates> f = local.fillers();
    if (!f)
        return QJsonValue();
    QJsonObject o;
    o.insert(QStringLiteral("max_spacing_mm"), f->maxSpacing);
    o.insert(QStringLiteral("count"), f->count);
    return o;
}

// One member as --json gives it.
QJsonObject memberJson(const MemberOutcome& m) {
    QJsonObject o;
    o.insert(QStringLiteral("number"), m.number);
    o.insert(QStringLiteral("name"), m.name);
    o.insert(QStringLiteral("kind"),
             m.tension ? QStringLiteral("tension") : QStringLiteral("compression"));
    o.insert(QStringLiteral("pass"), m.passes);
    o.insert(QStringLiteral("written"), m.written);
    if (!m.problem.isEmpty())
        o.insert(QStringLiteral("problem"), m.problem.text(Language::English));
    if (m.written) {
        o.insert(QStringLiteral("section"), m.section);
        o.insert(QStringLiteral("mass"), m.mass);
        o.insert(QStringLiteral("steel_mass"), m.mass); // the same since the mass is the member's
        o.insert(QStringLiteral("ry"), m.ry);
        o.insert(QStringLiteral("phi"), m.fi ? QJsonValue(*m.fi) : QJsonValue());
        o.insert(QStringLiteral("sigma"), m.sigma);
        o.insert(QStringLiteral("ry_gamma_c"), m.ryGammaC);
        o.insert(QStringLiteral("utilisation"), m.sigma / m.ryGammaC);
        o.insert(QStringLiteral("lambda_max"), m.lambdaMax);
        o.insert(QStringLiteral("lambda_u"), m.lambdaU);
    } else if (!m.section.isEmpty()) {
        o.insert(QStringLiteral("section"), m.section);
    }
    o.insert(QStringLiteral("local_stability"), localStabilityJson(m.local));
    o.insert(QStringLiteral("filler_plates"), fillerPlatesJson(m.local));
    return o;
}

} // namespace

QByteArray summaryJson(const RunResult& result) {
    // The text of QJsonDocument(root).toJson(Indented), made member by member:
    // one document of 100,000 members would hold hundreds of megabytes of
    // objects at once. Each member is a document of its own, indented two
    // levels into the array.
    QJsonObject root;
    root.insert(QStringLiteral("members"), QJsonArray());
    root.insert(QStringLiteral("total_steel_mass"), result.totalSteelMass);
    root.insert(QStringLiteral("report"),
                result.written() ? QJsonValue(result.reportFile) : QJsonValue());
    root.insert(QStringLiteral("table"),
                result.written() ? QJsonValue(result.tableFile) : QJsonValue());
    if (!result.ioError.isEmpty())
        root.insert(QStringLiteral("io_error"), result.ioError);
    const QByteArray frame = QJsonDocument(root).toJson(QJsonDocument::Indented);
    const QByteArray emptyMembers = QByteArrayLiteral("\"members\": [\n    ]");
    const qsizetype at = frame.indexOf(emptyMembers);
    if (result.members.empty() || at < 0)
        return frame;

    QByteArray out = frame.left(at) + QByteArrayLiteral("\"members\": [\n");
    for (std::size_t i = 0; i < result.members.size(); ++i) {
        const QByteArray member =
            QJsonDocument(memberJson(result.members[i])).toJson(QJsonDocument::Indented);
        // "{\n    ...\n}\n": every line two levels deeper, the last newline
        // replaced by the separator.
        qsizetype start = 0;
        while (start < member.size()) {
            qsizetype end = member.indexOf('\n', start);
            if (end < 0)
                end = member.size();
            out += QByteArrayLiteral("        ");
            out += QByteArrayView(member).sliced(start, end - start);
            if (end + 1 < member.size())
                out += '\n';
            start = end + 1;
        }
        out += i + 1 < result.members.size() ? QByteArrayLiteral(",\n") : QByteArrayLiteral("\n");
    }
    out += QByteArrayLiteral("    ]");
    out += QByteArrayView(frame).sliced(at + emptyMembers.size());
    return out;
}

int exitStatus(const RunResult& result) {
    if (!result.ioError.isEmpty())
        return 3;
    return result.allPass() ? 0 : 1;
}

} // namespace batch
