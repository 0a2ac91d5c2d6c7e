#include "calc/LocalStability.h"

#include "calc/Phi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calc {

namespace {

// ---- Clauses by code: SP 16.13330.2017, or SP 53-102-2004 for the two older codes.

constexpr const char* kSp16 = "СП 16.13330.2017";
constexpr const char* kSp53 = "СП 53-102-2004";

struct ClausePair {
    Clause sp16, sp53;
};

constexpr ClausePair kLeg{{"п. 7.3.8, табл. 10, ф. (39)", kSp16},
                          {"п. 8.3.7, табл. 9, ф. (33)", kSp53}};
constexpr ClausePair kStem{{"п. 7.3.2, табл. 9, ф. (29)", kSp16},
                           {"п. 8.3.2, табл. 8, ф. (29)", kSp53}};
constexpr ClausePair kFlange{{"п. 7.3.8, табл. 10, ф. (37)", kSp16},
                             {"п. 8.3.7, табл. 9, ф. (31)", kSp53}};
// Formula (25) for λ̄ ≤ 1, (26) above; the walls across the plane of the
// check take the same limit (SP 16 7.3.9, SP 53 8.3.8).
constexpr ClausePair kWall25{{"п. 7.3.2, 7.3.9, табл. 9, ф. (25)", kSp16},
                             {"п. 8.3.2, 8.3.8, табл. 8, ф. (25)", kSp53}};
constexpr ClausePair kWall26{{"п. 7.3.2, 7.3.9, табл. 9, ф. (26)", kSp16},
                             {"п. 8.3.2, 8.3.8, табл. 8, ф. (26)", kSp53}};
constexpr ClausePair kPipeRt{{"п. 11.2.2, ф. (156)", kSp16}, {"п. 12.2.2, ф. (136)", kSp53}};
constexpr ClausePair kPipeStress{{"п. 11.2.1, ф. (154), (155)", kSp16},
                                 {"п. 12.2.1, ф. (134), (135)", kSp53}};
constexpr ClausePair kPipeExempt{{"п. 11.2.2", kSp16}, {"п. 12.2.2", kSp53}};
constexpr ClausePair kFiller{{"п. 7.2.6", kSp16}, {"п. 8.2.6", kSp53}};

const Clause* clauseOf(int code, const ClausePair& pair) {
    return code == CodeSp16 ? &pair.sp16 : &pair.sp53;
}

// ---- Elements

LocalElementCheck element(LocalElement kind, double width, double value, double limit,
                          const Clause* clause) {
    LocalElementCheck c;
    c.element = kind;
    c.width = width;
    c.value = value;
    c.limit = limit;
    c.clause = clause;
    return c;
}

// λ̄ in the formulas of legs, flanges and tee stems: held within [0.8, 4].
double heldLambdaBar(double lambdaBar) {
    return std::clamp(lambdaBar, 0.8, 4.0);
}

struct Checks {
    LocalStability result;
    void add(const LocalElementCheck& c) { result.checks[std::size_t(result.count++)] = c; }
};

// A leg of a rolled angle: b_ef from the start of the root rounding to the
// edge, λ̄f ≤ 0.40 + 0.07·λ̄ (both legs of unequal angles alike).
void addAngle(Checks& out, const AngleShape& a, const LocalStabilityInput& in, double root) {
    const double limit = 0.40 + 0.07 * heldLambdaBar(in.lambdaBar);
    const auto leg = [&](double size) {
        const double bef = size - a.t - a.r;
        out.add(element(LocalElement::Leg, bef, bef / a.t * root, limit, clauseOf(in.code, kLeg)));
    };
    leg(a.longLeg);
    if (a.shortLeg != a.longLeg)
        leg(a.shortLeg);
}

// A rolled tee: the stem from the start of the root rounding to its tip
// (formula 29, with b/h_ef held within [1, 2], which gives the smaller limit
// outside it), the flange overhang (formula 37).
void addTee(Checks& out, const TeeShape& tee, const LocalStabilityInput& in, double root) {
    const double held = heldLambdaBar(in.lambdaBar);
    const double hef = tee.h - tee.tf - tee.r;
    const double proportion = std::clamp(tee.b / hef, 1.0, 2.0);
    const double stemLimit = (0.40 + 0.07 * held) * (1 + 0.25 * std::sqrt(2 - proportion));
    out.add(
        element(LocalElement::Stem, hef, hef / tee.tw * root, stemLimit, clauseOf(in.code, kStem)));
    const double bef = (tee.b - tee.tw) / 2 - tee.r;
    out.add(element(LocalElement::Flange, bef, bef / tee.tf * root, 0.36 + 0.10 * held,
                    clauseOf(in.code, kFlange)));
}

// The walls of a bent hollow section between the edges of the corner
// roundings: 1.2 for λ̄ ≤ 1, else 1.0 + 0.2·λ̄ up to 1.6 (λ̄ not held). A
// more slender wall fails: no reduced area is used.
void addHollow(Checks& out, const HollowShape& s, const LocalStabilityInput& in, double root) {
    const bool above1 = in.lambdaBar > 1;
    const double limit = above1 ? std::min(1.0 + 0.2 * in.lambdaBar, 1.6) : 1.2;
    const double rOut = hollowOuterRadius(s.t);
    const auto wall = [&](double size) {
        const double ef = size - 2 * rOut;
        out.add(element(LocalElement::Wall, ef, ef / s.t * root, limit,
                        clauseOf(in.code, above1 ? kWall26 : kWall25)));
    };
    wall(s.h);
    if (s.b != s.h)
        wall(s.b);
}

// A pipe's wall, r the radius of its middle surface: r/t ≤ π·√(E/Ry) at λ̄ ≥
// 0.65; above half that, σ1 ≤ γc·ψ·Ry with ψ = 0.97 − (0.00025 +
// 0.95·Ry/E)·r/t (c·E·t/r lies far above ψ·Ry for r/t ≤ 100). No check below
// both.
void addPipe(Checks& out, const PipeShape& p, const LocalStabilityInput& in) {
    const double rt = (p.D - p.t) / 2 / p.t;
    const double full = std::numbers::pi * std::sqrt(in.E / in.Ry);
    if (in.lambdaBar >= 0.65)
        out.add(element(LocalElement::PipeRt, rt, rt, full, clauseOf(in.code, kPipeRt)));
    if (rt > full / 2) {
        const double sigma1 = 10 * in.N * in.gammaN / in.area;
        const double psi = 0.97 - (0.00025 + 0.95 * in.Ry / in.E) * rt;
        out.add(element(LocalElement::PipeStress, rt, sigma1, in.gammaC * psi * in.Ry,
                        clauseOf(in.code, kPipeStress)));
    }
    if (out.result.count == 0) {
        LocalElementCheck none;
        none.element = LocalElement::None;
        none.width = rt;
        none.value = rt;
        none.limit = full / 2;
        none.clause = clauseOf(in.code, kPipeExempt);
        out.add(none);
    }
}

} // namespace

const char* localElementKey(LocalElement element) {
    switch (element) {
    case LocalElement::Leg:
        return "leg";
    case LocalElement::Stem:
        return "stem";
    case LocalElement::Flange:
        return "flange";
    case LocalElement::Wall:
        return "wall";
    case LocalElement::PipeRt:
        return "pipe_rt";
    case LocalElement::PipeStress:
        return "pipe_stress";
    case LocalElement::None:
        break;
    }
    return "none";
}

double hollowOuterRadius(double t) {
    if (t <= 6)
        return 2 * t;
    if (t <= 10)
        return 2.5 * t;
    return 3 * t;
}

bool LocalStability::passes() const {
    for (const LocalElementCheck& c : elements())
        if (!c.passes())
            return false;
    return true;
}

std::optional<LocalStability> localStability(const SectionShape& shape,
                                             const LocalStabilityInput& in) {
    Checks out;
    const double root = std::sqrt(in.Ry / in.E);
    if (const auto* a = std::get_if<AngleShape>(&shape))
        addAngle(out, *a, in, root);
    else if (const auto* tee = std::get_if<TeeShape>(&shape))
        addTee(out, *tee, in, root);
    else if (const auto* box = std::get_if<HollowShape>(&shape))
        addHollow(out, *box, in, root);
    else if (const auto* pipe = std::get_if<PipeShape>(&shape))
        addPipe(out, *pipe, in);
    else
        return std::nullopt;
    LocalStability& r = out.result;
    for (int i = 1; i < r.count; ++i)
        if (r.checks[std::size_t(i)].ratio() > r.checks[std::size_t(r.governing)].ratio())
            r.governing = i;
    return r;
}

const Clause* fillerPlateClause(int code) {
    return clauseOf(code, kFiller);
}

FillerPlates fillerPlates(int code, bool tension, double radiusCm, double lengthMm) {
    FillerPlates f;
    f.radius = radiusCm;
    f.clause = fillerPlateClause(code);
    // 40·i (80·i in tension), i in cm → mm: 400·i (800·i), on the radius as
    // printed (to the thousandth) in whole numbers, so no binary rounding
    // takes a millimetre off.
    const long long thousandths = std::llround(radiusCm * 1000);
    f.maxSpacing = int((tension ? 800 : 400) * thousandths / 1000);
    if (f.maxSpacing <= 0)
        return f;
    const int spans = int(std::ceil(lengthMm / f.maxSpacing));
    f.count = std::max(spans - 1, tension ? 0 : 2);
    return f;
}

} // namespace calc
