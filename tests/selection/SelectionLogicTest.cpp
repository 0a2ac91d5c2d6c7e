// The selection's calculations: cross radii, gusset columns and texts,
// required area, and the questions after a row is taken — the pure forms as
// tables, then the routines on the design state.
#include "selection/SelectionLogic.h"
#include "calc/RodCalc.h"
#include "catalogue/Catalogue.h"
#include "core/DesignState.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The cross radii of the abridged equal-angle list on each gusset thickness:
// three decimals of √(d² + Iy0/A), d = 0.707107·(2·z0 + 0.1·t).
TEST(CrossRadiusTexts, EveryRowOnTheGussetGiven) {
    // The returned column must have exactly one text per row of the abridged equal-angle table,
    // and only the first, middle and last rows are recomputed here.
    const catalogue::Table& t = catalogue::table(catalogue::Id::UgolRavnKor);
    const int A = t.column("A"), z0 = t.column("z0"), Iy0 = t.column("Iy0");
    // The gusset enters d as 0.1·t, so 10 mm adds 1.0 to 2·z0 before the 0.707107 factor; three
    // thicknesses show the column really follows the gusset passed in.
    for (double gusset : {6.0, 10.0, 20.0}) {
        const QStringList column = catalogue::crossRadiusTexts(gusset);
        ASSERT_EQ(column.size(), t.rows);
        for (int r : {0, t.rows / 2, t.rows - 1}) {
            const double d = 0.707107 * (2 * t.value(r, z0) + 0.1 * gusset);
            const double i = std::sqrt(d * d + t.value(r, Iy0) / t.value(r, A));
            // The texts are compared, not the numbers, so the routine must round to three decimals
            // the same way QString::number with 'f' and 3 does.
            EXPECT_EQ(column[r], QString::number(i, 'f', 3)) << gusset << " row " << r;
        }
    }
}

// The question after a row is taken, from the check: σ over Ry·γc first
// (strength or stability), then in compression λ over λu.
TEST(TakenSectionQuestion, ByWhatFails) {
    const struct {
        bool tension;
        double sigma, delta, landaMax, landaU;
        const char* question;
    } cases[] = {
        {true, 225, 2.974828, 300, 120,
         "Условие прочности не выполняется! ПЕРЕНАПРЯЖЕНИЕ 2.97%. Продолжить подбор?"},
        {false, 300, 30.434, 300, 120,
         "Условие устойчивости не выполняется! ПЕРЕНАПРЯЖЕНИЕ 30.43%. Продолжить подбор?"},
        {false, 200, 13.0, 300, 120,
         "Сечение не проходит по гибкости. Увеличте минимальный радиус инерции. Продолжить "
         "подбор?"},
        {true, 200, 13.0, 300, 120, ""}, // tension: slenderness only in the results
        {true, 218.5, 0, 120, 120, ""},  // equality passes
        {false, 218.5, 0, 120, 120, ""},
    };
    // Each case fills only the fields the question reads. The 218.5 passed below is Ry·γc =
    // 230·0.95. The percentage in the text is delta rounded to two places (2.974828 gives 2.97,
    // 30.434 gives 30.43), whatever σ is.
    for (const auto& c : cases) {
        calc::StressCheck check;
        check.sigma = c.sigma;
        check.delta = c.delta;
        check.slenderness.max = c.landaMax;
        check.landaU = c.landaU;
        // σ is tested against the limit before slenderness, so a compression case failing both
        // gets only the stability question. σ equal to 218.5 passes, so the limit is not strict.
        EXPECT_EQ(selection::takenSectionQuestion(check, 218.5, c.tension),
                  QString::fromUtf8(c.question))
            << c.sigma << " " << c.tension;
    }
}

class SelectionLogicTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each TEST_F, so changes to forceKn or gussetThickness in one
    // test never reach the next.
    core::DesignState ds; // the member of each test, from the defaults
};

TEST_F(SelectionLogicTest, CrossRadiiFollowTheGussetOfTheForce) {
    const catalogue::Table& t = catalogue::table(catalogue::Id::UgolRavnKor);
    // First row 45 x 4: A 3.48, z0 1.26, Iy0 from the table.
    const double A = t.value(0, t.column("A")), z0 = t.value(0, t.column("z0")),
                 Iy0 = t.value(0, t.column("Iy0"));
    for (const auto& [force, gusset] : {std::pair{150.0, 6.0}, {151.0, 8.0}}) {
        // crossRadiusColumn also writes the gusset chosen for the force into ds. 150 kN still
        // gives 6 mm and 151 kN gives 8 mm, so 150 is the inclusive top of the first band.
        const QStringList column = selection::crossRadiusColumn(ds, force);
        ASSERT_EQ(column.size(), 70);
        EXPECT_EQ(ds.gussetThickness, gusset);
        const double d = 0.707107 * (2 * z0 + 0.1 * gusset);
        // (A·d² + Iy0)/A is the same as d² + Iy0/A from the table test; here it is taken from the
        // first row of the 70-row abridged list.
        EXPECT_EQ(column[0], QString::number(std::sqrt((A * d * d + Iy0) / A), 'f', 3));
    }
    // Both calls run on the same ds, each setting the gusset again, so their first cells differ
    // only through the 6 mm against 8 mm gusset.
    EXPECT_NE(selection::crossRadiusColumn(ds, 150)[0], selection::crossRadiusColumn(ds, 151)[0]);
}

TEST_F(SelectionLogicTest, GussetForceAndCaption) {
    // With the first argument false, the text is ignored and the given force comes back. With it
    // true, the text is parsed with its spaces removed, so " 1 200 " yields 1200 and a lone dot
    // yields no value.
    EXPECT_EQ(selection::gussetForce(false, QStringLiteral("999"), 250).value(), 250);
    EXPECT_EQ(selection::gussetForce(true, QStringLiteral(" 1 200 "), 250).value(), 1200);
    EXPECT_FALSE(selection::gussetForce(true, QStringLiteral(" . "), 250).has_value());
    // The single-member caption right-aligns the force with two decimals: 5.00 gets one padding
    // space while 250.00 fills the field. The lattice caption repeats the space-stripped text as
    // typed, so 1200.5 gets no added decimal.
    EXPECT_EQ(selection::gussetCaption(false, {}, 250),
              QStringLiteral(" Максимальное усилие в стержне 250.00 кН"));
    EXPECT_EQ(selection::gussetCaption(false, {}, 5),
              QStringLiteral(" Максимальное усилие в стержне  5.00 кН"));
    EXPECT_EQ(selection::gussetCaption(true, QStringLiteral(" 1 200.5"), 250),
              QStringLiteral(" Максимальное усилие в стержнях решетки 1200.5 кН"));
}

TEST_F(SelectionLogicTest, RadiusHeadersByGussetThickness) {
    // Headers exist only for certain gusset thicknesses; 7 and 0 are not among them and give an
    // empty string.
    EXPECT_EQ(catalogue::iy2Header(10), QStringLiteral("iy2 (tf=10), см"));
    EXPECT_EQ(catalogue::ix2Header(6), QStringLiteral("ix2 (tf=6), см"));
    EXPECT_EQ(catalogue::iy2Header(20), QStringLiteral("iy2 (tf=20), см"));
    EXPECT_TRUE(catalogue::iy2Header(7).isEmpty());
    EXPECT_TRUE(catalogue::ix2Header(0).isEmpty());
}

TEST_F(SelectionLogicTest, PairRadiusColumnsByType) {
    const struct {
        core::SectionType type;
        bool full;
        int column, rows;
        const char* header;
        const char* I;
        const char* z;
        catalogue::Id id;
    } cases[] = {
        {core::SectionType::EqualAnglesT, false, 9, 70, "iy2 (tf=10), см", "Ix", "z0",
         catalogue::Id::UgolRavnKor},
        {core::SectionType::EqualAnglesT, true, 9, 121, "iy2 (tf=10), см", "Ix", "z0",
         catalogue::Id::UgolRavn},
        {core::SectionType::UnequalAnglesShortLegs, false, 11, 38, "ix2 (tf=10), см", "Ix", "y0",
         catalogue::Id::UgolNeravn},
        {core::SectionType::UnequalAnglesLongLegs, false, 11, 38, "iy2 (tf=10), см", "Iy", "x0",
         catalogue::Id::UgolNeravn},
    };
    // Equal angles put the pair radius in column 9 and unequal angles in column 11. The full flag
    // switches equal angles from the 70-row abridged list to the 121-row full one. For unequal
    // angles, the leg orientation picks Ix with y0 (ix2) or Iy with x0 (iy2).
    for (const auto& c : cases) {
        const catalogue::PairRadiusColumn col = catalogue::pairRadiusColumn(c.type, 10, c.full);
        EXPECT_EQ(col.column, c.column);
        EXPECT_EQ(col.header, QString::fromUtf8(c.header));
        ASSERT_EQ(col.values.size(), c.rows);
        const catalogue::Table& t = catalogue::table(c.id);
        const int last = t.rows - 1;
        // Only the last row is recomputed through calc::pairRadius with the 10 mm gusset, which
        // ties the values to the same table that set the row count.
        const double r =
            calc::pairRadius(t.value(last, t.column(c.I)), t.value(last, t.column(c.z)),
                             t.value(last, t.column("A")), 10);
        EXPECT_EQ(col.values[last], QString::number(r, 'f', 3)) << c.type;
    }
    // Types without a pair radius column give column -1, and pipes give no values at all.
    EXPECT_EQ(catalogue::pairRadiusColumn(core::SectionType::EqualAnglesCross, 10).column, -1);
    EXPECT_TRUE(catalogue::pairRadiusColumn(core::SectionType::Pipe, 10).values.isEmpty());
}

TEST_F(SelectionLogicTest, RequiredAreaAndItsText) {
    ds.forceKn = 250;
    ds.ry = 240;
    ds.gammaC = 0.95;
    // Tension: N·γn/(Ry·γc)·10 with the default γn of 1 gives 250·10/(240·0.95) = 2500/228 ≈
    // 10.965 cm².
    EXPECT_NEAR(selection::computeRequiredArea(ds, true), 2500 / 228.0, 1e-12);
    ds.assumedSlenderness = 60;
    // Compression also divides by φ, which the call stores in ds.phi from the assumed slenderness.
    // λ 60 gives φ ≈ 0.8049 and Aтр ≈ 2500/183.5 ≈ 13.62 cm².
    EXPECT_NEAR(selection::computeRequiredArea(ds, false), 2500 / (0.8049 * 228), 0.01);
    EXPECT_NEAR(ds.phi, 0.8049, 0.00005);
    // The expected texts show six significant digits with trailing zeros dropped: 10.964912…
    // becomes 10.9649 and 3.5 stays 3.5.
    EXPECT_EQ(selection::requiredAreaText(QStringLiteral("Aтр = "), 10.964912280701754),
              QStringLiteral("Aтр = 10.9649 см^2"));
    EXPECT_EQ(selection::requiredAreaText(QStringLiteral("Aтр. уголка = "), 3.5),
              QStringLiteral("Aтр. уголка = 3.5 см^2"));
}

TEST_F(SelectionLogicTest, QuestionsAfterTheRowIsTaken) {
    // γc 0.95, Ry 230, σ 225 → 2.97 % over.
    ds.gammaC = 0.95;
    ds.ry = 230;
    ds.gammaN = 1;
    ds.forceKn = 225;
    ds.area = 10;
    // With an area of 10 cm², σ = 225·10/10 = 225 MPa against Ry·γc = 218.5, which is over by
    // 6.5/218.5 ≈ 2.97 %.
    EXPECT_EQ(selection::checkTakenSection(ds, true),
              QStringLiteral("Условие прочности не выполняется! ПЕРЕНАПРЯЖЕНИЕ 2.97%. "
                             "Продолжить подбор?"));
    // Compression failing stability and slenderness: only the stability question.
    ds.effectiveLengthX = ds.effectiveLengthY = 6000;
    // λ = 6000 mm / 20 mm = 300 on both axes, above the 120 limit set on the next line.
    ds.ix = ds.iy = 2; // λ 300
    ds.limitRule = core::Landa120;
    ds.forceKn = 100;
    // At 100 kN, σ is only 100 MPa, yet φ at λ 300 is small enough for stability to fail, and that
    // question wins over slenderness.
    EXPECT_TRUE(selection::checkTakenSection(ds, false).startsWith(
        QStringLiteral("Условие устойчивости не выполняется! ПЕРЕНАПРЯЖЕНИЕ ")));
    // Stability holds, slenderness fails.
    ds.forceKn = 5;
    // At 5 kN stability holds, so slenderness of 300 against 120 is the only failure left.
    EXPECT_EQ(selection::checkTakenSection(ds, false),
              QStringLiteral("Сечение не проходит по гибкости. Увеличте минимальный радиус "
                             "инерции. Продолжить подбор?"));
    // Tension: slenderness is not asked about here.
    EXPECT_TRUE(selection::checkTakenSection(ds, true).isEmpty());
    // Equality passes.
    ds.forceKn = 218.5;
    // 218.5 kN over 10 cm² gives σ = 218.5 MPa, exactly Ry·γc, which counts as passing.
    EXPECT_TRUE(selection::checkTakenSection(ds, true).isEmpty());
}

} // namespace
