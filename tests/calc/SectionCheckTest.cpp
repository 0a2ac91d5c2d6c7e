// The checks of a taken section and Ry by rolled thickness, input → output.
// φ comes from the worked values of PhiTest (Ry 240, λ 60: SNiP 0.8049, SP
// curve c 0.7359); the rest is hand arithmetic noted at each case.
#include "calc/SectionCheck.h"
#include "calc/SteelGrades.h"
#include "core/DesignState.h"

#include <gtest/gtest.h>

namespace {

calc::SectionCheckInput member(bool tension, double N, double area, double lx, double ix, double ly,
                               double iy) {
    calc::SectionCheckInput in;
    in.tension = tension;
    in.N = N;
    in.area = area;
    in.lx = lx;
    in.ix = ix;
    in.ly = ly;
    in.iy = iy;
    in.Ry = 240;
    in.gammaN = 1;
    in.gammaC = 1;
    in.fi = 0.5;     // held
    in.landaU = 400; // held
    in.limitRule = tension ? 5 : 1;
    return in;
}

struct CheckCase {
    const char* what;
    calc::SectionCheckInput in;
    double sigma, fi, landaMax, landaU, delta;
    bool strengthOk, slendernessOk;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.what;
}

class SectionCheckCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SectionCheckCases, StressSlendernessAndDeviation) {
    const CheckCase& c = GetParam();
    const calc::SectionCheck r = calc::checkSection(c.in);
    // φ is known to four decimals: σ within 0.02 MPa.
    EXPECT_NEAR(r.stress.sigma, c.sigma, 0.02);
    EXPECT_NEAR(r.stress.fi, c.fi, 0.00005);
    EXPECT_NEAR(r.final.slenderness.max, c.landaMax, 1e-9);
    EXPECT_NEAR(r.final.landaU, c.landaU, 0.01);
    EXPECT_NEAR(r.stress.delta, c.delta, 0.01);
    EXPECT_EQ(r.strengthOk(), c.strengthOk);
    EXPECT_EQ(r.slendernessOk(), c.slendernessOk);
    // The final check after the stress check keeps its λu.
    EXPECT_EQ(r.final.landaU, r.stress.landaU);
}

calc::SectionCheckInput sp(calc::SectionCheckInput in) {
    in.code = calc::CodeSp;
    in.curveType = 3;
    in.limitRule = 2;
    return in;
}

calc::SectionCheckInput typedLimit(calc::SectionCheckInput in, double landaU) {
    in.limitRule = 66;
    in.landaU = landaU;
    return in;
}

calc::SectionCheckInput weaker(calc::SectionCheckInput in, double gammaC) {
    in.gammaC = gammaC;
    return in;
}

const CheckCase kCheckCases[] = {
    // σ = 10·250·0.95/10 = 237.5 ≤ 240; λ = 3000/25 = 120 ≤ 400; Δ = 2.5/240.
    {"tension",
     [] {
         auto in = member(true, 250, 10, 3000, 2.5, 3000, 3.0);
         in.gammaN = 0.95;
         return in;
     }(),
     237.5, 0.5, 120, 400, 1.0417, true, true},
    // σ = 240 = Ry·γc and λ = λu: equality passes.
    {"tension at both limits", member(true, 240, 10, 4000, 1.0, 1000, 1.0), 240, 0.5, 400, 400, 0,
     true, true},
    // σ = 2640/10 = 264 > 240·1; λ = 420 > 400.
    {"tension over both", member(true, 264, 10, 4200, 1.0, 1000, 1.0), 264, 0.5, 420, 400, 10,
     false, false},
    // λx = 1800/30 = 60, λy = 30; σ = 2500/(20·0.8049) = 155.30; α = 155.30/240
    // = 0.6471; λu = 180 − 60α = 141.18; Δ = (240 − 155.30)/240.
    {"compression, SNiP, rule 1", member(false, 250, 20, 1800, 3.0, 1200, 4.0), 155.30, 0.8049, 60,
     141.18, 35.29, true, true},
    // φ 0.7359: σ = 2500/(20·0.7359) = 169.86; rule 2: λu = 120.
    {"compression, SP curve c, rule 2", sp(member(false, 250, 20, 1800, 3.0, 1200, 4.0)), 169.86,
     0.7359, 60, 120, 29.22, true, true},
    // A typed-in limit of 50 stays: λ 60 > 50.
    {"compression, typed limit", typedLimit(member(false, 250, 20, 1800, 3.0, 1200, 4.0), 50),
     155.30, 0.8049, 60, 50, 35.29, true, false},
    // γc 0.6: Ry·γc = 144 < 155.30; α = 155.30/144 > 1 → 1, λu = 120.
    {"compression over stressed", weaker(member(false, 250, 20, 1800, 3.0, 1200, 4.0), 0.6), 155.30,
     0.8049, 60, 120, 7.85, false, true},
    // N = 10: α = 0.31 → 0.5, λu = 150.
    {"compression, α held at 0.5", member(false, 10, 20, 1800, 3.0, 1200, 4.0), 6.21, 0.8049, 60,
     150, 97.41, true, true},
    // λ = 0 (no length): SNiP gives no φ, the held 0.5 is used: σ = 2500/10.
    {"compression, no slenderness", member(false, 250, 20, 0, 3.0, 0, 4.0), 250, 0.5, 0, 120, 4.17,
     false, true},
};

INSTANTIATE_TEST_SUITE_P(Members, SectionCheckCases, ::testing::ValuesIn(kCheckCases));

// Crossed angles buckle about their principal axes, at 45° to the truss plane:
// both slendernesses take the larger effective length. lx = 2400 (μx 0.8),
// ly = 3000, ix = 2.9, iy = 2.5: λx = 3000/29 = 103.45, λy = 3000/25 = 120;
// a T pair keeps λx = 2400/29 = 82.76. With μx = μy nothing changes.
TEST(CrossedAngles, BothSlendernessesTakeTheLargerLength) {
    calc::SectionCheckInput in = member(false, 100, 20, 2400, 2.9, 3000, 2.5);
    in.sectionType = core::SectionType::EqualAnglesCross;
    const calc::SectionCheck cross = calc::checkSection(in);
    EXPECT_NEAR(cross.final.slenderness.x, 103.448, 1e-3);
    EXPECT_NEAR(cross.final.slenderness.y, 120, 1e-9);
    EXPECT_NEAR(cross.stress.slenderness.x, 103.448, 1e-3);
    in.ly = 2000; // now lx governs both
    EXPECT_NEAR(calc::checkSection(in).final.slenderness.y, 96, 1e-9);
    in.ly = 3000;
    in.sectionType = core::SectionType::EqualAnglesT;
    EXPECT_NEAR(calc::checkSection(in).final.slenderness.x, 82.759, 1e-3);
    in.sectionType = core::SectionType::EqualAnglesCross;
    in.lx = 3000;
    EXPECT_NEAR(calc::checkSection(in).final.slenderness.x, 103.448, 1e-3);
}

// The final check alone reads the φ it is given, not a new one.
TEST(SlendernessCheck, TakesTheHeldPhi) {
    calc::SectionCheckInput in = member(false, 250, 20, 1800, 3.0, 1200, 4.0);
    in.fi = 0.8049;
    const calc::SlendernessCheck c = calc::slendernessCheck(in);
    EXPECT_NEAR(c.alpha, 2500 / (240 * 0.8049 * 20), 1e-12);
    EXPECT_NEAR(c.landaU, 180 - 60 * c.alpha, 1e-9);
    in.tension = true;
    EXPECT_EQ(calc::slendernessCheck(in).landaU, 400); // tension: the chosen λu
}

// Ry by the rolled thickness, SNiP II-23-81* table 51*: the first range of a
// grade includes its lower bound, the later ones exclude it.
TEST(RyByThickness, RangeOfTheGradeOrTheGivenRy) {
    const struct {
        const char* steel;
        double t, givenRy;
        bool inRange;
        double Ry;
    } cases[] = {
        {"C235", 2, 999, true, 230},    {"C235", 20, 999, true, 230},
        {"C235", 20.5, 999, true, 220}, {"C235", 41, 999, false, 999},
        {"C235", 1.5, 999, false, 999}, {"C345", 25, 999, true, 300},
        {"C345K", 12, 335, false, 335}, {"16Г2АФ", 6, 1, true, 400},
        {"", 50, 260, true, 260},     // typed-in Ry: never changes
        {"С235", 50, 260, true, 260}, // Cyrillic С: no grade of that name
    };
    for (const auto& c : cases) {
        const calc::RyByThickness r =
            calc::ryByThickness(QString::fromUtf8(c.steel), c.t, c.givenRy);
        EXPECT_EQ(r.inRange, c.inRange) << c.steel << " " << c.t;
        EXPECT_EQ(r.Ry, c.Ry) << c.steel << " " << c.t;
    }
}

// Ry by the rolled thickness as the automatic mode applies it under each code.
// Under SP 16.13330.2017 (code 2) the grade's rows of the section family's table
// (angles and tees: В.5, hollow sections and pipes: В.3; values as printed
// there): "от" bounds included, "св." bounds excluded, upper bounds included;
// a grade without a row for the family or not in SP 16 is out of range and
// keeps the given Ry. Codes 0 and 1 keep SNiP II-23-81* table 51*.
TEST(RyByThickness, ByCodeSectionFamilyAndThickness) {
    const struct {
        int code;
        core::SectionType sectionType;
        const char* steel;
        double t;
        bool inRange;
        double Ry; // the given Ry is 999
    } cases[] = {
        // В.5, C245: от 4 до 20 — 240, св. 20 до 40 — 230.
        {2, core::SectionType::EqualAnglesT, "C245", 20, true, 240},
        {2, core::SectionType::EqualAnglesT, "C245", 20.5, true, 230},
        {2, core::SectionType::Tee, "C245", 4, true, 240},
        {2, core::SectionType::EqualAnglesT, "C245", 3.9, false, 999},
        {2, core::SectionType::UnequalAnglesShortLegs, "C245", 40, true, 230},
        {2, core::SectionType::EqualAnglesCross, "C245", 40.5, false, 999},
        // В.3, C255: от 2 до 3.9 — 250, от 4 до 10 — 240, св. 10 до 20 — 240.
        {2, core::SectionType::Pipe, "C255", 3.9, true, 250},
        {2, core::SectionType::Pipe, "C255", 4, true, 240},
        {2, core::SectionType::Pipe, "C255", 10.5, true, 240},
        {2, core::SectionType::Pipe, "C255", 1.9, false, 999},
        // C345K: В.5 от 4 до 10 — 340; В.3 от 2 до 10 — 350.
        {2, core::SectionType::EqualAnglesT, "C345K", 4, true, 340},
        {2, core::SectionType::UnequalAnglesLongLegs, "C345K", 10, true, 340},
        {2, core::SectionType::EqualAnglesT, "C345K", 3, false, 999},
        {2, core::SectionType::SquareHollow, "C345K", 2, true, 350},
        {2, core::SectionType::RectHollowA, "C345K", 10, true, 350},
        {2, core::SectionType::RectHollowB, "C345K", 10.5, false, 999},
        // C235 has rows in В.3 only (от 2 до 4 — 230); C345 in В.5 only.
        {2, core::SectionType::EqualAnglesT, "C235", 10, false, 999},
        {2, core::SectionType::RectHollowA, "C235", 3, true, 230},
        {2, core::SectionType::Pipe, "C345", 5, false, 999},
        {2, core::SectionType::Tee, "C345", 25, true, 300},
        // A SNiP-only grade under SP 16; a typed-in Ry.
        {2, core::SectionType::EqualAnglesT, "C275", 10, false, 999},
        {2, core::SectionType::Pipe, "", 50, true, 999},
        // The earlier codes: table 51* whatever the section (C255: от 4 до 10 — 250).
        {0, core::SectionType::Pipe, "C255", 4, true, 250},
        {1, core::SectionType::EqualAnglesT, "C245", 20.5, true, 230},
        {1, core::SectionType::EqualAnglesT, "C345K", 12, false, 999},
        {0, core::SectionType::EqualAnglesT, "C275", 10, true, 270},
    };
    for (const auto& c : cases) {
        const calc::RyByThickness r =
            calc::ryByThickness(c.code, c.sectionType, QString::fromUtf8(c.steel), c.t, 999);
        EXPECT_EQ(r.inRange, c.inRange)
            << c.code << " " << c.sectionType << " " << c.steel << " " << c.t;
        EXPECT_EQ(r.Ry, c.Ry) << c.code << " " << c.sectionType << " " << c.steel << " " << c.t;
    }
}

// The thicknesses each rule covers, for the out-of-range messages, and its
// largest Ry (the bound of the lightest search).
TEST(RyByThickness, SpanOfTheRule) {
    const struct {
        int code;
        core::SectionType sectionType;
        const char* steel;
        bool rows;
        double min, max, maxRy;
    } cases[] = {
        {2, core::SectionType::EqualAnglesT, "C245", true, 4, 40, 240},
        {2, core::SectionType::SquareHollow, "C345K", true, 2, 10, 350},
        {2, core::SectionType::EqualAnglesT, "C345K", true, 4, 10, 340},
        {2, core::SectionType::EqualAnglesT, "C235", false, 0, 0, 0},
        {2, core::SectionType::Pipe, "C275", false, 0, 0, 0},
        {0, core::SectionType::Pipe, "C255", true, 4, 40, 250},
    };
    for (const auto& c : cases) {
        const auto span =
            calc::steelThicknessSpan(c.code, c.sectionType, QString::fromUtf8(c.steel));
        ASSERT_TRUE(span.has_value()) << c.steel;
        EXPECT_EQ(span->rows, c.rows) << c.steel;
        EXPECT_EQ(span->min, c.min) << c.steel;
        EXPECT_EQ(span->max, c.max) << c.steel;
        EXPECT_EQ(span->maxRy, c.maxRy) << c.steel;
    }
    EXPECT_FALSE(calc::steelThicknessSpan(2, core::SectionType::Pipe, QString()).has_value());
}

} // namespace
