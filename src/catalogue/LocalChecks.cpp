/*
 * Runs the local checks of the catalogue row a member uses. rowShape reads the row's geometry into
 * a SectionShape, from table cells or, for hollow sections, from the designation text.
 * fillerPlateRadius picks one angle's radius for the filler-plate rule. localChecks runs local
 * stability for compression only and the filler-plate rule for angle pairs and crosses.
 * localChecksOf starts from a design state: it finds the grid by section type and catalogue
 * variant, then the row by section name, then builds the member from the state.
 */
#include "catalogue/LocalChecks.h"

#include "calc/Phi.h"
#include "catalogue/LightestSection.h"
#include "core/DesignState.h"

#include <charconv>
#include <cstring>

namespace catalogue {

namespace {

// Looks up the column by its key on each call, then reads the value in that column.
double cell(const catalogue::Table& t, int row, const char* key) {
    return t.value(row, t.column(key));
}

// "300x200x6" → {300, 200, 6}, read from the stored designation (every grid
// of hollow sections reads all its rows once); a designation that does not
// read gives no shape.
calc::SectionShape hollowShape(const char* designation) {
    // Sizes start at zero, and any parse failure returns an empty shape rather than partial sizes.
    double size[3] = {};
    const char* at = designation;
    const char* const end = designation + std::strlen(designation);
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, size[i]);
        // The first two numbers must each be followed directly by 'x', and the third must end the
        // string. "40x40x2.5" gives 40, 40, 2.5. A space, a trailing character or a missing part
        // gives no shape.
        if (error != std::errc() || (i < 2 ? next == end || *next != 'x' : next != end))
            return {};
        // Steps past the 'x'. After the third number `at` is not read again.
        at = next + 1;
    }
    return calc::HollowShape{size[0], size[1], size[2]};
}

// Relies on the enumerator order: every section type from EqualAnglesT through
// UnequalAnglesLongLegs counts as a pair or a cross of angles.
bool isAnglePairOrCross(core::SectionType sectionType) {
    return sectionType >= core::SectionType::EqualAnglesT &&
           sectionType <= core::SectionType::UnequalAnglesLongLegs;
}

} // namespace

calc::SectionShape rowShape(GridList list, int row) {
    const catalogue::Table& t = catalogue::table(gridCatalogue(list));
    // A row outside the table gives the empty shape, which the later checks receive as it is.
    if (row < 0 || row >= t.rows)
        return {};
    switch (list) {
    case GridList::EqualShort:
    case GridList::EqualFull: {
        const double b = cell(t, row, "b");
        // An equal angle repeats b as both legs.
        return calc::AngleShape{b, b, cell(t, row, "t"), cell(t, row, "R1")};
    }
    case GridList::Unequal:
        return calc::AngleShape{cell(t, row, "B"), cell(t, row, "b"), cell(t, row, "t"),
                                cell(t, row, "R1")};
    case GridList::TeesAll:
    case GridList::TeesBeam:
    case GridList::TeesColumn:
    case GridList::TeesWide:
        return calc::TeeShape{cell(t, row, "h"), cell(t, row, "b"), cell(t, row, "d"),
                              cell(t, row, "t"), cell(t, row, "R")};
    case GridList::PipesShort:
    case GridList::PipesSeamless:
    case GridList::PipesFull:
        return calc::PipeShape{cell(t, row, "D"), cell(t, row, "t")};
    case GridList::Square:
    case GridList::Rect:
        // Hollow sections take their sizes from the stored name, not from cells.
        return hollowShape(t.names[row]);
    }
    return {};
}

double fillerPlateRadius(GridList list, int row, core::SectionType sectionType) {
    const catalogue::Table& t = catalogue::table(gridCatalogue(list));
    const bool equal = list == GridList::EqualShort || list == GridList::EqualFull;
    switch (sectionType) {
    case core::SectionType::EqualAnglesT:
        // A list that does not match the section type gives radius 0, and fillerPlatesOf then
        // returns no plates.
        return equal ? cell(t, row, "ix") : 0;
    case core::SectionType::EqualAnglesCross:
        return equal ? cell(t, row, "iy0") : 0;
    case core::SectionType::UnequalAnglesShortLegs:
        return list == GridList::Unequal ? cell(t, row, "ix") : 0;
    case core::SectionType::UnequalAnglesLongLegs:
        return list == GridList::Unequal ? cell(t, row, "iy") : 0;
    default:
        return 0;
    }
}

std::optional<calc::FillerPlates> fillerPlatesOf(double fillerRadius, const LocalCheckMember& m) {
    // `!(fillerRadius > 0)` also rejects NaN as well as zero and negative radii.
    if (!isAnglePairOrCross(m.sectionType) || !(fillerRadius > 0))
        return std::nullopt;
    return calc::fillerPlates(m.code, m.tension, fillerRadius, m.length);
}

calc::LocalChecks localChecks(const calc::SectionShape& shape, double fillerRadius,
                              const LocalCheckMember& m) {
    calc::LocalChecks checks;
    // In tension the stability result stays default-constructed, but the filler plates are still
    // worked out.
    if (!m.tension) {
        calc::LocalStabilityInput in;
        in.code = m.code;
        in.Ry = m.Ry;
        in.E = m.E;
        in.lambdaBar = m.lambdaBar;
        in.N = m.N;
        in.gammaN = m.gammaN;
        in.gammaC = m.gammaC;
        in.area = m.area;
        checks.stability = calc::localStability(shape, in);
    }
    checks.fillers = fillerPlatesOf(fillerRadius, m);
    return checks;
}

calc::LocalChecks localChecks(GridList list, int row, const LocalCheckMember& m) {
    return localChecks(rowShape(list, row), fillerPlateRadius(list, row, m.sectionType), m);
}

LocalCheckMember localCheckMember(const core::DesignState& s, bool tension) {
    LocalCheckMember m;
    m.code = s.designCode;
    m.tension = tension;
    m.sectionType = s.sectionType;
    m.N = s.forceKn;
    m.gammaN = s.gammaN;
    m.gammaC = s.gammaC;
    m.length = s.lengthMm;
    m.Ry = s.ry;
    m.E = double(s.elasticModulus);
    // λ̄ is derived here from Ry, λmax and E rather than read from the state.
    m.lambdaBar = calc::conditionalSlenderness(s.ry, s.lambdaMax, m.E);
    m.area = s.area;
    return m;
}

std::optional<calc::LocalChecks> localChecksOf(const core::DesignState& s, bool tension) {
    // An empty name means no section has been taken, so the search is skipped.
    if (s.sectionName.isEmpty())
        return std::nullopt;
    const GridList list = memberGrid(s.sectionType, s.catalogueVariant);
    const int row = findDesignation(list, s.sectionName.str());
    // findDesignation gives a negative row when no row of the grid carries the name.
    if (row < 0)
        return std::nullopt;
    return localChecks(list, row, localCheckMember(s, tension));
}

} // namespace catalogue
