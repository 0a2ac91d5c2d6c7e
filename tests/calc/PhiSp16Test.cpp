// φ after SP 16.13330.2017 against the code's printed table Д.1 (read from
// src/calc/data/phi_sp16_2017.csv) and values worked by hand.
#include "calc/PhiSp16.h"
#include "QuotedCsv.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every printed cell of table Д.1 (φ × 1000 for types a, b, c) is φ rounded to three
// decimals — except the one cell the printed table explains otherwise.
TEST(PhiSp16, MatchesPrintedTableD1) {
    const auto rows = readQuotedCsv("phi_sp16_2017.csv");
    ASSERT_FALSE(rows.empty());
    const auto& header = rows.front();
    ASSERT_GE(header.size(), 4u);
    ASSERT_EQ(header[0], "lambda_bar");
    const std::pair<int, const char*> curves[] = {{1, "a"}, {2, "b"}, {3, "c"}};
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(header[std::size_t(k + 1)], curves[k].second);

    // (λ̄, curve) → the value the formula and the cap 7.6/λ̄² both round to: the table prints
    // 392 at λ̄ 4.4 for type b where φ = 7.6/4.4² = 0.39256.
    const std::map<std::pair<std::string, int>, int> explained = {{{"4.4", 2}, 393}};

    int compared = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        ASSERT_GE(row.size(), 4u) << "line " << r + 1;
        const double lambdaBar = std::stod(row[0]);
        for (const auto& [curve, name] : curves) {
            const int printed = std::stoi(row[std::size_t(curve)]);
            const double phi1000 = calc::phiSp16(lambdaBar, curve) * 1000;
            SCOPED_TRACE(testing::Message() << "λ̄ " << row[0] << " type " << name);
            EXPECT_NEAR(phi1000, printed, 1.0);
            const auto it = explained.find({row[0], curve});
            EXPECT_EQ(std::lround(phi1000), it == explained.end() ? printed : it->second);
            ++compared;
        }
    }
    EXPECT_EQ(compared, 43 * 3); // λ̄ 0.4 … 8.0 by 0.2, 8.5 … 10.0 by 0.5
}

// Below λ̄ = 0.6 types a and b take φ = 1 (new in SP 16.13330.2017); type c keeps the formula.
// At 0.6 itself a and b take the formula again (table Д.1: 994 and 986).
TEST(PhiSp16, RuleBelowZeroPointSix) {
    // Type c at λ̄ = 0.5 by hand: δ = 9.87·(1 − 0.04 + 0.14·0.5) + 0.25 = 10.4161;
    // δ² − 39.48·0.25 = 108.49514 − 9.87 = 98.62514, √ = 9.93102;
    // φ = 0.5·(10.4161 − 9.93102)/0.25 = 0.97016.
    const struct {
        double lambdaBar;
        int curve;
        double phi;
        double tolerance;
    } cases[] = {
        {0.5, 1, 1.0, 0.0},      {0.5, 2, 1.0, 0.0},      {0.5, 3, 0.97016, 0.000005},
        {0.5999, 1, 1.0, 0.0},   {0.5999, 2, 1.0, 0.0},   {0.6, 1, 0.994, 0.0005},
        {0.6, 2, 0.986, 0.0005}, {0.4, 3, 0.984, 0.0005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "λ̄ " << c.lambdaBar << " type " << c.curve);
        EXPECT_NEAR(calc::phiSp16(c.lambdaBar, c.curve), c.phi, c.tolerance);
    }
}

// φ never exceeds 1 or 7.6/λ̄²: type c alone gives more than 1 at small λ̄ (by hand at λ̄ 0.1:
// δ = 9.62338, φ = 0.5·(9.62338 − 9.60284)/0.01 = 1.027), and every type exceeds the cap at
// large λ̄. At λ̄ ≤ 0, where the formula is not defined, φ is 1.
TEST(PhiSp16, NeverAboveOneOrTheCap) {
    EXPECT_EQ(calc::phiSp16(0.1, 3), 1.0);
    EXPECT_EQ(calc::phiSp16(0.0, 3), 1.0);
    EXPECT_EQ(calc::phiSp16(-1.0, 3), 1.0);
    EXPECT_EQ(calc::phiSp16(0.0, 1), 1.0);
    for (int curve = 1; curve <= 3; ++curve) {
        for (int i = 1; i <= 1200; ++i) {
            const double lambdaBar = i * 0.01;
            const double phi = calc::phiSp16(lambdaBar, curve);
            ASSERT_GT(phi, 0.0) << "λ̄ " << lambdaBar << " type " << curve;
            ASSERT_LE(phi, 1.0) << "λ̄ " << lambdaBar << " type " << curve;
            ASSERT_LE(phi, 7.6 / (lambdaBar * lambdaBar)) << "λ̄ " << lambdaBar;
        }
    }
}

// The cap applies at every λ̄, not only beyond 3.8, 4.4 and 5.8: type a at λ̄ 3.77 already
// gives 7.6/3.77² = 0.53473 (the formula gives 0.53664 there).
TEST(PhiSp16, CapTakesOverBeforeTheCodesThresholds) {
    EXPECT_NEAR(calc::phiSp16(3.77, 1), 7.6 / (3.77 * 3.77), 1e-12);
}

} // namespace
