#pragma once
// Design resistance Ry of a steel grade by the thickness of the rolled product
// (SNiP II-23-81*, table 51*), and the rule the automatic mode applies with it
// under each design code (under SP 16.13330.2017 by tables В.5 and В.3 of
// SteelSp16.h).

#include "core/SectionType.h"
#include <optional>
#include <QString>
#include <vector>

namespace calc {

struct ThicknessRange {
    double from; // mm; the first range includes it, later ranges exclude it
    double to;   // mm, included
    double Ry;   // MPa
};

struct SteelThicknessRule {
    QString steel;      // as stored in SteelName: "C235", ..., "16Г2АФ"
    QString tabCaption; // "C-235"; empty for the grades without a tab
    std::vector<ThicknessRange> ranges;

    double minThickness() const { return ranges.front().from; }
    double maxThickness() const { return ranges.back().to; }
    // Index of the range that holds t, or -1 outside the grade's thicknesses.
    int rangeOf(double t) const;
    // Whether t lies in range i (first range closed, later ones open below).
    bool inRange(int i, double t) const;
};

// All ten grades in dialog order (the first eight have a tab in the dialog).
const std::vector<SteelThicknessRule>& steelThicknessRules();
inline constexpr int kSteelGradesWithTab = 8;

// The rule of a grade (exact match of the name), nullptr for any other name,
// including the empty name of a typed-in Ry.
const SteelThicknessRule* steelThicknessRule(const QString& steel);

struct RyByThickness {
    bool inRange = true; // false: t lies outside the grade's thicknesses
    double Ry = 0;       // MPa
};

// Ry by the rolled thickness t as the automatic mode applies it: the Ry of
// the range of `steel` that holds t; a thickness outside the grade keeps `Ry`
// and is out of range; a steel without a rule (a typed-in Ry) keeps `Ry`.
RyByThickness ryByThickness(const QString& steel, double t, double Ry);

// The same under the project's design code (designCode) for the section type
// (sectionType). Codes 0 and 1 read table 51* as above. Code 2 (SP 16.13330.2017)
// reads the grade's rows in the table of the section family (angles and tees
// В.5; hollow sections and pipes В.3): a grade without a row there (C235 for
// an angle, C345 for a pipe), a thickness in none of its rows, and a grade
// that SP 16 does not offer (a SNiP-only grade) are out of range and keep
// `Ry`; an empty steel (a typed-in Ry) keeps `Ry`.
RyByThickness ryByThickness(int code, core::SectionType sectionType, const QString& steel, double t,
                            double Ry);

// The thicknesses a steel's rule covers under the code for the section type,
// for the messages about a thickness out of range, and the largest Ry the
// rule can give. No value for a typed-in Ry (empty steel); `rows` false for a
// grade that has no rule (no row in the family's table under code 2).
struct SteelThicknessSpan {
    bool rows = false;
    double min = 0, max = 0; // mm
    double maxRy = 0;        // MPa
};
std::optional<SteelThicknessSpan> steelThicknessSpan(int code, core::SectionType sectionType,
                                                     const QString& steel);

} // namespace calc
