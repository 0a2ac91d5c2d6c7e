#pragma once
// The recommended gusset plate thickness by the force in the member (or in
// the lattice): one table of force bands, read by the thickness rule and by
// the texts the gusset window shows.

#include <iterator>
#include <QString>

namespace calc {

struct GussetBand {
    double upTo;      // kN, the band includes it
    double thickness; // mm
};

// The bands in order of force; a force above the last band takes
// kGussetThicknessAbove.
inline constexpr GussetBand kGussetBands[] = {{150, 6},   {250, 8},   {400, 10}, {600, 12},
                                              {1000, 14}, {1400, 16}, {1800, 18}};
inline constexpr double kGussetThicknessAbove = 20;

// The recommended thickness for the force N, mm.
double gussetThickness(double N);

// Whether t is one of the table's thicknesses (6, 8, …, 20 mm).
bool isGussetThickness(double t);

// The table as the gusset window shows it: a header row, then one row per
// band ("N <= 150", "150 < N <= 250", …) and the last "N > 1800"; column 0
// the force, column 1 the thickness.
inline constexpr int kGussetTableRows = 2 + int(std::size(kGussetBands));
QString gussetTableText(int column, int row);

} // namespace calc
