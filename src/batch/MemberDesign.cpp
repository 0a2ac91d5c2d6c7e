/*
 * Designs one member on a state of its own and turns the catalogue's answer into a MemberOutcome
 * whose problem is a list of coded parts with text arguments. designMember copies the passport
 * state, applies the member, and builds one SectionSearch that serves both the lightest-row search
 * and the taking of the row, so both use the same steel, force and limits. When no row is found,
 * noAdequateRow turns the catalogue's reason into a part. When a row is taken, its check picks one
 * of three cases: unreadable, thickness outside the steel's range, or recorded values with
 * failedChecks listing each failing check. The helpers only format numbers; the wording is chosen
 * later from the codes.
 */
#include "batch/MemberDesign.h"

#include "calc/SteelGrades.h"
#include "calc/SteelSp16.h"
#include "catalogue/LightestSection.h"
#include "common/NumberFormat.h"

namespace batch {

namespace {

// The member's check values after its row was taken.
void recordSection(MemberOutcome& out, const core::DesignState& s) {
    // Trimmed so the outcome carries the designation without surrounding blanks.
    out.section = s.sectionName.str().trimmed();
    out.mass = s.mass; // every profile of the section
    out.ry = s.ry;
    // φ is recorded only in compression; a member in tension leaves out.fi as it was.
    if (!out.tension)
        out.fi = s.phi;
    out.sigma = s.sigma;
    // Stored as the product, the right side of σ ≤ Ry·γc: Ry 240 with γc 0.9 gives 216.
    out.ryGammaC = s.ry * s.gammaC;
    out.lambdaMax = s.lambdaMax;
    out.lambdaU = s.lambdaLimit;
}

// Arguments arrive already formatted as text, so the message tables only place them into their
// patterns.
ProblemPart part(ProblemCode code, QStringList args) {
    return {code, std::move(args)};
}

// Under SP 16: the grade has no row for the section family.
ProblemPart steelWithoutRows(const catalogue::SectionSearch& search) {
    // A section type with no SP 16 table gives "-" as the table argument.
    const std::optional<calc::Sp16Table> table = calc::sp16TableOfSection(search.sectionType);
    return part(ProblemCode::SteelWithoutRows,
                {search.steel, table ? calc::sp16TableName(*table) : QStringLiteral("-")});
}

// Why no row of the list passes.
DesignProblem noAdequateRow(catalogue::GridList list, const catalogue::SectionSearch& search) {
    const catalogue::NoAdequateRow why = catalogue::whyNoRowPasses(list, search);
    // Formatted once for every case, though only the stress, slenderness and local cases put it
    // into their parts.
    const QString ratio = num::fixed(why.ratio, 0, 3);
    switch (why.criterion) {
    // Reached only when a row passes, and then the problem is empty.
    case catalogue::NoAdequateRow::None:
        return {};
    case catalogue::NoAdequateRow::Thickness:
        // A grade with no thickness row for this section family is reported as such, not as an
        // empty thickness range.
        if (!why.steelHasRows)
            return {{steelWithoutRows(search)}};
        return {{part(ProblemCode::NoRowInThickness, {why.steel, num::general(why.minThickness),
                                                      num::general(why.maxThickness)})}};
    case catalogue::NoAdequateRow::Stress:
        return {{part(search.tension ? ProblemCode::NoRowStrength : ProblemCode::NoRowStability,
                      {why.closest, ratio})}};
    case catalogue::NoAdequateRow::Slenderness:
        return {{part(search.tension ? ProblemCode::NoRowSlendernessStrength
                                     : ProblemCode::NoRowSlendernessStability,
                      {why.closest, ratio})}};
    case catalogue::NoAdequateRow::Local:
        return {
            {part(ProblemCode::NoRowLocal,
                  {why.closest, QString::fromLatin1(calc::localElementKey(why.element)), ratio})}};
    }
    // Only a criterion outside the enumeration falls through to here, and it gives an empty
    // problem.
    return {};
}

// The rolled thickness `tst` of the taken row lies outside the steel's.
DesignProblem thicknessOutside(const catalogue::SectionSearch& search, double tst) {
    const auto span = calc::steelThicknessSpan(search.code, search.sectionType, search.steel);
    // A span that exists but has no rows is reported as a grade without rows; with no span at all
    // the range is printed as 0 to 0.
    if (span && !span->rows)
        return {{steelWithoutRows(search)}};
    return {{part(ProblemCode::ThicknessOutside,
                  {num::fixed(tst, 0, 2), search.steel, num::general(span ? span->min : 0),
                   num::general(span ? span->max : 0)})}};
}

DesignProblem failedChecks(const catalogue::RowCheck& check, const core::DesignState& s,
                           bool tension, const calc::LocalChecks& local) {
    // Gathers one part per failed check, in the order strength, slenderness, local; a row that
    // fails none gives an empty problem.
    DesignProblem failed;
    if (!check.strengthOk)
        failed.parts.push_back(
            part(tension ? ProblemCode::StrengthFails : ProblemCode::StabilityFails,
                 {num::fixed(s.sigma, 0, 2), num::fixed(s.ry * s.gammaC, 0, 2)}));
    if (!check.slendernessOk)
        failed.parts.push_back(
            part(ProblemCode::SlendernessFails,
                 {num::fixed(s.lambdaMax, 0, 2), num::fixed(s.lambdaLimit, 0, 2)}));
    // The local part needs the local stability result; its governing check supplies the element
    // key, the value and the limit.
    if (!check.localOk && local.stability) {
        const calc::LocalElementCheck& g = local.stability->governingCheck();
        failed.parts.push_back(
            part(ProblemCode::LocalFails, {QString::fromLatin1(calc::localElementKey(g.element)),
                                           num::fixed(g.value, 0, 3), num::fixed(g.limit, 0, 3)}));
    }
    return failed;
}

} // namespace

DesignedMember designMember(const core::DesignState& passport, const Member& m) {
    DesignedMember designed;
    MemberOutcome& out = designed.outcome;
    out.number = m.number;
    out.name = m.name;
    out.tension = m.tension;
    core::DesignState& s = designed.state;
    // The passport state is copied, so each member starts from the same state and nothing one
    // member sets reaches the next.
    s = passport;
    applyMember(s, m);
    // Built after applyMember so that the member's own steel, force and limits are in the search.
    const catalogue::SectionSearch search = catalogue::sectionSearch(s, m.tension);
    const catalogue::GridList grid = m.grid();
    // Without lightest the given row is taken; with it, a result of -1 sets the problem and ends
    // the design below.
    int row = m.row;
    if (m.lightest) {
        row = catalogue::lightestAdequateRow(grid, search);
        if (row < 0)
            out.problem = noAdequateRow(grid, search);
    }
    // Returning here leaves writable false and no section in the outcome.
    if (row < 0)
        return designed;
    const catalogue::TakenRow taken = catalogue::takeRow(grid, row, search);
    // The taken row is stored in the state even when its checks fail, so the state holds the row
    // as the windows would.
    catalogue::storeTakenRow(s, taken, m.tension);
    const catalogue::RowCheck& check = taken.check;
    if (!check.evaluated) {
        out.problem = {{part(ProblemCode::RowUnreadable, {check.error})}};
    } else if (!check.thicknessInRange) {
        // The automatic selection stops here: no results, nothing saved.
        out.section = s.sectionName.str().trimmed();
        // Only the name is recorded, so the message can name the row; no check values are kept,
        // and the NotWritten part follows the reason.
        out.problem = thicknessOutside(search, s.rolledThickness);
        out.problem.parts.push_back(part(ProblemCode::NotWritten, {}));
    } else {
        recordSection(out, s);
        // The whole local checks stay with the designed member; the outcome keeps only their
        // record.
        designed.local = taken.local;
        out.local = LocalRecord(taken.local);
        out.passes = check.passes();
        if (!out.passes)
            out.problem = failedChecks(check, s, m.tension, taken.local);
        // Set for every evaluated row within the thickness range, whether it passes or fails.
        designed.writable = true;
    }
    return designed;
}

} // namespace batch
