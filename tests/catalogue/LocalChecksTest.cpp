// The local checks of catalogue rows: the shapes and filler-plate radii read
// from the tables, the lightest search that skips rows failing local
// stability, and the number of catalogue rows that fail each rule, compared
// with the counts of the reference on local stability (counts.md: Ry by the
// rolled thickness, λ̄ = 0.8).
#include "catalogue/LocalChecks.h"
#include "calc/Phi.h"
#include "calc/SteelGrades.h"
#include "catalogue/Catalogue.h"
#include "catalogue/LightestSection.h"
#include "catalogue/LocalCheckTexts.h"
#include "core/DesignState.h"

#include <gtest/gtest.h>
#include <variant>

namespace {

int rowOf(catalogue::GridList list, const char* designation) {
    const int row = catalogue::findDesignation(list, QString::fromUtf8(designation));
    EXPECT_GE(row, 0) << designation;
    return row;
}

// The sizes as the catalogue files print them.
TEST(RowShape, EachFamilyFromItsTable) {
    const auto tee = std::get<calc::TeeShape>(catalogue::rowShape(
        catalogue::GridList::TeesAll, rowOf(catalogue::GridList::TeesAll, "27.5БT1")));
    EXPECT_EQ(tee.h, 271.5);
    EXPECT_EQ(tee.b, 220);
    EXPECT_EQ(tee.tw, 9.5);
    EXPECT_EQ(tee.tf, 13.5);
    EXPECT_EQ(tee.r, 24);
    const auto equal = std::get<calc::AngleShape>(catalogue::rowShape(
        catalogue::GridList::EqualFull, rowOf(catalogue::GridList::EqualFull, "160 x 10")));
    EXPECT_EQ(equal.longLeg, 160);
    EXPECT_EQ(equal.shortLeg, 160);
    EXPECT_EQ(equal.t, 10);
    EXPECT_EQ(equal.r, 16);
    const auto unequal = std::get<calc::AngleShape>(catalogue::rowShape(
        catalogue::GridList::Unequal, rowOf(catalogue::GridList::Unequal, "250 x 160 x 12")));
    EXPECT_EQ(unequal.longLeg, 250);
    EXPECT_EQ(unequal.shortLeg, 160);
    EXPECT_EQ(unequal.r, 18);
    const auto rect = std::get<calc::HollowShape>(catalogue::rowShape(
        catalogue::GridList::Rect, rowOf(catalogue::GridList::Rect, "80x40x2")));
    EXPECT_EQ(rect.h, 80);
    EXPECT_EQ(rect.b, 40);
    EXPECT_EQ(rect.t, 2);
    const auto square = std::get<calc::HollowShape>(catalogue::rowShape(
        catalogue::GridList::Square, rowOf(catalogue::GridList::Square, "40x40x2.5")));
    EXPECT_EQ(square.t, 2.5);
    const auto pipe = std::get<calc::PipeShape>(catalogue::rowShape(
        catalogue::GridList::PipesFull, rowOf(catalogue::GridList::PipesFull, "168 x 1.8")));
    EXPECT_EQ(pipe.D, 168);
    EXPECT_EQ(pipe.t, 1.8);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        catalogue::rowShape(catalogue::GridList::Square, -1)));
}

// i of one angle about the axis parallel to the plates (filler_plates.csv).
TEST(FillerPlateRadius, ByArrangement) {
    const int angle = rowOf(catalogue::GridList::EqualShort, "100 x 8");
    EXPECT_EQ(catalogue::fillerPlateRadius(catalogue::GridList::EqualShort, angle,
                                           core::SectionType::EqualAnglesT),
              3.07);
    EXPECT_EQ(catalogue::fillerPlateRadius(catalogue::GridList::EqualShort, angle,
                                           core::SectionType::EqualAnglesCross),
              1.98);
    const int unequal = rowOf(catalogue::GridList::Unequal, "63 x 40 x 4");
    EXPECT_EQ(catalogue::fillerPlateRadius(catalogue::GridList::Unequal, unequal,
                                           core::SectionType::UnequalAnglesShortLegs),
              2.01);
    EXPECT_EQ(catalogue::fillerPlateRadius(catalogue::GridList::Unequal, unequal,
                                           core::SectionType::UnequalAnglesLongLegs),
              1.13);
    EXPECT_EQ(catalogue::fillerPlateRadius(catalogue::GridList::EqualShort, angle,
                                           core::SectionType::Tee),
              0);
    EXPECT_EQ(catalogue::fillerPlateRadius(catalogue::GridList::Unequal, unequal,
                                           core::SectionType::EqualAnglesT),
              0);
}

// The member of the issue that brought the local checks: a tee for 900 kN over
// 3 m under SP 16.13330.2017 with C245. 27.5БT1 passes the stability and the
// slenderness (λ̄ = 2.22) but its stem fails: λ̄w = 0.841 > (0.40 + 0.07·2.22)·1.25
// = 0.694. The search takes a tee whose stem holds.
catalogue::SectionSearch teeFor900kN() {
    catalogue::SectionSearch m;
    m.sectionType = core::SectionType::Tee;
    m.force = 900;
    m.length = m.lx = m.ly = 3000;
    m.steel = QStringLiteral("C245");
    m.ry = 240;
    m.code = calc::CodeSp16;
    m.curveType = 3;
    m.limitRule = core::Landa180Minus60a;
    return m;
}

TEST(LightestWithLocalStability, ATeeWhoseStemHolds) {
    const catalogue::SectionSearch m = teeFor900kN();
    const catalogue::GridList list = catalogue::GridList::TeesAll;
    const int rejected = rowOf(list, "27.5БT1");
    const catalogue::TakenRow taken = catalogue::takeRow(list, rejected, m);
    EXPECT_TRUE(taken.check.strengthOk);
    EXPECT_TRUE(taken.check.slendernessOk);
    EXPECT_FALSE(taken.check.localOk);
    EXPECT_FALSE(taken.check.passes());
    EXPECT_NEAR(taken.values.stress.lambdaBar, 2.22, 0.005);
    ASSERT_TRUE(taken.local.stability);
    const calc::LocalElementCheck& stem = taken.local.stability->governingCheck();
    EXPECT_EQ(stem.element, calc::LocalElement::Stem);
    EXPECT_NEAR(stem.value, 0.841, 5e-4);
    EXPECT_NEAR(stem.limit, 0.694, 2e-3);
    EXPECT_EQ(catalogue::localVerdictText(*taken.local.stability),
              QStringLiteral("Местная устойчивость стенки не обеспечена: λ̄w = 0.84 > 0.69"));
    EXPECT_FALSE(taken.local.fillers); // not a pair of angles

    const int row = catalogue::lightestAdequateRow(list, m);
    ASSERT_GE(row, 0);
    const catalogue::TakenRow chosen = catalogue::takeRow(list, row, m);
    EXPECT_TRUE(chosen.check.passes());
    ASSERT_TRUE(chosen.local.stability);
    EXPECT_TRUE(chosen.local.stability->passes());
    // No lighter tee passes every check, and the search never returns one that fails.
    const std::vector<bool> adequate = catalogue::adequateRows(list, m);
    EXPECT_FALSE(adequate[std::size_t(rejected)]);
    for (int r = 0; r < int(adequate.size()); ++r)
        if (adequate[std::size_t(r)]) {
            EXPECT_GE(catalogue::takeRow(list, r, m).section.massM, chosen.section.massM) << r;
        }
}

// When rows pass the stability and the slenderness but none the local
// stability, the reason says so and names the closest row. Beam tees of C390
// in a short member (λ̄ below 0.8, held at 0.8): every stem fails (counts.md:
// at λ̄ 0.8 only column and wide-flange tees hold).
TEST(LightestWithLocalStability, NoRowHoldsLocally) {
    catalogue::SectionSearch m = teeFor900kN();
    m.force = 200;
    m.length = m.lx = m.ly = 500;
    m.steel = QStringLiteral("C390");
    m.ry = 380;
    const catalogue::GridList list = catalogue::GridList::TeesBeam;
    EXPECT_LT(catalogue::lightestAdequateRow(list, m), 0);
    const catalogue::NoAdequateRow why = catalogue::whyNoRowPasses(list, m);
    EXPECT_EQ(why.criterion, catalogue::NoAdequateRow::Local);
    EXPECT_GT(why.ratio, 1);
    EXPECT_FALSE(why.closest.isEmpty());
    EXPECT_TRUE(
        catalogue::noAdequateRowReason(list, m).contains(QStringLiteral("local stability")));
}

// Tension: no local stability, the filler plates by 80·i; the row passes.
TEST(LightestWithLocalStability, TensionPairHasFillerPlatesOnly) {
    catalogue::SectionSearch m;
    m.tension = true;
    m.sectionType = core::SectionType::EqualAnglesT;
    m.force = 300;
    m.length = m.lx = m.ly = 3000;
    m.steel = QStringLiteral("C245");
    m.ry = 240;
    m.limitRule = core::LandaTension;
    m.lambdaLimit = 400;
    m.gusset = 10;
    const int row = rowOf(catalogue::GridList::EqualShort, "100 x 8");
    const catalogue::TakenRow taken = catalogue::takeRow(catalogue::GridList::EqualShort, row, m);
    EXPECT_TRUE(taken.check.localOk);
    EXPECT_FALSE(taken.local.stability);
    ASSERT_TRUE(taken.local.fillers);
    EXPECT_EQ(taken.local.fillers->maxSpacing, 2456);
    EXPECT_EQ(taken.local.fillers->count, 1);
}

// ---- Counts over the catalogue -----------------------------------------------------

struct CountCase {
    const char* what;
    int code;
    const char* steel;
    double ry; // the grade's Ry as the additional data store it
    catalogue::GridList list;
    core::SectionType sectionType;
    calc::LocalElement element; // the element counted
    int failing, rows;          // counts.md, λ̄ = 0.8
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.what;
}

class CatalogueCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(CatalogueCounts, FailingRowsAsTheReferenceCounts) {
    const CountCase& c = GetParam();
    const catalogue::Table& t = catalogue::table(catalogue::gridCatalogue(c.list));
    catalogue::SectionSearch m;
    m.sectionType = c.sectionType;
    m.code = c.code;
    m.steel = QString::fromUtf8(c.steel);
    m.ry = c.ry;
    m.gusset = 10; // the pair radii of the angle grids, so their rows read
    int failing = 0, rows = 0;
    const std::vector<QStringList>& cells = catalogue::shownGridRows(c.list, m);
    for (int r = 0; r < t.rows; ++r) {
        const catalogue::RowSection read = catalogue::sectionOfRow(
            catalogue::gridFamily(c.list),
            [&](int col) { return cells[std::size_t(r)].value(col); },
            {c.sectionType, c.list == catalogue::GridList::EqualFull, 1, 1});
        // The tables' own thickness rule; outside every range the nearest range's Ry.
        double ry = calc::ryByThickness(c.code, c.sectionType, m.steel, read.section.tst, c.ry).Ry;
        if (!calc::ryByThickness(c.code, c.sectionType, m.steel, read.section.tst, c.ry).inRange) {
            const auto span = calc::steelThicknessSpan(c.code, c.sectionType, m.steel);
            ASSERT_TRUE(span);
            const double nearest = read.section.tst < span->min ? span->min : span->max;
            ry = calc::ryByThickness(c.code, c.sectionType, m.steel, nearest, c.ry).Ry;
        }
        calc::LocalStabilityInput in;
        in.code = c.code;
        in.Ry = ry;
        in.lambdaBar = 0.8;
        const auto st = calc::localStability(catalogue::rowShape(c.list, r), in);
        ASSERT_TRUE(st);
        bool fails = false;
        for (const calc::LocalElementCheck& e : st->elements())
            fails = fails || (e.element == c.element && !e.passes());
        failing += fails ? 1 : 0;
        ++rows;
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(failing, c.failing);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, CatalogueCounts, ::testing::Values(
    CountCase{"SP 16, C245, tee stems", calc::CodeSp16, "C245", 240, catalogue::GridList::TeesAll, core::SectionType::Tee,
              calc::LocalElement::Stem, 29, 52},
    CountCase{"SP 16, C245, tee flanges", calc::CodeSp16, "C245", 240, catalogue::GridList::TeesAll, core::SectionType::Tee,
              calc::LocalElement::Flange, 0, 52},
    CountCase{"SP 16, C245, equal angles", calc::CodeSp16, "C245", 240, catalogue::GridList::EqualFull,
              core::SectionType::EqualAnglesT, calc::LocalElement::Leg, 4, 121},
    CountCase{"SP 16, C245, unequal angles by (39)", calc::CodeSp16, "C245", 240, catalogue::GridList::Unequal,
              core::SectionType::UnequalAnglesShortLegs, calc::LocalElement::Leg, 13, 38},
    CountCase{"SNiP, C345, tee stems", calc::CodeSnip, "C345", 335, catalogue::GridList::TeesAll, core::SectionType::Tee,
              calc::LocalElement::Stem, 45, 52},
    CountCase{"SNiP, C345, equal angles", calc::CodeSnip, "C345", 335, catalogue::GridList::EqualFull,
              core::SectionType::EqualAnglesT, calc::LocalElement::Leg, 28, 121},
    CountCase{"SP 53, C390, tee flanges", calc::CodeSp, "C390", 380, catalogue::GridList::TeesAll, core::SectionType::Tee,
              calc::LocalElement::Flange, 1, 52}));
// clang-format on

// Hollow sections: square and rectangular together, 579 rows.
TEST(CatalogueHollowCounts, WallsSp16C245) {
    int failing = 0, rows = 0;
    for (const catalogue::GridList list :
         {catalogue::GridList::Square, catalogue::GridList::Rect}) {
        const catalogue::Table& t = catalogue::table(catalogue::gridCatalogue(list));
        for (int r = 0; r < t.rows; ++r) {
            const auto shape = std::get<calc::HollowShape>(catalogue::rowShape(list, r));
            calc::LocalStabilityInput in;
            in.code = calc::CodeSp16;
            in.Ry = calc::ryByThickness(calc::CodeSp16, core::SectionType::SquareHollow,
                                        QStringLiteral("C245"), shape.t, 240)
                        .Ry;
            in.lambdaBar = 0.8;
            failing += calc::localStability(shape, in)->passes() ? 0 : 1;
            ++rows;
        }
    }
    EXPECT_EQ(rows, 579);
    EXPECT_EQ(failing, 79);
}

} // namespace
