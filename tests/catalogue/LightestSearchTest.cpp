// The lightest adequate section on a member record: hand-checked members, the
// designations of every list, and a search that neither reads nor writes the
// design state.
#include "catalogue/Catalogue.h"
#include "catalogue/LightestRowText.h"
#include "catalogue/LightestSection.h"
#include "core/DesignState.h"

#include <gtest/gtest.h>

namespace {

// A member with the fields every case sets; the rest by the case.
catalogue::SectionSearch member(double force, double length, bool tension,
                                core::SectionType sectionType, const char* steel = "C245",
                                double ry = 240) {
    catalogue::SectionSearch m;
    m.tension = tension;
    m.sectionType = sectionType;
    m.force = force;
    m.lx = m.ly = length;
    m.steel = QString::fromUtf8(steel);
    m.ry = ry;
    m.limitRule = tension ? core::LandaTension : core::Landa180Minus60a;
    m.lambdaLimit = tension ? 400 : 0;
    return m;
}

QString designationOf(catalogue::GridList list, int row) {
    return row < 0 ? QStringLiteral("none")
                   : catalogue::table(catalogue::gridCatalogue(list)).designation(row).trimmed();
}

struct SearchCase {
    const char* what;
    catalogue::GridList list;
    catalogue::SectionSearch member;
    const char* lightest;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.what;
}

catalogue::SectionSearch withGammaN(catalogue::SectionSearch m, double gammaN) {
    m.gammaN = gammaN;
    return m;
}

catalogue::SectionSearch withGusset(catalogue::SectionSearch m, double gusset) {
    m.gusset = gusset;
    return m;
}

catalogue::SectionSearch longer(catalogue::SectionSearch m, double length) {
    m.lx = m.ly = length;
    return m;
}

// Each expected row checked by hand from the catalogue data:
// - pipes in tension, N = 300 kN, Ry = 240: A ≥ 12.5 cm²; the lightest pipe of
//   the abridged welded list with that area is 127 x 3.5 (A 13.6, 10.7 kg/m);
//   102 x 4.5 is 10.8 kg/m. The same with Ry typed in.
// - two equal angles on a 10 mm gusset in compression, N = 380 kN, γn = 0.95,
//   l = 3000 mm: 100 x 6.5 (10.06 kg/m, A = 25.64, λx = 97.1, φ ≈ 0.561) gives
//   σ ≈ 251 > 240; 100 x 7 (10.79 kg/m, A = 27.5, λx = 97.4, φ = 0.560) gives
//   σ = 234.5.
// - square sections in tension, N = 216 kN: A ≥ 9.0 cm²; 50x50x5.5 and
//   80x80x3 both have A = 9.01 and 7.07 kg/m: the first in the catalogue is
//   taken; at l = 8000 mm 50x50x5.5 (i = 1.77, λ = 452) fails λu = 400 and
//   80x80x3 (i = 3.12, λ = 256) is taken.
const SearchCase kSearchCases[] = {
    {"tension pipe", catalogue::GridList::PipesShort,
     member(300, 3000, true, core::SectionType::Pipe), "127 x 3.5"},
    {"tension pipe, typed Ry", catalogue::GridList::PipesShort,
     member(300, 3000, true, core::SectionType::Pipe, "", 240), "127 x 3.5"},
    {"compressed pair of angles", catalogue::GridList::EqualShort,
     withGusset(withGammaN(member(380, 3000, false, core::SectionType::EqualAnglesT), 0.95), 10),
     "100 x 7"},
    {"tie of equal mass: first in the catalogue", catalogue::GridList::Square,
     member(216, 3000, true, core::SectionType::SquareHollow), "50x50x5.5"},
    {"tie broken by slenderness", catalogue::GridList::Square,
     longer(member(216, 3000, true, core::SectionType::SquareHollow), 8000), "80x80x3"},
    // No gusset chosen: the pair radii are empty, no row can be read.
    {"pair of angles without a gusset", catalogue::GridList::EqualShort,
     withGammaN(member(380, 3000, false, core::SectionType::EqualAnglesT), 0.95), "none"},
};

class LightestSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(LightestSearch, HandCheckedMembers) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(designationOf(c.list, catalogue::lightestAdequateRow(c.list, c.member)),
              QString::fromUtf8(c.lightest));
}

INSTANTIATE_TEST_SUITE_P(Members, LightestSearch, ::testing::ValuesIn(kSearchCases));

// The record alone decides: the search and the check of a row read no design
// state (there is none to read), and give the same each time.
TEST(LightestSearchRecord, TheRecordAloneDecides) {
    const catalogue::SectionSearch chord =
        withGusset(withGammaN(member(380, 3000, false, core::SectionType::EqualAnglesT), 0.95), 10);
    const int row = catalogue::lightestAdequateRow(catalogue::GridList::EqualShort, chord);
    EXPECT_EQ(catalogue::lightestAdequateRow(catalogue::GridList::EqualShort, chord), row);
    const catalogue::TakenRow taken =
        catalogue::takeRow(catalogue::GridList::EqualShort, row, chord);
    EXPECT_TRUE(taken.check.passes());
    EXPECT_EQ(taken.section.name, QStringLiteral("100 x 7"));
    EXPECT_NEAR(taken.values.stress.sigma, 234.45, 0.01);
    EXPECT_EQ(taken.ry, 240);
    const std::vector<bool> adequate =
        catalogue::adequateRows(catalogue::GridList::EqualShort, chord);
    ASSERT_GT(int(adequate.size()), row);
    EXPECT_TRUE(adequate[std::size_t(row)]);
}

// A thickness outside the steel: the row is read, Ry stays the steel's, no
// check follows. C345K covers 4 to 10 mm.
TEST(LightestSearchRecord, ThicknessOutsideTheSteelStopsTheRow) {
    const catalogue::SectionSearch tie =
        withGusset(member(1500, 3000, true, core::SectionType::EqualAnglesT, "C345K", 335), 18);
    const catalogue::TakenRow thick = catalogue::takeRow(
        catalogue::GridList::EqualShort,
        catalogue::findDesignation(catalogue::GridList::EqualShort, QStringLiteral("125 x 12")),
        tie);
    EXPECT_TRUE(thick.check.evaluated);
    EXPECT_FALSE(thick.check.thicknessInRange);
    EXPECT_EQ(thick.section.tst, 12);
    EXPECT_EQ(thick.ry, 335);
    const int row = catalogue::lightestAdequateRow(catalogue::GridList::EqualShort, tie);
    ASSERT_GE(row, 0);
    EXPECT_LE(catalogue::takeRow(catalogue::GridList::EqualShort, row, tie).section.tst, 10);
}

// "Подобрать" when no row's rolled thickness fits the steel: the grade's range
// of thicknesses, or under SP 16.13330.2017 a grade without rows for the
// section family said plainly — never as a range "от 0 до 0 мм".
TEST(LightestRowMissing, ThicknessOutsideTheSteel) {
    catalogue::SectionSearch pipe = member(300, 3000, true, core::SectionType::Pipe, "C345", 300);
    pipe.code = calc::CodeSp16; // table В.3 has no row of C345
    const catalogue::NoAdequateRow why =
        catalogue::whyNoRowPasses(catalogue::GridList::PipesShort, pipe);
    ASSERT_EQ(why.criterion, catalogue::NoAdequateRow::Thickness);
    EXPECT_FALSE(why.steelHasRows);

    catalogue::NoAdequateRow range;
    range.criterion = catalogue::NoAdequateRow::Thickness;
    range.steel = QStringLiteral("C345K");
    range.minThickness = 4;
    range.maxThickness = 10;
    const struct {
        const char* what;
        catalogue::NoAdequateRow why;
        const char* text;
    } cases[] = {
        {"SP 16, C345 for pipes", why,
         "Ни одно сечение этого сортамента не проходит проверку. У стали C345 нет строк в "
         "таблице В.3 СП 16.13330.2017 для труб: расчетное сопротивление по толщине проката для "
         "нее не задано. Выберите другую сталь или другой тип сечения."},
        {"a grade with a range", range,
         "Ни одно сечение этого сортамента не проходит проверку. Толщина проката ни одного "
         "сечения не входит в диапазон толщин стали C345K (от 4 до 10 мм)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(catalogue::lightestRowMissingText(c.why), QString::fromUtf8(c.text));
    }
}

// Designations are the catalogue's, whatever the member: the full equal-angle
// list is found although its pair radii need a gusset; blanks and Cyrillic
// look-alikes are not told apart.
TEST(FindDesignation, EveryListByItsShownNames) {
    const struct {
        catalogue::GridList list;
        const char* designation;
        const char* found; // nullptr: no such row
    } cases[] = {
        {catalogue::GridList::EqualFull, "100 x 7", "100 x 7"},
        {catalogue::GridList::EqualShort, "100x7", "100 x 7"},
        {catalogue::GridList::Unequal, "63 x 40 x 4", "63 x 40 x 4"},
        {catalogue::GridList::TeesAll, "20ШТ1", "20ШT1"}, // Cyrillic Т typed
        {catalogue::GridList::PipesSeamless, "57 x 3", "57 x 3"},
        {catalogue::GridList::Square, "40х40х2", "40x40x2"}, // Cyrillic х typed
        {catalogue::GridList::Rect, "60x40x3", "60x40x3"},
        {catalogue::GridList::EqualShort, "63 x 99", nullptr},
    };
    for (const auto& c : cases) {
        const int row = catalogue::findDesignation(c.list, QString::fromUtf8(c.designation));
        if (!c.found) {
            EXPECT_EQ(row, -1) << c.designation;
            continue;
        }
        ASSERT_GE(row, 0) << c.designation;
        EXPECT_EQ(designationOf(c.list, row).remove(QLatin1Char(' ')),
                  QString::fromUtf8(c.found).remove(QLatin1Char(' ')))
            << c.designation;
    }
}

} // namespace
