// A catalogue row, as the grid shows it, turned into a section record and into
// the section of the design state; the automatic-mode verdicts; Ry by rolled
// thickness.
#include "catalogue/RowEvaluation.h"
#include "catalogue/SteelThickness.h"
#include "core/DesignState.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

// Wraps a grid row as the cell reader that sectionOfRow and evaluateRow take. An index past the
// end reads as an empty QString, so a short row reads as blank cells and never goes out of range.
// The lambda captures the list by value, so the reader stays valid after the argument is gone.
catalogue::RowCells cellsOf(const QStringList& row) {
    return [row](int c) { return c < row.size() ? row[c] : QString(); };
}

// ---- A row into a section record -----------------------------------------------

struct RowCase {
    const char* what;
    catalogue::CatalogueFamily family;
    QStringList cells;
    // The section type, whether the row comes from the full equal-angle list, and the held ix and
    // iy. The cases with 7 and 8 show the held radii come back unchanged when the family gives no
    // radii for that type.
    catalogue::RowReading reading;
    // expected
    const char* name;
    // Only area is compared with EXPECT_DOUBLE_EQ. For a pair it is doubled (3.48 × 2 = 6.96) and
    // may carry rounding, while the radii, thickness and mass are expected exactly as printed in
    // the cells.
    double area, ix, iy, tst, massM;
};

// Gives gtest the case's label for failure messages, instead of a byte dump of the struct.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.what;
}

class SectionOfRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(SectionOfRow, ReadsTheCellsAsShown) {
    const RowCase& c = GetParam();
    const catalogue::RowSection r = catalogue::sectionOfRow(c.family, cellsOf(c.cells), c.reading);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.section.name, QString::fromUtf8(c.name));
    EXPECT_DOUBLE_EQ(r.section.area, c.area);
    EXPECT_EQ(r.section.ix, c.ix);
    EXPECT_EQ(r.section.iy, c.iy);
    EXPECT_EQ(r.section.tst, c.tst);
    EXPECT_EQ(r.section.massM, c.massM);
    // The designation read on its own must match the name in the record, including the pipe's
    // leading spaces ("  1020 x 9").
    EXPECT_EQ(catalogue::rowDesignation(c.family, cellsOf(c.cells)), QString::fromUtf8(c.name));
}

// 45 x 4: b t R1 A z0 ix ix0 iy0 mass | pair radius written by the gusset step
const QStringList kEqual = {"45",   "4",    "5",    "3.48", "1.26",
                            "1.38", "1.74", "0.89", "2.73", "2.246"};
// An unequal angle 63 x 40 x 4. The cases expect area 8.08 = 2 × 4.04 and mass 3.17 per angle.
// With short legs together, ix is 1.12 and iy 1.95; with long legs together, ix is 2.01 with the
// same iy.
const QStringList kUnequal = {"63",   "40",   "4",    "7",    "4.04", "3.17",
                              "2.03", "0.91", "2.01", "1.12", "0.86", "1.95"};
// The thickness 3 is cut from the designation. RectHollowA takes ix 2.16 and iy 1.56, and
// RectHollowB swaps them.
const QStringList kRect = {"60x40x3", "5.41", "25.2", "2.16", "13.2", "1.56", "4.25"};

// Builds a tee row whose web and flange thicknesses sit in cells 3 and 4. The cases vary only
// these two, so the expected tst is their maximum (8.5, 9, or 7 when equal).
QStringList tee(const char* web, const char* flange) {
    return {"10БT1", "50", "55", web, flange, "7", "6.49", "1.3", "1.5", "1.2", "5.1"};
}

// Each equal-angle pair expects area 2 × 3.48 = 6.96 but keeps the mass of one angle (2.73 kg/m).
// On a gusset the radii are cell 5 (1.38) and the pair radius in cell 9 (2.246). Crossed, they are
// cells 6 and 7 (1.74, 0.89).
const RowCase kRowCases[] = {
    // A pair: both angles' area, the pair radius as shown (three decimals).
    {"equal angles on a gusset",
     catalogue::CatalogueFamily::EqualAngles,
     kEqual,
     {core::SectionType::EqualAnglesT, false, 0, 0},
     "45 x 4",
     6.96,
     1.38,
     2.246,
     4,
     2.73},
    // The chooser wrote the cross radius into column 7.
    {"equal angles crossed",
     catalogue::CatalogueFamily::EqualAngles,
     kEqual,
     {core::SectionType::EqualAnglesCross, false, 0, 0},
     "45 x 4",
     6.96,
     1.74,
     0.89,
     4,
     2.73},
    {"full equal-angle list, any type",
     catalogue::CatalogueFamily::EqualAngles,
     kEqual,
     {core::SectionType::Pipe, true, 0, 0},
     "45 x 4",
     6.96,
     1.38,
     2.246,
     4,
     2.73},
    // A family that gives no radii for the section type keeps the held ones.
    {"equal angles for another type",
     catalogue::CatalogueFamily::EqualAngles,
     kEqual,
     {core::SectionType::Pipe, false, 7, 8},
     "45 x 4",
     6.96,
     7,
     8,
     4,
     2.73},
    {"unequal angles, short legs",
     catalogue::CatalogueFamily::UnequalAngles,
     kUnequal,
     {core::SectionType::UnequalAnglesShortLegs, false, 0, 0},
     "63 x 40 x 4",
     8.08,
     1.12,
     1.95,
     4,
     3.17},
    {"unequal angles, long legs",
     catalogue::CatalogueFamily::UnequalAngles,
     kUnequal,
     {core::SectionType::UnequalAnglesLongLegs, false, 0, 0},
     "63 x 40 x 4",
     8.08,
     2.01,
     1.95,
     4,
     3.17},
    {"unequal angles for another type",
     catalogue::CatalogueFamily::UnequalAngles,
     kUnequal,
     {core::SectionType::Tee, false, 7, 8},
     "63 x 40 x 4",
     8.08,
     7,
     8,
     4,
     3.17},
    // The rolled thickness of a tee is the thicker of flange and web.
    {"tee, flange thicker",
     catalogue::CatalogueFamily::Tees,
     tee("5.6", "8.5"),
     {core::SectionType::Tee, false, 0, 0},
     "10БT1",
     6.49,
     1.5,
     1.2,
     8.5,
     5.1},
    {"tee, web thicker",
     catalogue::CatalogueFamily::Tees,
     tee("9", "8"),
     {core::SectionType::Tee, false, 0, 0},
     "10БT1",
     6.49,
     1.5,
     1.2,
     9,
     5.1},
    {"tee, equal",
     catalogue::CatalogueFamily::Tees,
     tee("7", "7"),
     {core::SectionType::Tee, false, 0, 0},
     "10БT1",
     6.49,
     1.5,
     1.2,
     7,
     5.1},
    // Pipes: "  D x t", one radius for both axes.
    {"pipe",
     catalogue::CatalogueFamily::Pipes,
     {"1020", "9", "285.84", "363608", "7129", "35.66", "224.4"},
     {core::SectionType::Pipe, false, 0, 0},
     "  1020 x 9",
     285.84,
     35.66,
     35.66,
     9,
     224.4},
    // Hollow sections: the thickness from the designation.
    {"square hollow",
     catalogue::CatalogueFamily::SquareHollow,
     {"40x40x2.5", "3.59", "8.22", "4.11", "1.51", "2.82"},
     {core::SectionType::SquareHollow, false, 0, 0},
     "40x40x2.5",
     3.59,
     1.51,
     1.51,
     2.5,
     2.82},
    {"rectangular hollow",
     catalogue::CatalogueFamily::RectHollow,
     kRect,
     {core::SectionType::RectHollowA, false, 0, 0},
     "60x40x3",
     5.41,
     2.16,
     1.56,
     3,
     4.25},
    {"rectangular hollow turned",
     catalogue::CatalogueFamily::RectHollow,
     kRect,
     {core::SectionType::RectHollowB, false, 0, 0},
     "60x40x3",
     5.41,
     1.56,
     2.16,
     3,
     4.25},
};

// The first argument names the instantiation, so each case shows as
// Rows/SectionOfRow.ReadsTheCellsAsShown/N.
INSTANTIATE_TEST_SUITE_P(Rows, SectionOfRow, ::testing::ValuesIn(kRowCases));

// Each bad row must fail with a message naming the cause. The angle cases expect a text about the
// gusset ("фасонки"), whether the pair radius is empty or not a number. Other failures name the
// column, 1-based in the messages ("столбце 3" for the empty area cell, "столбце 1" for a
// designation with no thickness).
TEST(SectionOfRow, ACellThatIsNoNumberSaysWhy) {
    const struct {
        const char* what;
        catalogue::CatalogueFamily family;
        QStringList cells;
        core::SectionType sectionType;
        const char* says;
    } cases[] = {
        {"no pair radius yet",
         catalogue::CatalogueFamily::EqualAngles,
         {"45", "4", "5", "3.48", "1.26", "1.38", "1.74", "0.89", "2.73", ""},
         core::SectionType::EqualAnglesT,
         "фасонки"},
        {"pair radius not a number",
         catalogue::CatalogueFamily::EqualAngles,
         {"45", "4", "5", "3.48", "1.26", "1.38", "1.74", "0.89", "2.73", "abc"},
         core::SectionType::EqualAnglesT,
         "фасонки"},
        {"unequal pair missing",
         catalogue::CatalogueFamily::UnequalAngles,
         {"63", "40", "4", "7", "4.04", "3.17", "2.03", "0.91", "2.01", "1.12", "0.86", ""},
         core::SectionType::UnequalAnglesShortLegs,
         "фасонки"},
        {"area missing",
         catalogue::CatalogueFamily::Pipes,
         {"1020", "9", "", "363608", "7129", "35.66", "224.4"},
         core::SectionType::Pipe,
         "столбце 3"},
        {"designation without thickness",
         catalogue::CatalogueFamily::SquareHollow,
         {"x", "3.59", "8.22", "4.11", "1.51", "2.82"},
         core::SectionType::SquareHollow,
         "столбце 1"},
    };
    // Every case reads with held radii 0, so a failure cannot come from those radii.
    for (const auto& c : cases) {
        const catalogue::RowSection r =
            catalogue::sectionOfRow(c.family, cellsOf(c.cells), {c.sectionType, false, 0, 0});
        EXPECT_FALSE(r.ok) << c.what;
        // Only a substring is checked, so the rest of the message may change without breaking the
        // test.
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.says)))
            << c.what << ": " << r.error.toStdString();
    }
}

// ---- evaluateRow on the design state ----------------------------------------------

class RowEvaluationTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for every test, so each test starts from the default design
    // state.
    core::DesignState ds; // the member of each test, from the defaults
};

// evaluateRow writes the row into the design state. The steps below reuse the same ds, so each
// call sees what the previous one left.
TEST_F(RowEvaluationTest, EqualAnglePairFromTheAbridgedList) {
    ds.sectionType = core::SectionType::EqualAnglesT;
    ds.lengthMm = 6000;
    ASSERT_TRUE(
        catalogue::evaluateRow(ds, catalogue::CatalogueFamily::EqualAngles, cellsOf(kEqual)).ok);
    EXPECT_DOUBLE_EQ(ds.area, 6.96);
    EXPECT_EQ(ds.sectionName.str(), QStringLiteral("45 x 4"));
    EXPECT_EQ(ds.rolledThickness, 4);
    EXPECT_EQ(ds.ix, 1.38);
    EXPECT_EQ(ds.iy, 2.246); // as shown, three decimals
    EXPECT_EQ(ds.massPerMetre, 2.73);
    // The mass counts both angles over the member length: 2 × 2.73 kg/m × 6 m = 32.76 kg.
    EXPECT_NEAR(ds.mass, 32.76, 1e-12); // both angles: 2 × 2.73 kg/m × 6 m
    EXPECT_TRUE(ds.sectionTaken);

    ds.sectionType =
        core::SectionType::EqualAnglesCross; // the chooser wrote the cross radius into column 7
    ASSERT_TRUE(
        catalogue::evaluateRow(ds, catalogue::CatalogueFamily::EqualAngles, cellsOf(kEqual)).ok);
    EXPECT_EQ(ds.ix, 1.74);
    EXPECT_EQ(ds.iy, 0.89);

    // EqualAngles with the full-list flag off gives no radii for Pipe. The radii left by the
    // crossed call (1.74, 0.89) therefore survive, which is what the held-radius rule requires.
    ds.sectionType = core::SectionType::Pipe; // not a pair: the radii stay
    ASSERT_TRUE(
        catalogue::evaluateRow(ds, catalogue::CatalogueFamily::EqualAngles, cellsOf(kEqual)).ok);
    EXPECT_EQ(ds.ix, 1.74);
    EXPECT_EQ(ds.iy, 0.89);
}

// A failed evaluation must write nothing. The preset area and name stay, and sectionTaken keeps
// its default false.
TEST_F(RowEvaluationTest, MissingPairRadiusLeavesTheStateAndSaysWhy) {
    ds.sectionType = core::SectionType::EqualAnglesT;
    ds.area = 11.1;
    ds.sectionName = QStringLiteral("before");
    // Both a blank pair radius and a non-numeric one go through the same failure path.
    for (const QString& pair : {QString(), QStringLiteral("abc")}) {
        const QStringList row = {"45",   "4",    "5",    "3.48", "1.26",
                                 "1.38", "1.74", "0.89", "2.73", pair};
        const catalogue::EvaluationResult r =
            catalogue::evaluateRow(ds, catalogue::CatalogueFamily::EqualAngles, cellsOf(row));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QStringLiteral("фасонки")));
        EXPECT_EQ(ds.area, 11.1);
        EXPECT_EQ(ds.sectionName.str(), QStringLiteral("before"));
        EXPECT_FALSE(ds.sectionTaken);
    }
}

// The thickness is what is left after cutting twice at the first 'x': "40x40x2.5" gives 40x2.5,
// then 2.5. For "40x40" the second cut finds nothing, yet ok stays true; only its flag is checked
// here, not the value. A bare "x" leaves no number, so ok becomes false.
TEST(ThicknessFromDesignation, TwiceUpToTheFirstX) {
    EXPECT_EQ(catalogue::thicknessFromDesignation(QStringLiteral("40x40x2.5")), 2.5);
    EXPECT_EQ(catalogue::thicknessFromDesignation(QStringLiteral("300x200x12")), 12);
    bool ok = true;
    catalogue::thicknessFromDesignation(QStringLiteral("40x40"),
                                        &ok); // "40" after one cut, then nothing to cut
    EXPECT_TRUE(ok);
    catalogue::thicknessFromDesignation(QStringLiteral("x"), &ok);
    EXPECT_FALSE(ok);
}

// The status bar's verdicts: Δ of the stress against Ry·γc and of λmax
// against λu (the program's quirk: λmax·γc), each with its side.
TEST(SectionVerdicts, SideAndDeviation) {
    // Worked cases. Stress: (253 − 230) / 230 = 10 % over. With γc 0.95, Ry·γc = 218.5 and (218.5
    // − 207.575) / 218.5 = 5 % under. Slenderness divides by λmax·γc: (120 − 100) / 120 = 16.67 %,
    // and (150 − 95) / 95 = 57.89 %. Equality falls on the under side, and the strings keep their
    // double spaces before one-digit percentages.
    const struct {
        double Ry, gammaC, sigma, landaMax, landaU;
        const char* stress;
        const char* slenderness;
    } cases[] = {
        // Equality is the favourable case.
        {230, 1, 230, 120, 120, "Недонаряжение  0.00%", "Недонапряжение по гибкости  0.00%"},
        // σ 253 over 230: 10 %; λ 120 over 100: 20/120 = 16.67 %.
        {230, 1, 253, 120, 100, "Перенапряжение 10.00%", "Перенапряжение по гибкости 16.67%"},
        // γc 0.95: Ry·γc 218.5, σ 207.575 is 5 % under; λ 100·0.95 = 95 against 150.
        {230, 0.95, 207.575, 100, 150, "Недонаряжение  5.00%", "Недонапряжение по гибкости 57.89%"},
    };
    for (const auto& c : cases) {
        const catalogue::Verdicts v =
            catalogue::sectionVerdicts(c.Ry, c.gammaC, c.sigma, c.landaMax, c.landaU);
        EXPECT_EQ(v.stress, QString::fromUtf8(c.stress));
        EXPECT_EQ(v.slenderness, QString::fromUtf8(c.slenderness));
    }
}

// Both verdict tests share a member with λ = 3000 mm / 2.5 cm = 120 about each axis and unit γc
// and γn. Each test then sets its own area, force and limit.
class VerdictTest : public RowEvaluationTest {
protected:
    void SetUp() override {
        ds.ry = 230;
        ds.gammaC = 1;
        ds.gammaN = 1;
        ds.effectiveLengthX = ds.effectiveLengthY = 3000;
        ds.ix = ds.iy = 2.5; // λ = 120
        ds.lambdaLimit = 150;
        ds.limitRule = core::LandaTension;
    }
};

// After the check, deviation holds the slenderness percentage, not the stress one: (120 − 100) /
// 120 × 100. Without stability, σ is just N/A: 253 kN over 10 cm² gives 253 MPa.
TEST_F(VerdictTest, TensionLeavesTheSlendernessPercentageInDelta) {
    ds.area = 10;
    ds.forceKn = 253;     // σ = 253 → 10 % over
    ds.lambdaLimit = 100; // λ 120 over 100
    const catalogue::Verdicts v = catalogue::checkCurrentSection(ds, true);
    EXPECT_EQ(v.stress, QStringLiteral("Перенапряжение 10.00%"));
    EXPECT_EQ(v.slenderness, QStringLiteral("Перенапряжение по гибкости 16.67%"));
    EXPECT_NEAR(ds.deviation, (120.0 - 100) / 120 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(ds.sigma, 253);
    EXPECT_DOUBLE_EQ(ds.lambdaMax, 120);
}

// The Landa120 rule overwrites lambdaLimit (150 from SetUp) with 120, so λ = 120 gives 0 %. σ =
// 180 kN × 10 / (20 cm² × φ) ≈ 90 / 0.433 ≈ 207.9 MPa. That is below Ry 230, hence the
// under-stress prefix.
TEST_F(VerdictTest, CompressionUsesStabilityAndTheLimitRule) {
    ds.area = 20;
    ds.forceKn = 180;
    ds.limitRule = core::Landa120;
    const catalogue::Verdicts v = catalogue::checkCurrentSection(ds, false);
    EXPECT_NEAR(ds.phi, 0.4330, 0.00005); // SNiP, λ 120, Ry 230
    EXPECT_NEAR(ds.sigma, 1800 / (20 * ds.phi), 1e-9);
    EXPECT_EQ(ds.lambdaLimit, 120);
    EXPECT_TRUE(v.stress.startsWith(QStringLiteral("Недонаряжение ")));
    EXPECT_EQ(v.slenderness, QStringLiteral("Недонапряжение по гибкости  0.00%"));
}

// The radius is printed with three decimals and then truncated to seven characters, not rounded.
// 12345.679 becomes "12345.6", while "123.457" already fits. The prefix and the " см" suffix are
// outside the cut.
TEST(RequiredRadiusText, ThreeDecimalsCutToSeven) {
    EXPECT_EQ(catalogue::requiredRadiusText(QStringLiteral("ix, тр = "), 3000 / 900.0),
              QStringLiteral("ix, тр = 3.333 см"));
    EXPECT_EQ(catalogue::requiredRadiusText(QStringLiteral("ix, тр = "), 6000 / 4000.0),
              QStringLiteral("ix, тр = 1.500 см"));
    EXPECT_EQ(catalogue::requiredRadiusText(QStringLiteral("iy, тр = "), 123.45678),
              QStringLiteral("iy, тр = 123.457 см"));
    EXPECT_EQ(catalogue::requiredRadiusText(QStringLiteral("iy, тр = "), 12345.6789),
              QStringLiteral("iy, тр = 12345.6 см"));
}

// An expected Ry of 0 means rangeOf returned a negative index: the thickness lies outside every
// range of the grade. The boundaries show each range includes its upper end: 20 is in C235's first
// range and 20.01 in its second.
TEST(SteelThickness, RangesByGrade) {
    const struct {
        const char* steel;
        double t;
        double Ry; // 0: outside the grade
    } cases[] = {
        {"C235", 2, 230},  {"C235", 20, 230},  {"C235", 20.01, 220}, {"C235", 40, 220},
        {"C235", 41, 0},   {"C235", 1.5, 0},   {"C255", 3, 0},       {"C255", 4, 250},
        {"C255", 10, 250}, {"C255", 15, 240},  {"C255", 40, 230},    {"C345", 3, 335},
        {"C375", 10, 365}, {"C375", 20, 345},  {"C375", 25, 325},    {"C275", 12, 270},
        {"C275", 22, 0},   {"C345K", 10, 335}, {"C345K", 12, 0},     {"20", 36, 225},
        {"20", 3, 0},      {"16Г2АФ", 8, 400}, {"16Г2АФ", 10, 0},    {"C285", 12, 270},
    };
    for (const auto& c : cases) {
        const calc::SteelThicknessRule* rule = calc::steelThicknessRule(QString::fromUtf8(c.steel));
        ASSERT_NE(rule, nullptr) << c.steel;
        const int i = rule->rangeOf(c.t);
        EXPECT_EQ(i < 0 ? 0.0 : rule->ranges[std::size_t(i)].Ry, c.Ry) << c.steel << " " << c.t;
    }
    EXPECT_EQ(calc::steelThicknessRule(QString()), nullptr);
    // Grade names match only with the Latin C, so the same name typed with Cyrillic С finds no
    // rule.
    EXPECT_EQ(calc::steelThicknessRule(QStringLiteral("С235")), nullptr); // Cyrillic С: no match
}

// Each message is pinned character for character, including the doubled spaces and the two-decimal
// thickness. The third wrongRangeText call shows that some arguments yield the bare message with
// no tmax comparison.
TEST(SteelThickness, MessageTexts) {
    EXPECT_EQ(catalogue::wrongRangeText(2, 20, 20),
              QStringLiteral("Ry выбрано неверно! tmax = 20.00 мм <=  20 мм."));
    EXPECT_EQ(catalogue::wrongRangeText(1, 20, 25),
              QStringLiteral("Ry выбрано неверно! tmax = 25.00 мм >  20 мм."));
    EXPECT_EQ(catalogue::wrongRangeText(3, 10, 5), QStringLiteral("Ry выбрано неверно!"));
    EXPECT_EQ(catalogue::thicknessBelowMinText(3, 4, QStringLiteral("C255")),
              QStringLiteral("Максимальная толщина выбранного Вами проката t=3.00 мм меньше "
                             "минимальной толщины ( 4 мм) для проката из стали C255. Измените "
                             "толщину проката или класс стали."));
    EXPECT_EQ(catalogue::thicknessAboveMaxText(22, 20, QStringLiteral("C275")),
              QStringLiteral("Максимальная толщина выбранного Вами проката t=22.00 мм больше "
                             "максимальной толщины (20 мм) для проката из стали C275. Измените "
                             "толщину проката или класс стали."));
    EXPECT_EQ(catalogue::thicknessOutOfGradeText(QStringLiteral("C275")),
              QStringLiteral("Толщина проката выходит за рамки толщины для стали C275. Измените "
                             "сталь, тип сечения или толщину проката."));
    EXPECT_EQ(catalogue::thicknessLineText(8.5),
              QStringLiteral("Максимальная толщина проката t = 8.50 мм"));
}

// Range 0 reads "от" (from) and later ranges "св." (above), each with the spacing stored in the
// rules. The loop checks that the number of rules with a non-empty tab caption equals
// kSteelGradesWithTab.
TEST(SteelThickness, RadioCaptionsAsStored) {
    const calc::SteelThicknessRule* c235 = calc::steelThicknessRule(QStringLiteral("C235"));
    EXPECT_EQ(catalogue::rangeCaption(*c235, 0),
              QStringLiteral("t от  2    до 20  - Ry = 230 МПа"));
    EXPECT_EQ(catalogue::rangeCaption(*c235, 1), QStringLiteral("t св. 20  до 40  - Ry = 220 МПа"));
    const calc::SteelThicknessRule* c255 = calc::steelThicknessRule(QStringLiteral("C255"));
    EXPECT_EQ(catalogue::rangeCaption(*c255, 0),
              QStringLiteral("t от  4    до 10  - Ry = 250 МПа"));
    EXPECT_EQ(catalogue::rangeCaption(*c255, 1), QStringLiteral("t св. 10  до 20  - Ry = 240 МПа"));
    int withTab = 0;
    for (const calc::SteelThicknessRule& r : calc::steelThicknessRules())
        withTab += r.tabCaption.isEmpty() ? 0 : 1;
    EXPECT_EQ(withTab, calc::kSteelGradesWithTab);
}

} // namespace
