#pragma once
// The radius columns that the selection writes into the angle grids: the pair
// radius of two angles on a gusset (column 9 of the equal angles, 11 of the
// unequal ones) with its header, and the cross radius of crossed equal angles
// (column 7 of the abridged equal-angle list). Pure: the catalogue tables and
// the formulas of calc/MemberFormulas.h.

#include "core/SectionType.h"
#include <QString>
#include <QStringList>

namespace catalogue {

// Header texts of the pair-radius column by the gusset thickness ("iy2
// (tf=10), см", "ix2 (tf=10), см"); empty for a thickness that is not one of
// the gusset table's.
QString iy2Header(double tfas);
QString ix2Header(double tfas);

// Which grid column the gusset step writes, and its texts.
struct PairRadiusColumn {
    int column = -1; // 9 for equal angles, 11 for unequal angles
    QString header;
    QStringList values; // one per catalogue row, in order
};

// The pair radii of the equal-angle abridged list (fullList false) or full
// list (true) for section type 1, or of the unequal angles for types 3 and 4.
// For other section types: column -1 and no values. For a thickness that is
// not one of the table's (no gusset chosen yet): the column with empty texts.
PairRadiusColumn pairRadiusColumn(core::SectionType sectionType, double tfas,
                                  bool fullList = false);

// Column 7 of the abridged equal-angle grid for crossed angles: the cross
// radius of each of its rows on a gusset of thickness `tfas` (three decimals,
// at least 4 wide, cut to 12).
QStringList crossRadiusTexts(double tfas);

} // namespace catalogue
