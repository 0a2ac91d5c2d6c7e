/*
 * Reads one band table two ways: gussetThickness and isGussetThickness apply the rule, and
 * gussetTableText gives the window's cells. A change to kGussetBands therefore reaches both.
 */
#include "calc/GussetPlate.h"

#include "common/NumberFormat.h"

namespace calc {

// Takes the first band whose upTo is at least N: 250 kN gives 8 mm, 251 kN gives 10, and 2000 kN
// passes all seven bands and gives 20.
double gussetThickness(double N) {
    for (const GussetBand& band : kGussetBands)
        if (N <= band.upTo)
            return band.thickness;
    return kGussetThicknessAbove;
}

// The comparison is exact, so 8.0 matches but 7.9 does not.
bool isGussetThickness(double t) {
    for (const GussetBand& band : kGussetBands)
        if (t == band.thickness)
            return true;
    return t == kGussetThicknessAbove;
}

QString gussetTableText(int column, int row) {
    constexpr int bands = int(std::size(kGussetBands));
    if (row < 0 || row >= kGussetTableRows || column < 0 || column > 1)
        return {};
    if (row == 0)
        return column == 0 ? QStringLiteral("Величина усилия, кН")
                           : QStringLiteral("Толщина фасонки, мм");
    // With seven bands, rows 1 to 7 are the bands and row 8 is the closing "N > 1800" line.
    if (row > bands) // above the last band
        return column == 0 ? QStringLiteral("N > ") + num::general(kGussetBands[bands - 1].upTo)
                           : num::general(kGussetThicknessAbove);
    const GussetBand& band = kGussetBands[row - 1];
    if (column == 1)
        return num::general(band.thickness);
    const QString upTo = QStringLiteral("N <= ") + num::general(band.upTo);
    // Row 1 has no lower bound. Later rows take their lower bound from the band before, so row 2
    // reads "150 < N <= 250".
    return row == 1 ? upTo
                    : num::general(kGussetBands[row - 2].upTo) + QStringLiteral(" < ") + upTo;
}

} // namespace calc
