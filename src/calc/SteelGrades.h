#pragma once
// Design resistance Ry of a steel grade by the thickness of the rolled product
// (SNiP II-23-81*, table 51*), and the rule the automatic mode applies with it.

#include <QString>
#include <vector>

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

namespace calc {

struct RyByThickness {
    bool inRange = true; // false: t lies outside the grade's thicknesses
    double Ry = 0;       // MPa
};

// Ry by the rolled thickness t as the automatic mode applies it: the Ry of
// the range of `steel` that holds t; a thickness outside the grade keeps `Ry`
// and is out of range; a steel without a rule (a typed-in Ry) keeps `Ry`.
RyByThickness ryByThickness(const QString& steel, double t, double Ry);

} // namespace calc
