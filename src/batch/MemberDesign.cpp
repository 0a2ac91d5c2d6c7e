#include "batch/MemberDesign.h"

#include "catalogue/SteelThickness.h"
#include "common/NumberFormat.h"
#include "core/DesignState.h"

#include <QStringList>

namespace batch {

namespace {

bool isAnglePair(int sechType) {
    return sechType >= SechEqualAnglesT && sechType <= SechUnequalAnglesLongLegs;
}

// The member's check values after its row was taken.
void recordSection(MemberOutcome& out) {
    const DesignState& ds = designState();
    out.section = ds.SechName.str().trimmed();
    out.mass = ds.Mass;
    out.steelMass = isAnglePair(ds.SechType) ? 2 * ds.Mass : ds.Mass;
    out.ry = ds.Ry;
    if (!out.tension)
        out.fi = ds.Fi;
    out.sigma = ds.Sigma;
    out.ryGammaC = ds.Ry * ds.GammaC;
    out.lambdaMax = ds.LandaMax;
    out.lambdaU = ds.LandaU;
}

QString failedChecks(const RowCheck& check, bool tension) {
    const DesignState& ds = designState();
    QStringList failed;
    if (!check.strengthOk)
        failed << QStringLiteral("%1: sigma = %2 MPa > Ry*gammaC = %3 MPa")
                      .arg(tension ? QStringLiteral("strength") : QStringLiteral("stability"),
                           num::fixed(ds.Sigma, 0, 2), num::fixed(ds.Ry * ds.GammaC, 0, 2));
    if (!check.slendernessOk)
        failed << QStringLiteral("slenderness: lambda_max = %1 > lambda_u = %2")
                      .arg(num::fixed(ds.LandaMax, 0, 2), num::fixed(ds.LandaU, 0, 2));
    return failed.join(QStringLiteral("; "));
}

} // namespace

DesignedMember designMember(const Member& m) {
    DesignedMember designed;
    MemberOutcome& out = designed.outcome;
    out.number = m.number;
    out.name = m.name;
    out.tension = m.tension;
    applyMember(m);
    const GridList grid = m.grid();
    int row = m.row;
    if (m.lightest) {
        row = lightestAdequateRow(grid, m.tension);
        if (row < 0)
            out.problem = noAdequateRowReason(grid, m.tension);
    }
    if (row < 0)
        return designed;
    const RowCheck check = takeRow(grid, row, m.tension);
    const DesignState& ds = designState();
    if (!check.evaluated) {
        out.problem = check.error;
    } else if (!check.thicknessInRange) {
        // The automatic selection stops here: no results, nothing saved.
        out.section = ds.SechName.str().trimmed();
        const SteelThicknessRule* rule = steelThicknessRule(ds.SteelName);
        out.problem =
            QStringLiteral("rolled thickness t = %1 mm lies outside the range of "
                           "steel %2 (%3 to %4 mm); not written")
                .arg(num::fixed(ds.Tst, 0, 2), ds.SteelName.str(),
                     num::general(rule->minThickness()), num::general(rule->maxThickness()));
    } else {
        recordSection(out);
        out.passes = check.passes();
        if (!out.passes)
            out.problem = failedChecks(check, m.tension);
        designed.writable = true;
    }
    return designed;
}

} // namespace batch
