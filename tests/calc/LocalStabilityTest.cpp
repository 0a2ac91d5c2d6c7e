// Local stability of a section's elements and the filler plates of angle
// pairs, input → output. The expected values are the check figures of the
// reference on local stability (SP 16.13330.2017, C245 at Ry 240) and values
// worked by hand from the catalogue sizes, as noted at each case:
// √(Ry/E) = √(240/206000) = 0.0341328, √(315/206000) = 0.0391041.
#include "calc/LocalStability.h"
#include "calc/Phi.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using calc::LocalElement;

struct LocalCase {
    const char* what;
    calc::SectionShape shape;
    int code;
    double Ry, lambdaBar;
    LocalElement governing;
    double value, limit; // of the governing element
    bool passes;
    int elements;
    const char* clause; // of the governing element
};

void PrintTo(const LocalCase& c, std::ostream* os) {
    *os << c.what;
}

class LocalStabilityCases : public ::testing::TestWithParam<LocalCase> {};

TEST_P(LocalStabilityCases, GoverningElementValueLimitAndClause) {
    const LocalCase& c = GetParam();
    calc::LocalStabilityInput in;
    in.code = c.code;
    in.Ry = c.Ry;
    in.lambdaBar = c.lambdaBar;
    in.N = 100;
    in.area = 9.4;
    const auto r = calc::localStability(c.shape, in);
    ASSERT_TRUE(r.has_value());
    const calc::LocalElementCheck& g = r->governingCheck();
    EXPECT_EQ(g.element, c.governing);
    EXPECT_NEAR(g.value, c.value, 5e-4);
    EXPECT_NEAR(g.limit, c.limit, 5e-4);
    // A pipe that needs no check has ratio 0.
    EXPECT_NEAR(g.ratio(), c.governing == LocalElement::None ? 0 : c.value / c.limit, 1e-3);
    EXPECT_EQ(r->passes(), c.passes);
    EXPECT_EQ(r->count, c.elements);
    EXPECT_STREQ(g.clause->where, c.clause);
    EXPECT_STREQ(g.clause->document,
                 c.code == calc::CodeSp16 ? "СП 16.13330.2017" : "СП 53-102-2004");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, LocalStabilityCases, ::testing::Values(
    // Equal angles, b_ef = b − t − R1, limit 0.40 + 0.07·0.8 = 0.456 (reference figures).
    LocalCase{"angle 50x3: 41.5/3 = 13.833 -> 0.472 > 0.456", calc::AngleShape{50, 50, 3, 5.5},
              calc::CodeSp16, 240, 0.8, LocalElement::Leg, 0.47217, 0.456, false, 1,
              "п. 7.3.8, табл. 10, ф. (39)"},
    LocalCase{"angle 160x10: 134/10 = 13.4 -> 0.457 > 0.456", calc::AngleShape{160, 160, 10, 16},
              calc::CodeSp16, 240, 0.8, LocalElement::Leg, 0.45738, 0.456, false, 1,
              "п. 7.3.8, табл. 10, ф. (39)"},
    LocalCase{"angle 100x8: 80/8 = 10 -> 0.341; λ̄ below 0.8 held at 0.8",
              calc::AngleShape{100, 100, 8, 12}, calc::CodeSp16, 240, 0.3, LocalElement::Leg,
              0.34133, 0.456, true, 1, "п. 7.3.8, табл. 10, ф. (39)"},
    // SNiP, C345 at Ry 315: 13.4·0.0391041 = 0.52399 ≤ 0.40 + 0.07·2 = 0.54; SP 53 cited.
    LocalCase{"angle 160x10 under SNiP, Ry 315, λ̄ 2", calc::AngleShape{160, 160, 10, 16},
              calc::CodeSnip, 315, 2.0, LocalElement::Leg, 0.52399, 0.54, true, 1,
              "п. 8.3.7, табл. 9, ф. (33)"},
    // λ̄ above 4 held at 4: 0.40 + 0.28 = 0.68.
    LocalCase{"angle 50x3 under SP 53, λ̄ 5 held at 4", calc::AngleShape{50, 50, 3, 5.5},
              calc::CodeSp, 240, 5.0, LocalElement::Leg, 0.47217, 0.68, true, 1,
              "п. 8.3.7, табл. 9, ф. (33)"},
    // Unequal 250x160x12, R1 18: long leg 220/12 = 18.333 -> 0.626 (governs), short 130/12 -> 0.370;
    // both legs by 0.456.
    LocalCase{"unequal angle 250x160x12: the long leg governs",
              calc::AngleShape{250, 160, 12, 18}, calc::CodeSp16, 240, 0.8, LocalElement::Leg,
              0.62577, 0.456, false, 2, "п. 7.3.8, табл. 10, ф. (39)"},
    // Tee 27.5БT1: h_ef = 271.5 − 13.5 − 24 = 234; 234/9.5 -> 0.841; b/h_ef = 0.94 held at 1, so
    // the limit is (0.40 + 0.07·λ̄)·1.25: 0.570 at λ̄ 0.8, 0.694 at λ̄ 2.22.
    LocalCase{"tee 27.5БT1 stem at λ̄ 0.8", calc::TeeShape{271.5, 220, 9.5, 13.5, 24},
              calc::CodeSp16, 240, 0.8, LocalElement::Stem, 0.84074, 0.57, false, 2,
              "п. 7.3.2, табл. 9, ф. (29)"},
    LocalCase{"tee 27.5БT1 stem at λ̄ 2.22", calc::TeeShape{271.5, 220, 9.5, 13.5, 24},
              calc::CodeSp16, 240, 2.22, LocalElement::Stem, 0.84074, 0.69425, false, 2,
              "п. 7.3.2, табл. 9, ф. (29)"},
    // 11.5БT1: h_ef = 115 − 9 − 12 = 94; 94/5.6 -> 0.573; b/h_ef = 1.170 inside [1, 2]:
    // 0.456·(1 + 0.25·√0.830) = 0.5598.
    LocalCase{"tee 11.5БT1 stem, proportion inside [1, 2]", calc::TeeShape{115, 110, 5.6, 9, 12},
              calc::CodeSp, 240, 0.8, LocalElement::Stem, 0.57294, 0.55985, false, 2,
              "п. 8.3.2, табл. 8, ф. (29)"},
    // 20KT1: b/h_ef = 400/158 = 2.53 held at 2: stem limit 0.456; stem 158/11 -> 0.49027;
    // flange (400 − 11)/2 − 22 = 172.5, /16.5 -> 0.35684 against 0.36 + 0.08 = 0.44.
    LocalCase{"tee 20KT1, proportion above 2 held at 2", calc::TeeShape{196.5, 400, 11, 16.5, 22},
              calc::CodeSp16, 240, 0.8, LocalElement::Stem, 0.49027, 0.456, false, 2,
              "п. 7.3.2, табл. 9, ф. (29)"},
    // Hollow sections: R_out = 2t (t ≤ 6), 2.5t (≤ 10), 3t above.
    LocalCase{"square 300x300x6: 276/6 -> 1.570 > 1.2", calc::HollowShape{300, 300, 6},
              calc::CodeSp16, 240, 0.9, LocalElement::Wall, 1.57011, 1.2, false, 1,
              "п. 7.3.2, 7.3.9, табл. 9, ф. (25)"},
    LocalCase{"square 120x120x3 at λ̄ exactly 1: 1.229 > 1.2", calc::HollowShape{120, 120, 3},
              calc::CodeSp16, 240, 1.0, LocalElement::Wall, 1.22878, 1.2, false, 1,
              "п. 7.3.2, 7.3.9, табл. 9, ф. (25)"},
    LocalCase{"square 120x120x3 at λ̄ 1.5: 1.0 + 0.3 = 1.3", calc::HollowShape{120, 120, 3},
              calc::CodeSnip, 240, 1.5, LocalElement::Wall, 1.22878, 1.3, true, 1,
              "п. 8.3.2, 8.3.8, табл. 8, ф. (26)"},
    LocalCase{"rectangle 80x40x2: the h wall 72/2 governs, at most 1.6",
              calc::HollowShape{80, 40, 2}, calc::CodeSp16, 240, 3.5, LocalElement::Wall, 1.22878,
              1.6, true, 2, "п. 7.3.2, 7.3.9, табл. 9, ф. (26)"},
    LocalCase{"square 200x200x8: R_out 20, 160/8 -> 0.683", calc::HollowShape{200, 200, 8},
              calc::CodeSp16, 240, 0.8, LocalElement::Wall, 0.68266, 1.2, true, 1,
              "п. 7.3.2, 7.3.9, табл. 9, ф. (25)"},
    LocalCase{"square 300x300x12: R_out 36, 228/12 -> 0.649", calc::HollowShape{300, 300, 12},
              calc::CodeSp16, 240, 0.8, LocalElement::Wall, 0.64852, 1.2, true, 1,
              "п. 7.3.2, 7.3.9, табл. 9, ф. (25)"},
    // Pipe 168x1.8 at Ry 240: r/t = 83.1/1.8 = 46.167 > π·√(E/Ry)/2 = 46.020, so both checks
    // apply at λ̄ ≥ 0.65: r/t / 92.040 = 0.5016 governs over σ1 = 10·100/9.4 = 106.383 MPa
    // against ψ·Ry = 217.767 (ψ = 0.97 − (0.00025 + 0.95·240/206000)·46.167 = 0.907361),
    // a ratio of 0.4885.
    LocalCase{"pipe 168x1.8 above half the r/t limit: both checks, r/t governs",
              calc::PipeShape{168, 1.8}, calc::CodeSp16, 240, 0.8, LocalElement::PipeRt,
              46.1667, 92.0403, true, 2, "п. 11.2.2, ф. (156)"},
    LocalCase{"pipe 168x1.8 at λ̄ below 0.65: σ1 only", calc::PipeShape{168, 1.8}, calc::CodeSp,
              240, 0.6, LocalElement::PipeStress, 106.383, 217.767, true, 1,
              "п. 12.2.1, ф. (134), (135)"},
    // Pipe 25x2.5: r/t = 4.5, far below both thresholds.
    LocalCase{"pipe 25x2.5 at λ̄ 0.7: r/t only", calc::PipeShape{25, 2.5}, calc::CodeSp16, 240,
              0.7, LocalElement::PipeRt, 4.5, 92.0403, true, 1, "п. 11.2.2, ф. (156)"},
    LocalCase{"pipe 25x2.5 at λ̄ 0.6: no check", calc::PipeShape{25, 2.5}, calc::CodeSp16, 240, 0.6,
              LocalElement::None, 4.5, 46.0201, true, 1, "п. 11.2.2"}));
// clang-format on

TEST(LocalStability, PipeWallLimitMatchesTheReferenceAtRy350) {
    // examples.md: welded 168x1.8 at Ry 350 has ψ·Ry = 309.38 MPa; with γc 0.9 the limit is
    // 0.9 of it, and a σ1 above it fails.
    calc::LocalStabilityInput in;
    in.code = calc::CodeSp16;
    in.Ry = 350;
    in.lambdaBar = 0.8;
    in.gammaC = 0.9;
    in.N = 300;
    in.area = 9.4; // σ1 = 319.15 MPa
    const auto r = calc::localStability(calc::PipeShape{168, 1.8}, in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->governingCheck().element, LocalElement::PipeStress);
    EXPECT_NEAR(r->governingCheck().limit, 0.9 * 309.3796, 1e-3);
    EXPECT_FALSE(r->passes());
}

TEST(LocalStability, NoShapeNoCheckAndEqualityPasses) {
    EXPECT_FALSE(calc::localStability(std::monostate{}, {}).has_value());
    // A leg exactly at its limit passes: b_ef/t·√(Ry/E) = 0.456 with Ry = E·(0.456·t/b_ef)².
    calc::LocalStabilityInput in;
    in.E = 206000;
    in.Ry = 206000 * (0.456 / 10) * (0.456 / 10);
    in.lambdaBar = 0.8;
    const auto r = calc::localStability(calc::AngleShape{100, 100, 8, 12}, in);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->passes());
}

TEST(LocalStability, HollowOuterRadiusSteps) {
    EXPECT_DOUBLE_EQ(calc::hollowOuterRadius(6), 12);
    EXPECT_DOUBLE_EQ(calc::hollowOuterRadius(6.5), 16.25);
    EXPECT_DOUBLE_EQ(calc::hollowOuterRadius(10), 25);
    EXPECT_DOUBLE_EQ(calc::hollowOuterRadius(12), 36);
}

// ---- Filler plates -----------------------------------------------------------------

struct FillerCase {
    const char* what;
    int code;
    bool tension;
    double radius, length;
    int spacing, count;
    const char* clause;
};

void PrintTo(const FillerCase& c, std::ostream* os) {
    *os << c.what;
}

class FillerPlateCases : public ::testing::TestWithParam<FillerCase> {};

TEST_P(FillerPlateCases, SpacingAndCount) {
    const FillerCase& c = GetParam();
    const calc::FillerPlates f = calc::fillerPlates(c.code, c.tension, c.radius, c.length);
    EXPECT_EQ(f.maxSpacing, c.spacing);
    EXPECT_EQ(f.count, c.count);
    EXPECT_STREQ(f.clause->where, c.clause);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, FillerPlateCases, ::testing::Values(
    // Reference: 2 ∟100x8 in a T, i = 3.07: s = 1228 mm; 3000 mm -> ⌈2.44⌉ − 1 = 2 plates.
    FillerCase{"T pair 100x8, compression", calc::CodeSp16, false, 3.07, 3000, 1228, 2, "п. 7.2.6"},
    // Cross of 2 ∟50x5, i = 0.98: 392 mm; 3000/392 = 7.65 -> 7 plates.
    FillerCase{"cross 50x5, compression", calc::CodeSnip, false, 0.98, 3000, 392, 7, "п. 8.2.6"},
    // 400 × 2.30 is 920 exactly (a binary product floors to 919).
    FillerCase{"i 2.30 gives 920, not 919", calc::CodeSp16, false, 2.30, 920, 920, 2, "п. 7.2.6"},
    // Tension 80·i: 2456 mm; 3000 -> 1 plate; no minimum in tension.
    FillerCase{"T pair 100x8, tension", calc::CodeSp, true, 3.07, 3000, 2456, 1, "п. 8.2.6"},
    FillerCase{"tension, short member: no plate", calc::CodeSp16, true, 3.07, 2000, 2456, 0,
               "п. 7.2.6"},
    // A length of exactly two spacings needs one plate; compression asks for two.
    FillerCase{"compression, at least two plates", calc::CodeSp16, false, 3.07, 2456, 1228, 2,
               "п. 7.2.6"},
    FillerCase{"compression, many spans", calc::CodeSp16, false, 0.59, 6000, 236, 25, "п. 7.2.6"}));
// clang-format on

// Every angle row and arrangement of the reference table: 40·i and 80·i in cm with one decimal,
// so s in mm is that value × 10 exactly.
TEST(FillerPlates, EveryReferenceRow) {
    std::ifstream csv(KELVOR_LOCAL_STABILITY_DIR "/filler_plates.csv");
    ASSERT_TRUE(csv.is_open());
    std::string line;
    std::getline(csv, line); // header
    int rows = 0;
    while (std::getline(csv, line)) {
        std::stringstream fields(line);
        std::string family, section, i, s40, s80;
        std::getline(fields, family, ',');
        std::getline(fields, section, ',');
        std::getline(fields, i, ',');
        std::getline(fields, s40, ',');
        std::getline(fields, s80, ',');
        const double radius = std::stod(i);
        const int compression = int(std::lround(std::stod(s40) * 10));
        const int tension = int(std::lround(std::stod(s80) * 10));
        EXPECT_EQ(calc::fillerPlates(calc::CodeSp16, false, radius, 3000).maxSpacing, compression)
            << family << " " << section;
        EXPECT_EQ(calc::fillerPlates(calc::CodeSp16, true, radius, 3000).maxSpacing, tension)
            << family << " " << section;
        ++rows;
    }
    EXPECT_EQ(rows, 318);
}

} // namespace
