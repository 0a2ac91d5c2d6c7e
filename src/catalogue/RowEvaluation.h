#pragma once
// Turning a catalogue row, as the grid shows it, into a section record, and
// the verdicts of the automatic mode's check. Pure forms first; evaluateRow
// and checkCurrentSection are the adapters that read and write the design
// state they are given.
//
// The evaluation reads the cell texts, not the tables: a number is used as
// shown (a pair radius written with three decimals is used with three).

#include "core/SectionType.h"
#include <functional>
#include <QString>

namespace core {
struct DesignState;
}

namespace catalogue {

// The six families of the catalogue window, by page index.
enum class CatalogueFamily {
    EqualAngles = 0,
    UnequalAngles = 1,
    Tees = 2,
    Pipes = 3,
    SquareHollow = 4,
    RectHollow = 5
};

// Cell text of the current row by column.
using RowCells = std::function<QString(int column)>;

// ---- Pure forms -----------------------------------------------------------

// A section as a catalogue row gives it.
struct SectionRecord {
    QString name;     // sectionName: "63 x 5", "  1020 x 9", "20ШT1", "40x40x2.5"
    double area = 0;  // whole section (both angles of a pair), cm²
    double ix = 0;    // cm
    double iy = 0;    // cm
    double tst = 0;   // rolled thickness governing Ry, mm
    double massM = 0; // kg/m (one angle of a pair)
};

// How a row is read: the section type picks the radii of the angle and
// rectangular families; a family that gives no radii for the section type
// leaves them at the held ones (those of the section before).
struct RowReading {
    core::SectionType sectionType = core::SectionType::None;
    bool fullEqualAngleList = false; // the row is read as a pair whatever the type
    double heldIx = 0, heldIy = 0;
};

struct RowSection {
    bool ok = false;
    QString error; // for the error box when !ok
    SectionRecord section;
};

// The section of a row; a cell that is empty or not a number (and a hollow
// section's designation without a thickness) gives !ok and the error text.
RowSection sectionOfRow(CatalogueFamily family, const RowCells& cells, const RowReading& reading);

// The designation of a row as sectionName carries it, from the cells that name
// it (no number of the row is read).
QString rowDesignation(CatalogueFamily family, const RowCells& cells);

// The verdict texts of the automatic mode's status bar for a checked section:
// the stress deviation Δ = |Ry·γc − σ|/(Ry·γc) and the slenderness deviation
// |λmax·γc − λu|/(λmax·γc), each with its side. Equality is the favourable
// case.
struct Verdicts {
    QString stress;      // status bar panel 0
    QString slenderness; // status bar panel 1
};
Verdicts sectionVerdicts(double Ry, double gammaC, double sigma, double landaMax, double landaU);

// Thickness of a hollow section from its designation "40x40x2.5" → 2.5:
// twice everything up to and including the first "x" is removed.
double thicknessFromDesignation(const QString& designation, bool* ok = nullptr);

// "ix, тр = 3.333 см": three decimals, at least two wide, cut to seven.
QString requiredRadiusText(const QString& prefix, double radius);

// ---- On the design state ---------------------------------------------------

struct EvaluationResult {
    bool ok = true;
    QString error; // for the error box when !ok; the design state is untouched then
};

// sectionOfRow into the design state `s` (massPerMetre, Mass, Tst, ix, iy, Area,
// sectionName, sectionTaken), the row read for sectionType with the held ix, iy.
// `fullEqualAngleList`: the row comes from the full list of equal angles (its
// ix, iy are read whatever the section type).
EvaluationResult evaluateRow(core::DesignState& s, CatalogueFamily family, const RowCells& cells,
                             bool fullEqualAngleList = false);

// The design check of the current section (automatic mode), after Ry has been
// refined by the thickness: σ (tension: strength; compression: stability with
// φ by the project's code), λmax, λu, the two verdict texts. Leaves Delta
// holding the slenderness percentage. calc::stressCheck on the design state `s`:
// stores Sigma, lambdaX, lambdaY, lambdaMax and, in compression, lambdaBar, Fi,
// alpha, lambdaLimit.
Verdicts checkCurrentSection(core::DesignState& s, bool tension);

} // namespace catalogue
