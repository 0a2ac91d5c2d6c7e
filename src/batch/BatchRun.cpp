#include "batch/BatchRun.h"

#include "core/DesignState.h"
#include "app/PassportNames.h"
#include "batch/MemberDesign.h"
#include "calc/RodCalc.h"
#include "catalogue/SteelThickness.h"
#include "common/NumberFormat.h"
#include "report/ReportFiles.h"
#include "selection/SelectionLogic.h"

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

void applyPassport(const Passport& passport) {
    DesignState& ds = designState();
    ds.NormIndex = std::uint8_t(passport.normIndex);
    ds.Normy = passport.norms;
    const PassportFileNames names = passportFileNames(passport.file);
    ds.FileName = names.fileName;
    ds.TabFileName = names.tabFileName;
    ds.Shifr = passport.shifr;
    ds.Ispolnitel = passport.author;
    ds.Organizacia = passport.organisation;
}

void applyMember(const Member& m) {
    DesignState& ds = designState();
    // Member input.
    ds.Nazvanie = m.name;
    ds.Nforce = m.force;
    ds.Lgeom = m.length;
    ds.MuX = m.muX;
    ds.MuY = m.muY;
    Length_Ef(ds.Lgeom, ds.MuX, ds.MuY, ds.Lx, ds.Ly);
    // Additional data.
    ds.GammaN = m.gammaN;
    ds.GammaC = m.gammaC;
    ds.SteelName = m.steelName;
    ds.Ry = m.ry;
    if (m.tension) {
        ds.LandaType = LandaTension;
        ds.LandaU = m.landaU;
    } else {
        ds.Gibkost = m.assumedSlenderness;
        ds.LandaType = std::uint8_t(m.landaType);
        if (m.landaType == LandaTypedIn)
            ds.LandaU = m.landaU;
    }
    // Section type, catalogue variant and the gusset of angle pairs (the
    // lattice force sizes it when given); crossed angles take the gusset of
    // their own force for the cross radii.
    ds.SechType = std::uint16_t(m.sechType);
    ds.CurveType = kCurveOfType[m.sechType];
    ds.SortVariant = std::uint8_t(m.sortVariant);
    if (m.sechType == SechEqualAnglesCross)
        ds.Tfas = Fas_Tolsh(ds.Nforce);
    else if (isAnglePair(m.sechType))
        ds.Tfas = Fas_Tolsh(m.latticeForce.value_or(ds.Nforce));
    computeRequiredArea(m.tension);
}

RunResult runProject(const Project& project, const RunHooks& hooks) {
    RunResult result;
    applyPassport(project.passport);
    DesignState& ds = designState();
    result.reportFile = ds.FileName.str();
    result.tableFile = ds.TabFileName;
    bool firstWrite = true;
    const int total = int(project.members.size());

    for (const Member& m : project.members) {
        const DesignedMember designed = designMember(m);
        MemberOutcome out = designed.outcome;
        if (designed.writable) {
            // The results window: the report lines, then "Сохранить...".
            Rez_to_Report(!m.tension);
            if (firstWrite && hooks.beforeFirstWrite) {
                const QString error = hooks.beforeFirstWrite();
                if (!error.isEmpty()) {
                    result.ioError = error;
                    result.members.push_back(out);
                    return result;
                }
            }
            ds.AppendReport = !firstWrite;
            const WriteResult saved = saveMemberResults(!m.tension);
            if (!saved.ok()) {
                result.ioError = saved.error;
                result.members.push_back(out);
                return result;
            }
            out.written = true;
            result.totalSteelMass += out.steelMass;
            // "Продолжить": the next member is appended.
            firstWrite = false;
            ds.NewProject = false;
            ds.AppendReport = true;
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
