/*
 * Builds the texts of the radius columns in the angle grids. The pair-radius column has a header
 * that depends on the gusset thickness, and the cross-radius column belongs to the abridged
 * equal-angle list. An empty header marks a thickness the gusset table does not know. In that case
 * pairRadiusColumn fills the column with empty texts, which the row evaluation then reports as a
 * missing pair radius.
 */
#include "catalogue/RadiusColumns.h"

#include "calc/GussetPlate.h"
#include "calc/MemberFormulas.h"
#include "catalogue/Catalogue.h"
#include "common/NumberFormat.h"
#include "core/DesignState.h"

namespace catalogue {

namespace {

QString radiusHeader(const char* axis, double tfas) {
    // Any thickness that isGussetThickness rejects gives an empty header, which blanks the whole
    // column.
    if (!calc::isGussetThickness(tfas))
        return {};
    // For example, axis "iy2" and tfas 10 give "iy2 (tf=10), см".
    return QStringLiteral("%1 (tf=%2), см").arg(QLatin1String(axis), num::general(tfas));
}

} // namespace

QString iy2Header(double tfas) {
    return radiusHeader("iy2", tfas);
}

QString ix2Header(double tfas) {
    return radiusHeader("ix2", tfas);
}

PairRadiusColumn pairRadiusColumn(core::SectionType sectionType, double tfas, bool fullList) {
    using catalogue::Id;
    PairRadiusColumn result;
    const char *I = nullptr, *z = nullptr;
    Id id;
    if (sectionType == core::SectionType::EqualAnglesT) {
        // Only equal angles in a T choose between the full and abridged table. Both unequal angle
        // types use the one table.
        id = fullList ? Id::UgolRavn : Id::UgolRavnKor;
        I = "Ix";
        z = "z0";
        result.column = 9;
        result.header = iy2Header(tfas);
    } else if (sectionType == core::SectionType::UnequalAnglesShortLegs ||
               sectionType == core::SectionType::UnequalAnglesLongLegs) {
        id = Id::UgolNeravn;
        const bool shortLegs = sectionType == core::SectionType::UnequalAnglesShortLegs;
        // Short legs together use Ix and y0 under the ix2 header; long legs together use Iy and x0
        // under the iy2 header.
        I = shortLegs ? "Ix" : "Iy";
        z = shortLegs ? "y0" : "x0";
        result.column = 11;
        result.header = shortLegs ? ix2Header(tfas) : iy2Header(tfas);
    } else {
        // Any other section type gets column -1, an empty header and no values.
        return result;
    }
    const catalogue::Table& t = catalogue::table(id);
    // No gusset chosen (or a thickness the table does not know): the column
    // stays empty, so a row cannot be taken with radii of no gusset at all.
    if (result.header.isEmpty()) {
        // One empty text per row keeps the column as long as the grid.
        for (int r = 0; r < t.rows; ++r)
            result.values << QString();
        return result;
    }
    const int cI = t.column(I), cz = t.column(z), cA = t.column("A");
    for (int r = 0; r < t.rows; ++r) {
        const double radius =
            calc::pairRadius(t.value(r, cI), t.value(r, cz), t.value(r, cA), tfas);
        // Three decimals, at least 4 characters wide, cut to 15.
        result.values << num::cut(num::fixed(radius, 4, 3), 15);
    }
    return result;
}

QStringList crossRadiusTexts(double tfas) {
    // Always the abridged equal-angle table, whatever list is shown.
    const catalogue::Table& t = catalogue::table(catalogue::Id::UgolRavnKor);
    const int A = t.column("A"), z0 = t.column("z0"), Iy0 = t.column("Iy0");
    QStringList column;
    for (int r = 0; r < t.rows; ++r) {
        const double i = calc::crossRadius(t.value(r, A), t.value(r, z0), t.value(r, Iy0), tfas);
        // The same format as the pair radii, but cut to 12 characters.
        column << num::cut(num::fixed(i, 4, 3), 12);
    }
    return column;
}

} // namespace catalogue
