// Member design formulas: the edge cases that decide a check, as input →
// output tables of the pure forms; then the traced routines and what the
// checks leave in a design state.
#include "calc/GussetPlate.h"
#include "calc/MemberFormulas.h"
#include "calc/RodCalc.h"
#include "core/DesignState.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Formulas, GussetThicknessBands) {
    const struct {
        double force, thickness;
    } cases[] = {{-50, 6},   {0, 6},       {150, 6},   {150.01, 8},   {250, 8},   {250.5, 10},
                 {400, 10},  {400.01, 12}, {600, 12},  {700, 14},     {1000, 14}, {1000.5, 16},
                 {1400, 16}, {1400.1, 18}, {1800, 18}, {1800.01, 20}, {12500, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(calc::gussetThickness(c.force), c.thickness) << c.force;
        EXPECT_EQ(calc::Fas_Tolsh(c.force), c.thickness) << c.force;
    }
}

// The texts of the gusset window, as the table of recommended thicknesses
// prints them.
TEST(Formulas, GussetTableTexts) {
    const char* const printed[][2] = {
        {"Величина усилия, кН", "Толщина фасонки, мм"},
        {"N <= 150", "6"},
        {"150 < N <= 250", "8"},
        {"250 < N <= 400", "10"},
        {"400 < N <= 600", "12"},
        {"600 < N <= 1000", "14"},
        {"1000 < N <= 1400", "16"},
        {"1400 < N <= 1800", "18"},
        {"N > 1800", "20"},
    };
    ASSERT_EQ(calc::kGussetTableRows, 9);
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(calc::gussetTableText(column, row), QString::fromUtf8(printed[row][column]))
                << row << " " << column;
    EXPECT_TRUE(calc::gussetTableText(0, 9).isEmpty());
    EXPECT_TRUE(calc::gussetTableText(2, 1).isEmpty());
    for (double t : {6.0, 8.0, 10.0, 12.0, 14.0, 16.0, 18.0, 20.0})
        EXPECT_TRUE(calc::isGussetThickness(t)) << t;
    for (double t : {0.0, 7.0, 22.0, 10.5})
        EXPECT_FALSE(calc::isGussetThickness(t)) << t;
}

// α = 10·N·γn/(Ry·γc·φ·A) is held within 0.5 … 1.0 before the rule is applied.
TEST(Formulas, LimitSlendernessClampsAlpha) {
    const double Ry = 200, A = 10, fi = 1;
    const struct {
        double alpha; // N chosen for this α
        int rule;
        double landaU; // < 0: no value (the chosen λu stays)
        double heldAlpha;
    } cases[] = {
        {0.3, 1, 150, 0.5},   {0.3, 3, 180, 0.5},   {1.2, 1, 120, 1.0},  {1.2, 3, 150, 1.0},
        {0.75, 1, 135, 0.75}, {0.75, 3, 165, 0.75}, {0.3, 2, 120, 0.5},  {1.2, 2, 120, 1.0},
        {0.3, 4, 220, 0.5},   {1.2, 4, 220, 1.0},   {0.75, 5, -1, 0.75}, {0.75, 66, -1, 0.75},
        {0.75, 0, -1, 0.75},
    };
    for (const auto& c : cases) {
        const double N = c.alpha * Ry * A / 10;
        const calc::LimitSlenderness l = calc::limitSlenderness(c.rule, N, 1, 1, Ry, fi, A);
        EXPECT_NEAR(l.alpha, c.heldAlpha, 1e-12) << "α " << c.alpha << " rule " << c.rule;
        if (c.landaU < 0)
            EXPECT_FALSE(l.landaU.has_value()) << "rule " << c.rule;
        else
            EXPECT_NEAR(l.landaU.value_or(-1), c.landaU, 1e-9)
                << "α " << c.alpha << " rule " << c.rule;
    }
}

TEST(Formulas, DeviationIsTheMagnitudeBothWays) {
    const struct {
        double a, b, gammaC, delta;
    } cases[] = {
        {230, 253, 1, 10},                 // over-stress
        {230, 207, 1, 10},                 // under-stress
        {230, 225, 0.95, 2.974828375},     // (218.5 − 225)/218.5
        {240, 240, 1, 0},                  // equality
        {120, 100, 1, 16.666666666666667}, // slenderness over its limit
    };
    for (const auto& c : cases)
        EXPECT_NEAR(calc::deviation(c.a, c.b, c.gammaC), c.delta, 1e-8) << c.a << " " << c.b;
}

TEST(Formulas, SlendernessOfBothAxes) {
    const struct {
        double lx, ly, ix, iy, x, y, max;
    } cases[] = {
        {3000, 6000, 2.5, 4.0, 120, 150, 150},
        {3000, 3000, 2.0, 2.0, 150, 150, 150}, // equal
        {2400, 2400, 3.0, 4.0, 80, 60, 80},
    };
    for (const auto& c : cases) {
        const calc::Slenderness s = calc::slenderness(c.lx, c.ly, c.ix, c.iy);
        EXPECT_DOUBLE_EQ(s.x, c.x);
        EXPECT_DOUBLE_EQ(s.y, c.y);
        EXPECT_DOUBLE_EQ(s.max, c.max);
    }
}

TEST(Formulas, PairAndCrossRadius) {
    // With t = 0 the pair radius is √(I/A + z0²); a gusset of 10 mm moves each
    // centroid 0.5 cm further out.
    EXPECT_NEAR(calc::pairRadius(6.63, 1.26, 3.48, 0), std::sqrt(6.63 / 3.48 + 1.26 * 1.26), 1e-12);
    EXPECT_NEAR(calc::pairRadius(6.63, 1.26, 3.48, 10), std::sqrt(6.63 / 3.48 + 1.76 * 1.76),
                1e-12);
    // Crossed angles: each centroid (z0 + t/2) from the centre along both
    // axes, so d = √2·(z0 + t/20) cm and i² = d² + Iy0/A.
    const struct {
        double A, z0, Iy0, t;
    } cross[] = {{3.48, 1.26, 2.76, 0}, {3.48, 1.26, 2.76, 8}, {19.2, 2.75, 94.3, 12}};
    for (const auto& c : cross) {
        const double d = std::sqrt(2.0) * (c.z0 + c.t / 20);
        EXPECT_NEAR(calc::crossRadius(c.A, c.z0, c.Iy0, c.t), std::sqrt(d * d + c.Iy0 / c.A), 1e-5)
            << c.t;
    }
}

TEST(Formulas, SmallFormulas) {
    const calc::Lengths l = calc::effectiveLengths(2850, 1, 0.8);
    EXPECT_DOUBLE_EQ(l.x, 2850);
    EXPECT_DOUBLE_EQ(l.y, 2280);
    const calc::Radii r = calc::requiredRadii(3000, 6000, 100);
    EXPECT_DOUBLE_EQ(r.x, 3);
    EXPECT_DOUBLE_EQ(r.y, 6);
    EXPECT_NEAR(calc::memberMass(8.19, 2000), 16.38, 1e-12);
    EXPECT_NEAR(calc::requiredAreaTension(250, 230, 1, 0.95), 2500 / 218.5, 1e-12);
    EXPECT_NEAR(calc::tensionStress(250, 10, 0.95), 237.5, 1e-12);
    EXPECT_NEAR(calc::stabilityStress(250, 10, 0.95, 0.5), 475, 1e-12);
    EXPECT_EQ(calc::DelProbel(QStringLiteral("  500.0 ")), QStringLiteral("500.0"));
}

// φ at the assumed slenderness, by the code: SNiP φ(60, 240) = 0.8049, SP
// curve c 0.7359 (the worked values of PhiTest). At λ = 0 SNiP gives no φ and
// the held one is used.
TEST(Formulas, RequiredAreaInCompressionUsesTheAssumedSlenderness) {
    const struct {
        int code, curve;
        double lambda, heldFi, fi;
    } cases[] = {{0, 0, 60, 0.1, 0.8049}, {1, 3, 60, 0.1, 0.7359}, {0, 0, 0, 0.25, 0.25}};
    for (const auto& c : cases) {
        const calc::RequiredArea a = calc::requiredAreaCompression(c.code, c.curve, 250, 240, 1, 1,
                                                                   c.lambda, 206000, c.heldFi);
        EXPECT_NEAR(a.fi, c.fi, 0.00005) << c.code << " " << c.lambda;
        EXPECT_NEAR(a.area, 2500 / (a.fi * 240), 1e-9);
        EXPECT_EQ(a.phi.value.has_value(), c.lambda > 0);
    }
}

// ---- The traced routines and the checks on a design state ---------------------

// Atr_Sgat returns the area with φ and λ̄ at the assumed slenderness.
TEST(Formulas, RequiredAreaInCompressionReturnsFi) {
    calc::RequiredArea a = calc::Atr_Sgat(0, 0, 250, 240, 1, 1, 60, 206000, 0);
    EXPECT_NEAR(a.fi, 0.8049, 0.00005);
    EXPECT_NEAR(a.area, 2500 / (a.fi * 240), 1e-9);
    EXPECT_NEAR(a.phi.lambdaBar, 60 * std::sqrt(240 / 206000.0), 1e-12);
    a = calc::Atr_Sgat(1, 3, 250, 240, 1, 1, 60, 206000, 0);
    EXPECT_NEAR(a.fi, 0.7359, 0.00005);
}

// The check after a row is taken, in compression, stored into a design state
// as the selection's check leaves it: λ, φ, σ, α and λu by the rule.
TEST(Formulas, StabilityCheckFillsTheCheckFields) {
    core::DesignState ds;
    ds.effectiveLengthX = ds.effectiveLengthY = 2400;
    ds.ix = 3.0;
    ds.iy = 4.0; // λx = 80, λy = 60
    ds.ry = 240;
    ds.forceKn = 250;
    ds.gammaN = 1;
    ds.gammaC = 1;
    ds.area = 20;
    ds.limitRule = 1;
    const calc::StressCheck check = calc::stressCheck(calc::sectionCheckInput(ds, false));
    calc::storeStressCheck(ds, check, false);
    EXPECT_DOUBLE_EQ(ds.lambdaMax, 80);
    const double fi = calc::Fi_SNiP(240, 80, 206000).value_or(-1);
    EXPECT_DOUBLE_EQ(ds.phi, fi);
    EXPECT_DOUBLE_EQ(ds.sigma, 2500 / (20 * fi));
    const double alpha = 2500 / (240 * fi * 20);
    EXPECT_NEAR(ds.alpha, alpha, 1e-12);
    EXPECT_NEAR(ds.lambdaLimit, 180 - 60 * alpha, 1e-9);
}

} // namespace
