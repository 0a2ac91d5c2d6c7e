#pragma once
// The checks a centrally loaded member needs beside its overall stability and
// slenderness, as pure functions:
//
// - local stability of the elements of its section in compression: the legs
//   of angles, the stem and flange of a tee, the walls of a bent hollow
//   section, the wall of a round pipe;
// - the filler plates that make a pair or a cross of angles act as one
//   section: their largest spacing and their number over the member.
//
// The formulas are the same under the three codes the program knows; the
// clauses cited differ. Under SNiP II-23-81* the clauses of its code of
// practice SP 53-102-2004 are cited (the SNiP text of them was not at hand;
// every secondary source gives the same numbers). Where the codes leave a
// choice the program takes the safe side (see the help topic on local checks):
// no reduced area for slender walls, no ×1.25 increase of the limits, both legs
// of unequal angles by the equal-angle formula, the flange-to-stem proportion
// of a tee held within [1, 2], pipes by the text of SP 16 11.2 with
// amendments 1–4.
//
// Units: section sizes mm, radii cm, areas cm², N kN, stresses and Ry MPa.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

namespace calc {

// ---- Section shapes ------------------------------------------------------------

// One angle of a pair or a cross (equal angles: longLeg = shortLeg).
struct AngleShape {
    double longLeg = 0, shortLeg = 0; // B, b
    double t = 0;                     // leg thickness
    double r = 0;                     // root radius R1
};

// A rolled tee (GOST 26020: БТ, ШТ, КТ).
struct TeeShape {
    double h = 0;  // height
    double b = 0;  // flange width
    double tw = 0; // stem thickness (the catalogue's d)
    double tf = 0; // flange thickness (the catalogue's t)
    double r = 0;  // root radius R
};

// A bent square or rectangular hollow section (GOST 30245).
struct HollowShape {
    double h = 0, b = 0; // outer sizes
    double t = 0;        // wall
};

// A round pipe.
struct PipeShape {
    double D = 0; // outer diameter
    double t = 0; // wall
};

using SectionShape = std::variant<std::monostate, AngleShape, TeeShape, HollowShape, PipeShape>;

// Outer corner radius of a GOST 30245 section: 2t up to 6 mm, 2.5t up to
// 10 mm, 3t above (the radii the catalogue's areas are made with).
double hollowOuterRadius(double t);

// ---- Clauses ---------------------------------------------------------------------

// Where a code states a rule: "п. 7.3.2, табл. 9, ф. (29) СП 16.13330.2017".
// The checks point to constant clauses of the program (a member's record keeps
// only the pointer).
struct Clause {
    const char* where = "";    // "п. 7.3.2, табл. 9, ф. (29)"
    const char* document = ""; // "СП 16.13330.2017"
};

// ---- Local stability ----------------------------------------------------------

enum class LocalElement : std::uint8_t {
    None,       // no element needs a check (a pipe below both thresholds)
    Leg,        // a leg of an angle
    Stem,       // the stem of a tee
    Flange,     // the flange overhang of a tee
    Wall,       // a pair of walls of a hollow section
    PipeRt,     // the wall of a pipe by r/t ≤ π·√(E/Ry)
    PipeStress, // the wall of a pipe by σ1 ≤ γc·ψ·Ry
};

// The element's name in the command line's summary and messages: "leg",
// "stem", "flange", "wall", "pipe_rt", "pipe_stress" or "none".
const char* localElementKey(LocalElement element);

struct LocalElementCheck {
    LocalElement element = LocalElement::None;
    double width = 0; // the element's width b_ef or h_ef, mm; the pipe's r/t for PipeRt
    double value = 0; // λ̄f, λ̄w, r/t, or σ1 in MPa
    double limit = 0; // λ̄uf, λ̄uw, π·√(E/Ry), or γc·ψ·Ry in MPa
    const Clause* clause = nullptr; // never null in a check made by localStability

    // value / limit; 0 for a pipe that needs no check.
    double ratio() const {
        if (element == LocalElement::None)
            return 0;
        return limit > 0 ? value / limit : (value > 0 ? HUGE_VAL : 0);
    }
    // Equality is the favourable case.
    bool passes() const { return element == LocalElement::None || !(value > limit); }
};

struct LocalStabilityInput {
    int code = 0;         // design code (DesignCode of Phi.h)
    double Ry = 0;        // after the rule by rolled thickness, MPa
    double E = 206000;    // MPa
    double lambdaBar = 0; // λ̄ of the member's stability check
    // For the pipe's wall check σ1 = 10·N·γn/A ≤ γc·ψ·Ry.
    double N = 0, gammaN = 1, gammaC = 1, area = 0;
};

struct LocalStability {
    std::array<LocalElementCheck, 2> checks{}; // each element checked
    int count = 0;
    int governing = 0; // index of the largest ratio

    std::span<const LocalElementCheck> elements() const {
        return {checks.data(), std::size_t(count)};
    }
    const LocalElementCheck& governingCheck() const { return checks[std::size_t(governing)]; }
    bool passes() const;
};

// The local stability of a compressed member's section; none for a section
// without a shape (std::monostate).
std::optional<LocalStability> localStability(const SectionShape& shape,
                                             const LocalStabilityInput& in);

// ---- Filler plates ------------------------------------------------------------

struct FillerPlates {
    int maxSpacing = 0; // mm: ⌊400·i⌋ in compression, ⌊800·i⌋ in tension (below 6,500)
    int count = 0;      // ⌈L/s⌉ − 1; in compression at least 2
    double radius = 0;  // i of one angle, cm
    const Clause* clause = nullptr; // never null in a result of fillerPlates
};

// The filler plates of a pair or a cross of angles, from the radius of ONE
// angle about the axis parallel to the plates (crosses: its least radius) as
// the catalogue prints it, and the geometric length. The spacing is computed
// on the printed decimals exactly (400 × 2.30 is 920 mm, not 919).
FillerPlates fillerPlates(int code, bool tension, double radiusCm, double lengthMm);

// The clause of the filler plates under a code.
const Clause* fillerPlateClause(int code);

// ---- Both, for a member --------------------------------------------------------

struct LocalChecks {
    std::optional<LocalStability> stability; // compression only
    std::optional<FillerPlates> fillers;     // pairs and crosses of angles only

    // Filler plates are a requirement shown, not a pass or a fail.
    bool passes() const { return !stability || stability->passes(); }
};

} // namespace calc
