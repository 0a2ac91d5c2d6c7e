#include "batch/BatchRun.h"

#include "calc/GussetPlate.h"
#include "calc/MemberFormulas.h"
#include "calc/SteelGrades.h"
#include "common/NumberFormat.h"
#include "report/PassportNames.h"
#include "report/ReportFiles.h"
#include "report/ReportText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace batch {

namespace {

// Buckling curve of each section type after SP 53-102-2004, as the section
// type chooser and the loaders set it (index: SechType).
constexpr std::uint8_t kCurveOfType[10] = {0, 3, 2, 3, 3, 3, 1, 1, 1, 1};

bool isAnglePair(int sechType) {
    return sechType >= SechEqualAnglesT && sechType <= SechUnequalAnglesLongLegs;
}

// The member's check values after its row was taken.
void recordSection(MemberOutcome& out, const DesignState& s) {
    out.section = s.SechName.str().trimmed();
    out.mass = s.Mass;
    out.steelMass = isAnglePair(s.SechType) ? 2 * s.Mass : s.Mass;
    out.ry = s.Ry;
    if (!out.tension)
        out.fi = s.Fi;
    out.sigma = s.Sigma;
    out.ryGammaC = s.Ry * s.GammaC;
    out.lambdaMax = s.LandaMax;
    out.lambdaU = s.LandaU;
}

QString failedChecks(const RowCheck& check, const DesignState& s, bool tension) {
    QStringList failed;
    if (!check.strengthOk)
        failed << QStringLiteral("%1: sigma = %2 MPa > Ry*gammaC = %3 MPa")
                      .arg(tension ? QStringLiteral("strength") : QStringLiteral("stability"),
                           num::fixed(s.Sigma, 0, 2), num::fixed(s.Ry * s.GammaC, 0, 2));
    if (!check.slendernessOk)
        failed << QStringLiteral("slenderness: lambda_max = %1 > lambda_u = %2")
                      .arg(num::fixed(s.LandaMax, 0, 2), num::fixed(s.LandaU, 0, 2));
    return failed.join(QStringLiteral("; "));
}

} // namespace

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

void applyPassport(DesignState& s, const Passport& passport) {
    s.NormIndex = std::uint8_t(passport.normIndex);
    s.Normy = passport.norms;
    const PassportFileNames names = passportFileNames(passport.file);
    s.FileName = names.fileName;
    s.TabFileName = names.tabFileName;
    s.Shifr = passport.shifr;
    s.Ispolnitel = passport.author;
    s.Organizacia = passport.organisation;
}

void applyMember(DesignState& s, const Member& m) {
    // Member input.
    s.Nazvanie = m.name;
    s.Nforce = m.force;
    s.Lgeom = m.length;
    s.MuX = m.muX;
    s.MuY = m.muY;
    const calc::Lengths lengths = calc::effectiveLengths(s.Lgeom, s.MuX, s.MuY);
    s.Lx = lengths.x;
    s.Ly = lengths.y;
    // Additional data.
    s.GammaN = m.gammaN;
    s.GammaC = m.gammaC;
    s.SteelName = m.steelName;
    s.Ry = m.ry;
    if (m.tension) {
        s.LandaType = LandaTension;
        s.LandaU = m.landaU;
    } else {
        s.Gibkost = m.assumedSlenderness;
        s.LandaType = std::uint8_t(m.landaType);
        if (m.landaType == LandaTypedIn)
            s.LandaU = m.landaU;
    }
    // Section type, catalogue variant and the gusset of angle pairs (the
    // lattice force sizes it when given); crossed angles take the gusset of
    // their own force for the cross radii.
    s.SechType = std::uint16_t(m.sechType);
    s.CurveType = kCurveOfType[m.sechType];
    s.SortVariant = std::uint8_t(m.sortVariant);
    if (m.sechType == SechEqualAnglesCross)
        s.Tfas = calc::gussetThickness(s.Nforce);
    else if (isAnglePair(m.sechType))
        s.Tfas = calc::gussetThickness(m.latticeForce.value_or(s.Nforce));
    // The required area (and in compression φ at the assumed slenderness).
    if (m.tension) {
        s.Atr = calc::requiredAreaTension(s.Nforce, s.Ry, s.GammaN, s.GammaC);
    } else {
        const calc::RequiredArea r =
            calc::requiredAreaCompression(s.NormIndex, s.CurveType, s.Nforce, s.Ry, s.GammaN,
                                          s.GammaC, s.Gibkost, double(s.ModulE), s.Fi);
        s.LandaUsl = r.phi.lambdaBar;
        s.Fi = r.fi;
        s.Atr = r.area;
    }
}

void applyPassport(const Passport& passport) {
    applyPassport(designState(), passport);
}

void applyMember(const Member& member) {
    applyMember(designState(), member);
}

RunResult runProject(const Project& project, const RunHooks& hooks) {
    RunResult result;
    DesignState passport;
    applyPassport(passport, project.passport);
    result.reportFile = passport.FileName.str();
    result.tableFile = passport.TabFileName;
    bool firstWrite = true;
    const int total = int(project.members.size());

    for (const Member& m : project.members) {
        MemberOutcome out;
        out.number = m.number;
        out.name = m.name;
        out.tension = m.tension;
        DesignState s = passport;
        applyMember(s, m);
        const SectionSearch search = sectionSearch(s, m.tension);
        const GridList grid = m.grid();
        int row = m.row;
        if (m.lightest) {
            row = lightestAdequateRow(grid, search);
            if (row < 0)
                out.problem = noAdequateRowReason(grid, search);
        }
        if (row >= 0) {
            const TakenRow taken = takeRow(grid, row, search);
            storeTakenRow(s, taken, m.tension);
            const RowCheck& check = taken.check;
            if (!check.evaluated) {
                out.problem = check.error;
            } else if (!check.thicknessInRange) {
                // The automatic selection stops here: no results, nothing saved.
                out.section = s.SechName.str().trimmed();
                out.problem =
                    thicknessOutOfRangeReason(search, s.Tst) + QStringLiteral("; not written");
            } else {
                recordSection(out, s);
                out.passes = check.passes();
                if (!out.passes)
                    out.problem = failedChecks(check, s, m.tension);
                // The results window: the report lines, then "Сохранить...".
                const QStringList lines = report::memberLines(s, !m.tension);
                if (firstWrite && hooks.beforeFirstWrite) {
                    const QString error = hooks.beforeFirstWrite();
                    if (!error.isEmpty()) {
                        result.ioError = error;
                        result.members.push_back(out);
                        return result;
                    }
                }
                // After the first member, "Продолжить": the next is appended.
                const WriteResult saved = report::saveMember(s, lines, !m.tension, !firstWrite);
                if (!saved.ok()) {
                    result.ioError = saved.error;
                    result.members.push_back(out);
                    return result;
                }
                out.written = true;
                result.totalSteelMass += out.steelMass;
                firstWrite = false;
            }
        }
        result.members.push_back(out);
        if (hooks.progress)
            hooks.progress(int(result.members.size()), total);
    }
    return result;
}

QByteArray summaryJson(const RunResult& result) {
    QJsonArray members;
    for (const MemberOutcome& m : result.members) {
        QJsonObject o;
        o.insert(QStringLiteral("number"), m.number);
        o.insert(QStringLiteral("name"), m.name);
        o.insert(QStringLiteral("kind"),
                 m.tension ? QStringLiteral("tension") : QStringLiteral("compression"));
        o.insert(QStringLiteral("pass"), m.passes);
        o.insert(QStringLiteral("written"), m.written);
        if (!m.problem.isEmpty())
            o.insert(QStringLiteral("problem"), m.problem);
        if (m.written) {
            o.insert(QStringLiteral("section"), m.section);
            o.insert(QStringLiteral("mass"), m.mass);
            o.insert(QStringLiteral("steel_mass"), m.steelMass);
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
        members.append(o);
    }
    QJsonObject root;
    root.insert(QStringLiteral("members"), members);
    root.insert(QStringLiteral("total_steel_mass"), result.totalSteelMass);
    root.insert(QStringLiteral("report"),
                result.written() ? QJsonValue(result.reportFile) : QJsonValue());
    root.insert(QStringLiteral("table"),
                result.written() ? QJsonValue(result.tableFile) : QJsonValue());
    if (!result.ioError.isEmpty())
        root.insert(QStringLiteral("io_error"), result.ioError);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

int exitStatus(const RunResult& result) {
    if (!result.ioError.isEmpty())
        return 3;
    return result.allPass() ? 0 : 1;
}

} // namespace batch
