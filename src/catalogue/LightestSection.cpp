/*
 * Finds, per member, the catalogue rows that pass the automatic mode's checks, using grids that
 * are built once and then read again. gridKey reduces a member to the few inputs that change a
 * grid's cells. shownGrid builds or fetches the matching ShownGrid, which holds the cell texts
 * with the radius column filled in, the section read from each row, the shapes and a mass order.
 * The lightest-row searches walk that mass order, skip rows whose area is too small to pass, and
 * run checkSectionOf on the rest. whyNoRowPasses and noAdequateRowReason go through the same
 * checks to explain an empty result, and the design-state overloads wrap each search around
 * sectionSearch.
 */
#include "catalogue/LightestSection.h"

#include "calc/GussetPlate.h"
#include "calc/MemberFormulas.h"
#include "calc/RodCalc.h"
#include "calc/SteelGrades.h"
#include "calc/SteelSp16.h"
#include "catalogue/RadiusColumns.h"
#include "common/NumberFormat.h"
#include "core/DesignState.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <tuple>

namespace catalogue {

namespace {

// Columns the selection steps overwrite in the angle grids.
constexpr int kCrossRadiusColumn = 7; // abridged equal angles, crossed (type 2)

// Every vector is indexed by grid row, so entry r of cells, rows and shapes describes the same
// catalogue row.
struct ShownGrid {
    std::vector<QStringList> cells;
    std::vector<RowSection> rows;           // as sectionOfRow reads them
    std::vector<calc::SectionShape> shapes; // for the local checks
    // Built with stable_sort, so when two rows have equal mass the one earlier in the grid comes
    // first and wins in the lightest-row searches.
    std::vector<int> massOrder;             // rows by mass per metre, ties in grid order
};

// Builds a comparison key: blanks are dropped, the Cyrillic look-alikes become Latin letters, and
// the cross signs become a Latin x. For example, "63 х 5" and "63x5" get the same key.
QString designationKey(const QString& text) {
    QString key;
    key.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u' ':
            break;
        case u'Т':
            key += QLatin1Char('T');
            break;
        case u'К':
            key += QLatin1Char('K');
            break;
        case u'С':
            key += QLatin1Char('C');
            break;
        case u'х':
        case u'Х':
        case u'X':
            key += QLatin1Char('x');
            break;
        default:
            key += c;
        }
    }
    return key;
}

// The returned reader holds a reference to `cells`, so that list must outlive it. Asking for a
// column past the end gives an empty string instead of going out of range.
RowCells cellsOf(const QStringList& cells) {
    return [&cells](int c) { return c < cells.size() ? cells[c] : QString(); };
}

// What the shown rows of a grid depend on: the section type as far as it
// picks the overwritten column and the radii read, the gusset (or cross)
// thickness, and the held radii of a grid whose family gives none for the
// type. The key of the cache.
struct GridKey {
    GridList list;
    core::SectionType sectionType;
    double tfas;
    double heldIx, heldIy;
    // Comparison is lexicographic over these five fields, which is what std::map needs for its
    // ordering.
    auto tie() const { return std::tie(list, sectionType, tfas, heldIx, heldIy); }
    bool operator<(const GridKey& o) const { return tie() < o.tie(); }
};

// Fields that do not affect a grid are set to 0 or None. Members that differ only in those fields
// therefore share one cached grid, so a change to what a grid depends on must also be made here.
// For example, two tee members on EqualShort with the same held radii but different gussets get
// the same key.
GridKey gridKey(GridList list, const SectionSearch& m) {
    const core::SectionType type = m.sectionType;
    switch (list) {
    case GridList::EqualShort:
        if (type == core::SectionType::EqualAnglesCross)
            return {list, type, calc::gussetThickness(m.force), 0, 0};
        if (type == core::SectionType::EqualAnglesT)
            return {list, type, m.gusset, 0, 0};
        // Any other section type on this list shows no pair column, so only the held radii can
        // change how the rows are read.
        return {list, core::SectionType::None, 0, m.heldIx, m.heldIy};
    case GridList::EqualFull: // read as a pair whatever the section type
        return {list, core::SectionType::EqualAnglesT, m.gusset, 0, 0};
    case GridList::Unequal:
        if (type == core::SectionType::UnequalAnglesShortLegs ||
            type == core::SectionType::UnequalAnglesLongLegs)
            return {list, type, m.gusset, 0, 0};
        return {list, core::SectionType::None, 0, m.heldIx, m.heldIy};
    case GridList::Rect:
        // Any type other than RectHollowB is treated as RectHollowA, so all such members share a
        // single rectangular grid.
        return {list,
                type == core::SectionType::RectHollowB ? type : core::SectionType::RectHollowA, 0,
                0, 0};
    default:
        return {list, core::SectionType::None, 0, 0, 0};
    }
}

// Reads every catalogue row, overwrites the radius column the gusset step or the chooser would
// write, reads each row's section and shape, and finally orders the rows by mass. It runs under
// shownGrid's lock, once per key.
std::unique_ptr<ShownGrid> buildGrid(const GridKey& key) {
    auto grid = std::make_unique<ShownGrid>();
    const int rows = gridRowCount(key.list);
    grid->cells.reserve(std::size_t(rows));
    for (int r = 0; r < rows; ++r)
        grid->cells.push_back(gridRowCells(key.list, r));

    // The columns the gusset step and the chooser write.
    if (key.list == GridList::EqualShort &&
        key.sectionType == core::SectionType::EqualAnglesCross) {
        // One cross-radius text per row, worked out from the key's thickness and written into
        // column kCrossRadiusColumn.
        const QStringList cross = crossRadiusTexts(key.tfas);
        for (int r = 0; r < rows; ++r)
            grid->cells[std::size_t(r)][kCrossRadiusColumn] = cross[r];
    } else {
        const PairRadiusColumn pair =
            pairRadiusColumn(key.sectionType, key.tfas, key.list == GridList::EqualFull);
        // A negative column means this key writes no pair radius, and the catalogue cells stay as
        // they are.
        if (pair.column >= 0)
            for (int r = 0; r < rows; ++r) {
                QStringList& cells = grid->cells[std::size_t(r)];
                // Short rows are padded with empty cells so that the pair column exists before it
                // is assigned.
                while (cells.size() <= pair.column)
                    cells << QString();
                cells[pair.column] = pair.values[r];
            }
    }

    // Each row's section as the evaluation of a click reads it.
    const CatalogueFamily family = gridFamily(key.list);
    // Rows are read with the key's normalised section type and radii, which match every member
    // that maps to this key.
    const RowReading reading{key.sectionType, key.list == GridList::EqualFull, key.heldIx,
                             key.heldIy};
    grid->rows.reserve(std::size_t(rows));
    grid->shapes.reserve(std::size_t(rows));
    for (int r = 0; r < rows; ++r) {
        grid->rows.push_back(sectionOfRow(family, cellsOf(grid->cells[std::size_t(r)]), reading));
        grid->shapes.push_back(rowShape(key.list, r));
    }
    grid->massOrder.resize(std::size_t(rows));
    std::iota(grid->massOrder.begin(), grid->massOrder.end(), 0);
    // Ties in massM keep their grid order. For example, rows 3 and 5 of equal mass stay in the
    // order 3, 5.
    std::stable_sort(grid->massOrder.begin(), grid->massOrder.end(), [&](int a, int b) {
        return grid->rows[std::size_t(a)].section.massM < grid->rows[std::size_t(b)].section.massM;
    });
    return grid;
}

// The grids read so far. The batch searches from several threads at once: the
// map is looked up and filled under a lock; a grid once built is never changed
// or removed, so the reference returned stays valid and is read without one.
const ShownGrid& shownGrid(GridList list, const SectionSearch& member) {
    // Building happens under the lock, so a second thread asking for a grid that is still being
    // built waits for it. Map nodes and unique_ptr targets never move, so the reference returned
    // stays valid after later insertions.
    static std::mutex mutex;
    static std::map<GridKey, std::unique_ptr<ShownGrid>> cache;
    const GridKey key = gridKey(list, member);
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, buildGrid(key)).first;
    return *it->second;
}

// A section taken by the member: Ry by its rolled thickness as the automatic
// mode sets it, then the check after selection, the final slenderness check
// of the results and the local stability of its elements.
struct SectionOutcome {
    // RowCheck flags filled in step by step; whatever was not reached stays false.
    RowCheck check;
    // The Ry the thickness rule gives, which is set even when the thickness is out of range.
    double ry = 0;
    calc::SectionCheck values;
    LocalCheckMember local; // the member as the local checks read it
    // Empty when the local checks were not run, or when they give no stability result.
    std::optional<calc::LocalStability> stability;
};

// Copies the member's data into the form the local checks read, together with the Ry from the
// thickness rule, the row's area and the λ̄ from the section check.
LocalCheckMember localCheckMember(const SectionSearch& m, const SectionRecord& s, double ry,
                                  const calc::SectionCheck& values) {
    LocalCheckMember l;
    l.code = m.code;
    l.tension = m.tension;
    l.sectionType = m.sectionType;
    l.N = m.force;
    l.gammaN = m.gammaN;
    l.gammaC = m.gammaC;
    l.length = m.length;
    l.Ry = ry;
    l.E = m.E;
    l.lambdaBar = values.stress.lambdaBar;
    l.area = s.area;
    return l;
}

// When the local stability of a row is checked: a search needs it only for
// the rows that pass the other checks (it decides nothing for the rest); a row
// taken shows it whatever they say.
enum class LocalStep { Always, AfterTheOtherChecks };

// Runs the steps in the order the automatic mode uses: Ry by rolled thickness, then checkSection,
// then the local stability. Each step can stop the chain, and any flag it does not reach stays
// false, so passes() is false.
SectionOutcome checkSectionOf(const SectionRecord& s, const calc::SectionShape& shape,
                              const SectionSearch& m, LocalStep step) {
    SectionOutcome out;
    out.check.evaluated = true;
    const calc::RyByThickness ry = calc::ryByThickness(m.code, m.sectionType, m.steel, s.tst, m.ry);
    out.ry = ry.Ry;
    // An out-of-range thickness leaves only evaluated and ry set. values and local keep their
    // default values.
    if (!ry.inRange)
        return out; // the automatic selection stops here
    out.check.thicknessInRange = true;
    calc::SectionCheckInput in;
    in.tension = m.tension;
    in.code = m.code;
    in.curveType = m.curveType;
    in.E = m.E;
    in.N = m.force;
    in.gammaN = m.gammaN;
    in.gammaC = m.gammaC;
    in.Ry = ry.Ry;
    in.lx = m.lx;
    in.ly = m.ly;
    in.sectionType = m.sectionType;
    in.area = s.area;
    in.ix = s.ix;
    in.iy = s.iy;
    in.limitRule = m.limitRule;
    in.landaU = m.lambdaLimit;
    in.fi = m.fi;
    out.values = calc::checkSection(in);
    out.check.strengthOk = out.values.strengthOk();
    out.check.slendernessOk = out.values.slendernessOk();
    if (step == LocalStep::AfterTheOtherChecks &&
        !(out.check.strengthOk && out.check.slendernessOk))
        return out; // fails already: localOk stays false, unchecked
    out.local = localCheckMember(m, s, ry.Ry, out.values);
    // The 0 passed here is kept as it stands; only the stability part of the result is used.
    out.stability = localChecks(shape, 0, out.local).stability;
    // A row for which the local checks give no stability result counts as passing them.
    out.check.localOk = !out.stability || out.stability->passes();
    return out;
}

// Works from the section cached in the grid. A row whose cells could not be read comes back with
// evaluated false and the read error, and checkSectionOf is not called.
SectionOutcome checkCachedRow(const ShownGrid& grid, std::size_t r, const SectionSearch& m) {
    const RowSection& row = grid.rows[r];
    if (!row.ok) {
        SectionOutcome failed;
        failed.check.error = row.error;
        return failed;
    }
    return checkSectionOf(row.section, grid.shapes[r], m, LocalStep::AfterTheOtherChecks);
}

// The least area any passing row can have: σ ≥ 10·N·γn/A whatever the
// buckling coefficient (φ ≤ 1), and Ry is at most the steel's largest.
double leastPassingArea(const SectionSearch& m) {
    // Uses the highest Ry of the steel's thickness ranges when the steel has rows. Otherwise it
    // keeps the member's stored Ry, for example a typed-in one.
    double ry = m.ry;
    if (const auto span = calc::steelThicknessSpan(m.code, m.sectionType, m.steel);
        span && span->rows)
        ry = span->maxRy;
    const double area = calc::requiredAreaTension(m.force, ry, m.gammaN, m.gammaC);
    // The bound is lowered by a factor of 1e-9. For example, a required area of 10.0 gives
    // 9.99999999, so a row whose area is exactly 10.0 is still checked.
    return area * (1 - 1e-9); // rounding never rejects a row at the bound
}

} // namespace

// Maps a section type, catalogue variant and tee series to the grid the window shows. Every type
// not named below falls to the pipe lists.
GridList memberGrid(core::SectionType sectionType, int catalogueVariant, TeeSeries tees) {
    switch (sectionType) {
    case core::SectionType::EqualAnglesT:
        return catalogueVariant == core::SortEqualAngles8509 ? GridList::EqualFull
                                                             : GridList::EqualShort;
    case core::SectionType::EqualAnglesCross: // the cross radii exist for the abridged list only
        return GridList::EqualShort;
    case core::SectionType::UnequalAnglesShortLegs:
    case core::SectionType::UnequalAnglesLongLegs:
        return GridList::Unequal;
    case core::SectionType::Tee:
        switch (tees) {
        case TeeSeries::Beam:
            return GridList::TeesBeam;
        case TeeSeries::Column:
            return GridList::TeesColumn;
        case TeeSeries::Wide:
            return GridList::TeesWide;
        // All has no list of its own and falls through to TeesAll.
        case TeeSeries::All:
            break;
        }
        return GridList::TeesAll;
    case core::SectionType::SquareHollow:
        return GridList::Square;
    case core::SectionType::RectHollowA:
    case core::SectionType::RectHollowB:
        return GridList::Rect;
    default:
        // The variant picks among the pipe lists; any other variant gives the abridged list.
        if (catalogueVariant == core::SortPipesSeamless)
            return GridList::PipesSeamless;
        if (catalogueVariant == core::SortPipesWeldedFull)
            return GridList::PipesFull;
        return GridList::PipesShort;
    }
}

CatalogueFamily gridFamily(GridList list) {
    switch (list) {
    case GridList::EqualShort:
    case GridList::EqualFull:
        return CatalogueFamily::EqualAngles;
    case GridList::Unequal:
        return CatalogueFamily::UnequalAngles;
    case GridList::TeesAll:
    case GridList::TeesBeam:
    case GridList::TeesColumn:
    case GridList::TeesWide:
        return CatalogueFamily::Tees;
    case GridList::PipesShort:
    case GridList::PipesSeamless:
    case GridList::PipesFull:
        return CatalogueFamily::Pipes;
    case GridList::Square:
        return CatalogueFamily::SquareHollow;
    case GridList::Rect:
        return CatalogueFamily::RectHollow;
    }
    // Reached only for a value outside the enumerators.
    return CatalogueFamily::Pipes;
}

const std::vector<QStringList>& shownGridRows(GridList list, const SectionSearch& member) {
    return shownGrid(list, member).cells;
}

// Designation keys are cached per list from the raw catalogue cells, under its own lock. The match
// is a linear scan that returns the first row whose key equals the key of `designation`.
int findDesignation(GridList list, const QString& designation) {
    static std::mutex mutex; // see shownGrid
    static std::map<GridList, std::vector<QString>> keysOf;
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = keysOf.find(list);
    if (it == keysOf.end()) {
        std::vector<QString> keys;
        const CatalogueFamily family = gridFamily(list);
        for (int r = 0; r < gridRowCount(list); ++r) {
            const QStringList cells = gridRowCells(list, r);
            // The raw cells are used here, not the member's grid, because the designation does not
            // depend on the radius columns.
            keys.push_back(designationKey(rowDesignation(family, cellsOf(cells))));
        }
        it = keysOf.emplace(list, std::move(keys)).first;
    }
    const QString key = designationKey(designation);
    const std::vector<QString>& keys = it->second;
    for (std::size_t r = 0; r < keys.size(); ++r)
        if (keys[r] == key)
            return int(r);
    return -1;
}

// `row` must be a valid index into the grid. The section is read again with the member's own
// section type and held radii, not the key's normalised ones, so the stored section is exactly
// what a click would read.
TakenRow takeRow(GridList list, int row, const SectionSearch& member) {
    const ShownGrid& grid = shownGrid(list, member);
    const QStringList& cells = grid.cells[std::size_t(row)];
    const RowSection read = sectionOfRow(
        gridFamily(list), cellsOf(cells),
        {member.sectionType, list == GridList::EqualFull, member.heldIx, member.heldIy});
    TakenRow taken;
    if (!read.ok) {
        taken.check.error = read.error;
        return taken;
    }
    taken.section = read.section;
    const SectionOutcome out =
        checkSectionOf(read.section, grid.shapes[std::size_t(row)], member, LocalStep::Always);
    taken.check = out.check;
    taken.ry = out.ry;
    taken.values = out.values;
    // Stability and filler plates need the Ry from an in-range thickness, so an out-of-range row
    // leaves them empty.
    if (out.check.thicknessInRange) {
        taken.local.stability = out.stability;
        taken.local.fillers =
            fillerPlatesOf(fillerPlateRadius(list, row, member.sectionType), out.local);
    }
    return taken;
}

// The first row in mass order that passes is the lightest, with ties already broken by grid order.
// Returns -1 when the walk ends without a pass.
int lightestAdequateRow(GridList list, const SectionSearch& member) {
    const ShownGrid& grid = shownGrid(list, member);
    const double leastArea = leastPassingArea(member);
    for (const int r : grid.massOrder) {
        const RowSection& row = grid.rows[std::size_t(r)];
        // Rows below the area bound cannot meet σ ≤ Ry·γc, so their checks are skipped. An
        // unreadable row is not skipped here and fails in checkCachedRow instead.
        if (row.ok && row.section.area < leastArea)
            continue;
        if (checkCachedRow(grid, std::size_t(r), member).check.passes())
            return r;
    }
    return -1;
}

int lightestRowForAll(GridList list, const std::vector<SectionSearch>& members) {
    if (members.empty())
        return -1;
    // One grid per member (the pair radius follows each member's gusset); the
    // rows, their areas and their order by mass are the catalogue's.
    std::vector<const ShownGrid*> grids;
    // The largest bound over all members, since a row has to pass for every one of them.
    double leastArea = 0;
    for (const SectionSearch& m : members) {
        grids.push_back(&shownGrid(list, m));
        leastArea = std::max(leastArea, leastPassingArea(m));
    }
    // Row index r means the same catalogue row in every member's grid, so the first grid's mass
    // order works for all of them.
    const ShownGrid& first = *grids.front();
    for (const int r : first.massOrder) {
        const RowSection& row = first.rows[std::size_t(r)];
        if (row.ok && row.section.area < leastArea)
            continue;
        bool all = true;
        // Stops at the first member the row fails for.
        for (std::size_t k = 0; k < members.size() && all; ++k)
            all = checkCachedRow(*grids[k], std::size_t(r), members[k]).check.passes();
        if (all)
            return r;
    }
    return -1;
}

QString rowDesignationText(GridList list, int row) {
    return rowDesignation(gridFamily(list), cellsOf(gridRowCells(list, row)));
}

// Checks every row with no area shortcut, because each row needs its own pass or fail flag.
std::vector<bool> adequateRows(GridList list, const SectionSearch& member) {
    const ShownGrid& grid = shownGrid(list, member);
    std::vector<bool> result;
    result.reserve(grid.rows.size());
    for (std::size_t r = 0; r < grid.rows.size(); ++r)
        result.push_back(checkCachedRow(grid, r, member).check.passes());
    return result;
}

// Returns criterion None as soon as any row passes. Otherwise it tracks, for each criterion, the
// closest row among the rows that reached that check, and names the first criterion in the chain
// that no row gets past.
NoAdequateRow whyNoRowPasses(GridList list, const SectionSearch& member) {
    const ShownGrid& grid = shownGrid(list, member);
    NoAdequateRow why;
    why.tension = member.tension;
    why.steel = member.steel;
    // The closest row by the criterion that fails: least σ/(Ry·γc) among rows
    // of a valid thickness, least λmax/λu among rows that meet the stress,
    // least local ratio among rows that meet both.
    int inRange = 0, stressRow = -1, slenderRow = -1, localRow = -1;
    double bestStress = 0, bestSlender = 0, bestLocal = 0;
    calc::LocalElement localElement = calc::LocalElement::None;
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        const SectionOutcome out = checkCachedRow(grid, r, member);
        const RowCheck& c = out.check;
        if (c.passes())
            return why;
        // Rows that cannot be read or whose thickness is out of range add to no criterion. If
        // every row is like that, the result is Thickness.
        if (!c.evaluated || !c.thicknessInRange)
            continue;
        ++inRange;
        // The stress utilisation. For example, σ = 230 with Ry·γc = 240 gives 0.958; a smaller
        // value is closer to passing.
        const double stress = out.values.stress.sigma / out.values.ryGammaC;
        if (stressRow < 0 || stress < bestStress) {
            stressRow = int(r);
            bestStress = stress;
        }
        if (c.strengthOk) {
            const double slender = out.values.final.slenderness.max / out.values.final.landaU;
            if (slenderRow < 0 || slender < bestSlender) {
                slenderRow = int(r);
                bestSlender = slender;
            }
        }
        // Only rows that passed strength and slenderness got local results, because checkCachedRow
        // stops before the local step otherwise.
        if (c.strengthOk && c.slendernessOk && out.stability) {
            const calc::LocalElementCheck& g = out.stability->governingCheck();
            if (localRow < 0 || g.ratio() < bestLocal) {
                localRow = int(r);
                bestLocal = g.ratio();
                localElement = g.element;
            }
        }
    }
    if (inRange == 0) {
        why.criterion = NoAdequateRow::Thickness;
        const auto span = calc::steelThicknessSpan(member.code, member.sectionType, why.steel);
        // With no span known, the steel is treated as having rows.
        why.steelHasRows = !span || span->rows;
        why.sectionType = member.sectionType;
        if (span) {
            why.minThickness = span->min;
            why.maxThickness = span->max;
        }
    } else if (slenderRow < 0) {
        why.criterion = NoAdequateRow::Stress;
        why.closest = grid.rows[std::size_t(stressRow)].section.name.trimmed();
        why.ratio = bestStress;
    } else if (localRow >= 0) {
        why.criterion = NoAdequateRow::Local;
        why.closest = grid.rows[std::size_t(localRow)].section.name.trimmed();
        why.ratio = bestLocal;
        why.element = localElement;
    } else {
        why.criterion = NoAdequateRow::Slenderness;
        why.closest = grid.rows[std::size_t(slenderRow)].section.name.trimmed();
        why.ratio = bestSlender;
    }
    return why;
}

namespace {

// A steel that has no row for the member's section family under SP 16.
QString steelWithoutRowsText(const SectionSearch& member) {
    // Shows "-" when the section type has no SP 16 table.
    const std::optional<calc::Sp16Table> table = calc::sp16TableOfSection(member.sectionType);
    return QStringLiteral("steel %1 has no row for this section type in table %2 of "
                          "SP 16.13330.2017")
        .arg(member.steel, table ? calc::sp16TableName(*table) : QStringLiteral("-"));
}

} // namespace

// Without a span, the range in the message is printed as 0 to 0 mm.
QString thicknessOutOfRangeReason(const SectionSearch& member, double tst) {
    const auto span = calc::steelThicknessSpan(member.code, member.sectionType, member.steel);
    if (span && !span->rows)
        return steelWithoutRowsText(member);
    return QStringLiteral("rolled thickness t = %1 mm lies outside the range of steel %2 (%3 to "
                          "%4 mm)")
        .arg(num::fixed(tst, 0, 2), member.steel, num::general(span ? span->min : 0),
             num::general(span ? span->max : 0));
}

QString noAdequateRowReason(GridList list, const SectionSearch& member) {
    const NoAdequateRow why = whyNoRowPasses(list, member);
    // The word in the message follows the member: "strength" in tension, "stability" in
    // compression.
    const QString check = member.tension ? QStringLiteral("strength") : QStringLiteral("stability");
    switch (why.criterion) {
    case NoAdequateRow::None:
        return {};
    case NoAdequateRow::Thickness:
        if (!why.steelHasRows)
            return steelWithoutRowsText(member);
        return QStringLiteral(
                   "no row has a rolled thickness within the range of steel %1 (%2 to %3 mm)")
            .arg(why.steel, num::general(why.minThickness), num::general(why.maxThickness));
    case NoAdequateRow::Stress:
        return QStringLiteral("no row meets the %1 check sigma <= Ry*gammaC; the closest is %2 "
                              "with sigma/(Ry*gammaC) = %3")
            .arg(check, why.closest, num::fixed(why.ratio, 0, 3));
    case NoAdequateRow::Slenderness:
        return QStringLiteral("no row that meets the %1 check meets lambda_max <= lambda_u; the "
                              "closest is %2 with lambda_max/lambda_u = %3")
            .arg(check, why.closest, num::fixed(why.ratio, 0, 3));
    case NoAdequateRow::Local:
        return QStringLiteral("no row that meets the stability and slenderness checks meets the "
                              "local stability check; the closest is %1 with %2 = %3 of its limit")
            .arg(why.closest, QString::fromLatin1(calc::localElementKey(why.element)),
                 num::fixed(why.ratio, 0, 3));
    }
    // Reached only for a criterion value outside the cases above.
    return {};
}

// ---- The member of the design state -------------------------------------------

SectionSearch sectionSearch(const core::DesignState& s, bool tension) {
    // Copies the member, the additional data, the gusset and the held radii. Ry is copied as
    // stored, and each row's check then sets its own Ry by thickness.
    SectionSearch m;
    m.tension = tension;
    m.sectionType = s.sectionType;
    m.force = s.forceKn;
    m.length = s.lengthMm;
    m.lx = s.effectiveLengthX;
    m.ly = s.effectiveLengthY;
    m.gammaN = s.gammaN;
    m.gammaC = s.gammaC;
    m.steel = s.steelName.str();
    m.ry = s.ry;
    m.code = s.designCode;
    m.curveType = s.curveType;
    m.E = double(s.elasticModulus);
    m.limitRule = s.limitRule;
    m.lambdaLimit = s.lambdaLimit;
    m.fi = s.phi;
    m.gusset = s.gussetThickness;
    m.heldIx = s.ix;
    m.heldIy = s.iy;
    return m;
}

const std::vector<QStringList>& shownGridRows(const core::DesignState& s, GridList list) {
    // Tension is not part of GridKey, so the shown cells do not depend on it.
    return shownGridRows(list, sectionSearch(s, false));
}

int lightestAdequateRow(const core::DesignState& s, GridList list, bool tension) {
    return lightestAdequateRow(list, sectionSearch(s, tension));
}

std::vector<bool> adequateRows(const core::DesignState& s, GridList list, bool tension) {
    return adequateRows(list, sectionSearch(s, tension));
}

NoAdequateRow whyNoRowPasses(const core::DesignState& s, GridList list, bool tension) {
    return whyNoRowPasses(list, sectionSearch(s, tension));
}

QString noAdequateRowReason(const core::DesignState& s, GridList list, bool tension) {
    return noAdequateRowReason(list, sectionSearch(s, tension));
}

// An unreadable row changes nothing. An out-of-range row stores the section and Ry but none of the
// check results. Otherwise the stress check, its deviation and the final slenderness check are
// stored as well.
void storeTakenRow(core::DesignState& ds, const TakenRow& taken, bool tension) {
    if (!taken.check.evaluated)
        return;
    const SectionRecord& s = taken.section;
    ds.massPerMetre = s.massM;
    // The mass is worked out from massM and the design state's own lengthMm, and depends on its
    // section type.
    ds.mass = calc::sectionMass(ds.sectionType, s.massM, ds.lengthMm);
    ds.rolledThickness = s.tst;
    ds.ix = s.ix;
    ds.iy = s.iy;
    ds.area = s.area;
    ds.sectionName = s.name;
    ds.sectionTaken = true;
    ds.ry = taken.ry;
    if (!taken.check.thicknessInRange)
        return;
    calc::storeStressCheck(ds, taken.values.stress, tension);
    ds.deviation = taken.values.stress.delta;
    calc::storeSlendernessCheck(ds, taken.values.final, tension);
}

// The search record is built from `ds` before any field of `ds` is written, so the check sees the
// member as it was.
RowCheck takeRow(core::DesignState& ds, GridList list, int row, bool tension) {
    const TakenRow taken = takeRow(list, row, sectionSearch(ds, tension));
    storeTakenRow(ds, taken, tension);
    return taken.check;
}

} // namespace catalogue
