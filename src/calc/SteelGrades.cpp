/*
 * Maps a steel grade and a rolled thickness to Ry. Under codes other than CodeSp16 it reads the
 * built-in table 51* rules and takes the first of a grade's ranges that holds t. Under CodeSp16 it
 * takes the grade's rows in the table of the section's family and the first row that contains t.
 * Whenever no range or row applies, the caller's Ry is kept. steelThicknessSpan reports the
 * covered thicknesses and the largest Ry for the out-of-range messages.
 */
#include "calc/SteelGrades.h"

#include "calc/MemberFormulas.h"
#include "calc/SteelSp16.h"

#include <algorithm>

namespace calc {

int SteelThicknessRule::rangeOf(double t) const {
    for (int i = 0; i < int(ranges.size()); ++i)
        if (inRange(i, t))
            return i;
    return -1;
}

bool SteelThicknessRule::inRange(int i, double t) const {
    const ThicknessRange& r = ranges[std::size_t(i)];
    // Neighbouring ranges share a bound, so only the first one includes its lower end. For C235, t
    // = 20 falls in range 0 (Ry 230) and t = 20.5 in range 1 (Ry 220).
    const bool aboveLower = i == 0 ? t >= r.from : t > r.from;
    return aboveLower && t <= r.to;
}

// The function-local static is built once. The returned reference, and the pointers
// steelThicknessRule hands out, stay valid for the rest of the run.
const std::vector<SteelThicknessRule>& steelThicknessRules() {
    // SNiP II-23-81*, table 51*: Ry of sheet, wide-flange and shaped rolled
    // steel by thickness, MPa.
    static const std::vector<SteelThicknessRule> rules = {
        {QStringLiteral("C235"), QStringLiteral("C-235"), {{2, 20, 230}, {20, 40, 220}}},
        {QStringLiteral("C245"), QStringLiteral("C-245"), {{2, 20, 240}, {20, 30, 230}}},
        {QStringLiteral("C255"),
         QStringLiteral("C-255"),
         {{4, 10, 250}, {10, 20, 240}, {20, 40, 230}}},
        {QStringLiteral("C275"), QStringLiteral("C-275"), {{2, 10, 270}, {10, 20, 270}}},
        {QStringLiteral("C285"), QStringLiteral("C-285"), {{4, 10, 280}, {10, 20, 270}}},
        {QStringLiteral("C345"),
         QStringLiteral("C-345"),
         {{2, 10, 335}, {10, 20, 315}, {20, 40, 300}}},
        {QStringLiteral("C345K"), QStringLiteral("C-345K"), {{4, 10, 335}}},
        {QStringLiteral("C375"),
         QStringLiteral("C-375"),
         {{2, 10, 365}, {10, 20, 345}, {20, 40, 325}}},
        {QStringLiteral("20"), QString(), {{4, 36, 225}}},
        {QStringLiteral("16Г2АФ"), QString(), {{6, 9, 400}}},
    };
    return rules;
}

const SteelThicknessRule* steelThicknessRule(const QString& steel) {
    for (const SteelThicknessRule& rule : steelThicknessRules())
        if (rule.steel == steel)
            return &rule;
    return nullptr;
}

RyByThickness ryByThickness(const QString& steel, double t, double Ry) {
    RyByThickness r{true, Ry};
    // With no rule (a typed-in Ry or an unknown name), r stays as it started: in range, with the
    // caller's Ry.
    if (const SteelThicknessRule* rule = steelThicknessRule(steel)) {
        const int i = rule->rangeOf(t);
        // A grade with a rule but t outside its ranges keeps the passed Ry and is flagged. For
        // example, C245 at t = 35 gives inRange false with Ry unchanged.
        if (i < 0)
            r.inRange = false;
        else
            r.Ry = rule->ranges[std::size_t(i)].Ry;
    }
    return r;
}

namespace {

// The grade's rows the SP 16 rule reads for the section type; empty for a
// grade SP 16 does not offer or without a row in the family's table.
std::vector<Sp16SteelRow> sp16RowsFor(core::SectionType sectionType, const QString& steel) {
    const std::optional<Sp16Table> table = sp16TableOfSection(sectionType);
    if (!table)
        return {};
    return sp16GradeRows(steel, *table);
}

} // namespace

RyByThickness ryByThickness(int code, core::SectionType sectionType, const QString& steel, double t,
                            double Ry) {
    // Every code other than CodeSp16 goes through the table 51* rules, whatever the section type.
    if (code != CodeSp16)
        return ryByThickness(steel, t, Ry);
    RyByThickness r{true, Ry};
    if (steel.isEmpty())
        return r; // a typed-in Ry
    // A section type with no SP 16 table gives no rows. sp16RowOf then returns -1 and the result
    // is out of range.
    const std::vector<Sp16SteelRow> rows = sp16RowsFor(sectionType, steel);
    const int i = sp16RowOf(rows, t);
    if (i < 0)
        r.inRange = false;
    else
        r.Ry = rows[std::size_t(i)].Ry;
    return r;
}

std::optional<SteelThicknessSpan> steelThicknessSpan(int code, core::SectionType sectionType,
                                                     const QString& steel) {
    if (steel.isEmpty())
        return std::nullopt;
    SteelThicknessSpan span;
    // Under these codes, a name without a rule still returns a span, with rows false and every
    // number 0.
    if (code != CodeSp16) {
        if (const SteelThicknessRule* rule = steelThicknessRule(steel)) {
            span.rows = true;
            span.min = rule->minThickness();
            span.max = rule->maxThickness();
            for (const ThicknessRange& range : rule->ranges)
                span.maxRy = std::max(span.maxRy, range.Ry);
        }
        return span;
    }
    const std::vector<Sp16SteelRow> rows = sp16RowsFor(sectionType, steel);
    if (rows.empty())
        return span;
    span.rows = true;
    // This relies on the rows rising in thickness: the first row's lower bound and the last row's
    // upper bound enclose the span.
    span.min = rows.front().tFrom;
    span.max = rows.back().tTo;
    for (const Sp16SteelRow& row : rows)
        span.maxRy = std::max(span.maxRy, row.Ry);
    return span;
}

} // namespace calc
