// φ after SNiP II-23-81* and SP 53-102-2004 against the worked values and the
// codes' own printed tables (the pure forms), and what the traced routines do
// when SNiP gives no φ.
#include "calc/MemberFormulas.h"
#include "calc/RodCalc.h"
#include "PrintedPhiTables.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

constexpr double kE = 206000;

double snip(double Ry, double lambda) {
    const calc::Phi p = calc::phiSnip(Ry, lambda, kE);
    EXPECT_TRUE(p.value.has_value());
    return p.value.value_or(-1);
}

double sp(int curve, double Ry, double lambda) {
    return calc::phiSp(curve, Ry, lambda, kE).value.value_or(-1);
}

// The worked table: Ry, λ, SNiP, SP curves a, b, c — to four decimals.
TEST(Phi, WorkedValues) {
    const struct {
        double Ry, lambda, snip, a, b, c;
    } cases[] = {
        {240, 10, 0.9867, 1.0, 1.0, 1.0},
        {240, 60, 0.8049, 0.8715, 0.8188, 0.7359},
        {230, 90, 0.6243, 0.7029, 0.6413, 0.5607},
        {230, 150, 0.2874, 0.3025, 0.3025, 0.2878},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Ry " << c.Ry << " λ " << c.lambda);
        EXPECT_NEAR(snip(c.Ry, c.lambda), c.snip, 0.00005);
        EXPECT_NEAR(sp(1, c.Ry, c.lambda), c.a, 0.00005);
        EXPECT_NEAR(sp(2, c.Ry, c.lambda), c.b, 0.00005);
        EXPECT_NEAR(sp(3, c.Ry, c.lambda), c.c, 0.00005);
    }
}

// SNiP II-23-81* table 72 over its whole printed range, within one unit of the
// last printed digit (four printed cells are rounded up from x.46–x.49).
TEST(Phi, SnipMatchesTable72) {
    int compared = 0;
    for (const Table72Row& row : kTable72) {
        for (std::size_t k = 0; k < kTable72Ry.size(); ++k) {
            const double fi = snip(kTable72Ry[k], row.lambda);
            EXPECT_NEAR(fi * 1000, row.phi[k], 1.0)
                << "λ " << row.lambda << " Ry " << kTable72Ry[k];
            ++compared;
        }
    }
    // The one printed cell of row 210.
    EXPECT_NEAR(snip(200, 210) * 1000, 174, 1.0);
    EXPECT_EQ(compared, 20 * 12);
}

// The curve table of the SP method by λ̄, within one unit, except cells that
// are known to differ for a reason.
TEST(Phi, SpMatchesCurveTable) {
    // (λ̄ × 10, curve) → reason.
    const std::set<std::pair<int, int>> known = {
        {6, 3},  // printed 950, formula 956: misprint in an irregular column
        {12, 3}, // printed 878, formula 872: same
        {38, 1}, // printed 530, the limit 7.6/λ̄² gives 526: the limit applies at every λ̄
        // The printed row λ̄ = 0.4 (999, 998, 992) is not on the formula: a and b
        // exceed 1 there and are capped at 1.000, c gives 0.984.
        {4, 1},
        {4, 2},
        {4, 3},
    };
    const double Ry = 240;
    int compared = 0;
    for (const CurveRow& row : kCurveTable) {
        const double lambda = row.lambdaBar / std::sqrt(Ry / kE);
        for (int curve = 1; curve <= 3; ++curve) {
            const int key = int(std::lround(row.lambdaBar * 10));
            if (known.count({key, curve}))
                continue;
            EXPECT_NEAR(sp(curve, Ry, lambda) * 1000, row.phi[curve - 1], 1.0)
                << "λ̄ " << row.lambdaBar << " curve " << curve;
            ++compared;
        }
    }
    EXPECT_GT(compared, 140);
    // The known cells are still close to the print and on the formula's side.
    EXPECT_NEAR(sp(3, Ry, 0.6 / std::sqrt(Ry / kE)), 0.956, 0.0005);
    EXPECT_NEAR(sp(3, Ry, 1.2 / std::sqrt(Ry / kE)), 0.872, 0.0005);
    EXPECT_NEAR(sp(1, Ry, 3.8 / std::sqrt(Ry / kE)), 7.6 / (3.8 * 3.8), 1e-12);
    EXPECT_NEAR(sp(3, Ry, 0.4 / std::sqrt(Ry / kE)), 0.984, 0.0005);
}

// Near λ̄ = 0.4 the SP formula exceeds 1 for curves a and b; φ is capped at 1.
TEST(Phi, SpNeverAboveOne) {
    const double Ry = 240;
    for (double lb = 0.0; lb <= 1.0; lb += 0.01) {
        const double lambda = lb / std::sqrt(Ry / kE);
        for (int curve = 1; curve <= 3; ++curve)
            EXPECT_LE(sp(curve, Ry, lambda), 1.0) << "λ̄ " << lb << " curve " << curve;
    }
    const double at04 = 0.4 / std::sqrt(Ry / kE);
    EXPECT_EQ(sp(1, Ry, at04), 1.0);
    EXPECT_EQ(sp(2, Ry, at04), 1.0);
    EXPECT_LT(sp(3, Ry, at04), 1.0); // curve c stays below 1: the formula applies
    // Past the bump the formula takes over again.
    EXPECT_LT(sp(1, Ry, 0.55 / std::sqrt(Ry / kE)), 1.0);
}

TEST(Phi, SpBoundariesAndLimit) {
    const double Ry = 240;
    const double s = std::sqrt(Ry / kE);
    // Just below 0.4: 1.0 for every curve; curve c at 0.4 already below 1.
    for (int curve = 1; curve <= 3; ++curve)
        EXPECT_EQ(sp(curve, Ry, 0.3999 / s), 1.0);
    // The 7.6/λ̄² limit acts for curve a already at λ̄ = 3.77.
    const double lb = 3.77;
    EXPECT_NEAR(sp(1, Ry, lb / s), 7.6 / (lb * lb), 1e-12);
    // ...but not for curve c there.
    EXPECT_LT(sp(3, Ry, lb / s), 7.6 / (lb * lb));
}

TEST(Phi, SnipRangeBoundariesBelongToTheLowerRange) {
    // Ry/E = 0.01 makes λ̄ = λ/10 exactly at λ = 25 and 45.
    const double Ry = 2060;
    const double r = 0.01;
    ASSERT_EQ(calc::conditionalSlenderness(Ry, 25, kE), 2.5);
    ASSERT_EQ(calc::conditionalSlenderness(Ry, 45, kE), 4.5);
    // λ̄ = 2.5 by the first formula (the second would give 0.92125).
    EXPECT_NEAR(snip(Ry, 25), 1 - (0.073 - 5.53 * r) * 2.5 * std::sqrt(2.5), 1e-12);
    // λ̄ = 4.5 by the second formula (the third would give 0.35258).
    EXPECT_NEAR(snip(Ry, 45),
                1.47 - 13 * r - (0.371 - 27.3 * r) * 4.5 + (0.0275 - 5.53 * r) * 20.25, 1e-12);
    // Real steels: the curve is continuous enough that neighbours differ only
    // in the third decimal.
    const double s = std::sqrt(240 / kE);
    for (double boundary : {2.5, 4.5})
        EXPECT_NEAR(snip(240, boundary / s * 0.9999), snip(240, boundary / s * 1.0001), 0.005);
}

TEST(Phi, SnipGivesNoValueAtOrBelowZeroAndTheCodeChoosesTheMethod) {
    for (const auto& [Ry, lambda] : {std::pair{240.0, 0.0}, {0.0, 90.0}, {240.0, -5.0}})
        EXPECT_FALSE(calc::phiSnip(Ry, lambda, kE).value.has_value()) << Ry << " " << lambda;
    // φ by the code: SNiP for code 0 (the curve is not read), SP otherwise
    // (worked values at Ry 240, λ 60).
    EXPECT_NEAR(calc::phi(calc::CodeSnip, 3, 240, 60, kE).value.value_or(-1), 0.8049, 0.00005);
    EXPECT_NEAR(calc::phi(calc::CodeSp, 3, 240, 60, kE).value.value_or(-1), 0.7359, 0.00005);
    EXPECT_NEAR(calc::phi(calc::CodeSp, 1, 240, 60, kE).value.value_or(-1), 0.8715, 0.00005);
}

// Code 2 takes φ by SP 16.13330.2017: at Ry = 2060 MPa (Ry/E = 0.01) λ = 5.5
// gives λ̄ = 0.55, where the new rule gives φ = 1 for curve b while SP 53-102-2004
// takes formula (9): δ = 9.87·(1 − 0.04 + 0.09·0.55) + 0.3025 = 10.26627,
// φ = 0.5·(10.26627 − √(10.26627² − 39.48·0.3025))/0.3025 = 0.99030. Curve c
// keeps the formula under both: λ = 5 (λ̄ 0.5), δ = 9.87·1.03 + 0.25 = 10.4161,
// φ = 2·(10.4161 − √(10.4161² − 9.87)) = 0.97016. At λ̄ 1.0 (λ = 10) both
// codes give the printed table Д.1 value of curve a, 0.968.
TEST(Phi, Sp16ByCodeTwo) {
    const struct {
        int code, curve;
        double lambda, fi;
    } cases[] = {
        {calc::CodeSp16, 2, 5.5, 1.0},     {calc::CodeSp, 2, 5.5, 0.99030},
        {calc::CodeSp16, 3, 5.0, 0.97016}, {calc::CodeSp, 3, 5.0, 0.97016},
        {calc::CodeSp16, 1, 10, 0.968},    {calc::CodeSp, 1, 10, 0.968},
    };
    for (const auto& c : cases) {
        const calc::Phi p = calc::phi(c.code, c.curve, 2060, c.lambda, kE);
        EXPECT_NEAR(p.lambdaBar, c.lambda / 10, 1e-12);
        EXPECT_NEAR(p.value.value_or(-1), c.fi, 0.0005)
            << c.code << " " << c.curve << " " << c.lambda;
    }
}

TEST(Phi, SnipWithoutValueGivesNone) {
    for (const auto& [Ry, lambda] : {std::pair{240.0, 0.0}, {0.0, 90.0}, {240.0, -5.0}})
        EXPECT_FALSE(calc::Fi_SNiP(Ry, lambda, kE).has_value());
    EXPECT_NEAR(calc::Fi_SNiP(240, 60, kE).value_or(-1), 0.8049, 0.00005);
    EXPECT_NEAR(calc::phiSnip(240, 60, kE).lambdaBar, 60 * std::sqrt(240 / kE), 1e-12);
}

} // namespace
