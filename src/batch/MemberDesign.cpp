#include "batch/MemberDesign.h"

#include "calc/SteelGrades.h"
#include "catalogue/LightestSection.h"
#include "common/NumberFormat.h"

namespace batch {

namespace {

// The member's check values after its row was taken.
void recordSection(MemberOutcome& out, const DesignState& s) {
    out.section = s.sectionName.str().trimmed();
    out.mass = s.mass; // every profile of the section
    out.ry = s.ry;
    if (!out.tension)
        out.fi = s.phi;
    out.sigma = s.sigma;
    out.ryGammaC = s.ry * s.gammaC;
    out.lambdaMax = s.lambdaMax;
    out.lambdaU = s.lambdaLimit;
}

QString failedChecks(const RowCheck& check, const DesignState& s, bool tension,
                     const calc::LocalChecks& local) {
    QStringList failed;
    if (!check.strengthOk)
        failed << QStringLiteral("%1: sigma = %2 MPa > Ry*gammaC = %3 MPa")
                      .arg(tension ? QStringLiteral("strength") : QStringLiteral("stability"),
                           num::fixed(s.sigma, 0, 2), num::fixed(s.ry * s.gammaC, 0, 2));
    if (!check.slendernessOk)
        failed << QStringLiteral("slenderness: lambda_max = %1 > lambda_u = %2")
                      .arg(num::fixed(s.lambdaMax, 0, 2), num::fixed(s.lambdaLimit, 0, 2));
    if (!check.localOk && local.stability) {
        const calc::LocalElementCheck& g = local.stability->governingCheck();
        failed << QStringLiteral("local stability: %1 %2 > %3")
                      .arg(QString::fromLatin1(calc::localElementKey(g.element)),
                           num::fixed(g.value, 0, 3), num::fixed(g.limit, 0, 3));
    }
    return failed.join(QStringLiteral("; "));
}

} // namespace

DesignedMember designMember(const DesignState& passport, const Member& m) {
    DesignedMember designed;
    MemberOutcome& out = designed.outcome;
    out.number = m.number;
    out.name = m.name;
    out.tension = m.tension;
    DesignState& s = designed.state;
    s = passport;
    applyMember(s, m);
    const SectionSearch search = sectionSearch(s, m.tension);
    const GridList grid = m.grid();
    int row = m.row;
    if (m.lightest) {
        row = lightestAdequateRow(grid, search);
        if (row < 0)
            out.problem = noAdequateRowReason(grid, search);
    }
    if (row < 0)
        return designed;
    const TakenRow taken = takeRow(grid, row, search);
    storeTakenRow(s, taken, m.tension);
    const RowCheck& check = taken.check;
    if (!check.evaluated) {
        out.problem = check.error;
    } else if (!check.thicknessInRange) {
        // The automatic selection stops here: no results, nothing saved.
        out.section = s.sectionName.str().trimmed();
        out.problem = thicknessOutOfRangeReason(search, s.rolledThickness) + QStringLiteral("; not written");
    } else {
        recordSection(out, s);
        designed.local = taken.local;
        out.local = LocalRecord(taken.local);
        out.passes = check.passes();
        if (!out.passes)
            out.problem = failedChecks(check, s, m.tension, taken.local);
        designed.writable = true;
    }
    return designed;
}

} // namespace batch
