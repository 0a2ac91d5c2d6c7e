#pragma once
// The lightest adequate section of a member: over the rows of the member's
// catalogue grid, the row with the least mass per metre that passes the
// automatic mode's checks, ties going to the row that comes first.
//
// Every number is the one the catalogue window would show and use for that
// row: the rows are the grid's cell texts (GridCells), with the pair-radius
// column of the gusset step or the cross-radius column of crossed angles in
// place, read by sectionOfRow; the checks are those run after a row is taken
// (Ry by the rolled thickness, calc::checkSection: the check after selection
// and the final slenderness check of the results).
//
// A row passes when its rolled thickness lies within the steel's thickness
// ranges (Ry is then the Ry of its range; a typed-in Ry never changes),
// σ ≤ Ry·γc, λmax ≤ λu and, in compression, the local stability of every
// element of its section holds (LocalChecks.h) — equality being the
// favourable case, as in the results window.
//
// The search works on a SectionSearch record: the member as the member input,
// the additional data and the section type gave it. The routines at the end
// build that record from the design state for the catalogue window.

#include "calc/SectionCheck.h"
#include "catalogue/GridCells.h"
#include "catalogue/LocalChecks.h"
#include "catalogue/RowEvaluation.h"
#include "core/SectionType.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace core {
struct DesignState;
}

namespace catalogue {

// The tee series of the chooser: all three, or one of its pop-up items.
enum class TeeSeries { All, Beam, Column, Wide };

// The grid a section type and catalogue variant show: type 1 with variant 1
// the full equal-angle list (crossed angles, type 2, always the abridged one), type 9 with variant
// 3 the seamless pipes and with 4 the full welded list, type 5 the series chosen.
GridList memberGrid(core::SectionType sectionType, int catalogueVariant,
                    TeeSeries tees = TeeSeries::All);

// The catalogue window's family (page) of a grid.
CatalogueFamily gridFamily(GridList list);

// Index of the data row (from 0) of `list` whose designation is `designation`
// as the window shows it ("63 x 5", "1020 x 9", "20ШT1", "40x40x2"); blanks
// and the look-alike Cyrillic letters Т, К, С, х are not told apart. -1 when
// no row has it. The designation is the catalogue's: it does not depend on
// the member.
int findDesignation(GridList list, const QString& designation);

// The member, as the search and the check of a row read it.
struct SectionSearch {
    bool tension = false;
    core::SectionType sectionType = core::SectionType::None;
    double force = 0;      // N, kN (magnitude)
    double length = 0;     // geometric length, mm (filler plates)
    double lx = 0, ly = 0; // effective lengths, mm
    double gammaN = 1, gammaC = 1;
    QString steel;             // SteelName; empty for a typed-in Ry
    double ry = 0;             // Ry as the additional data stored it, MPa
    int code = calc::CodeSnip; // design code: φ and Ry by thickness
    int curveType = 0;
    double E = 206000;
    int limitRule = 0;      // limitRule
    double lambdaLimit = 0; // λu held: tension, a typed-in compression limit
    double fi = 0;          // φ held: kept when a row's slenderness gives none
    double gusset = 0;      // gussetThickness, the gusset of angle pairs, mm
    // Radii kept by a row whose family gives none for the section type (a
    // grid of another family than the section type's).
    double heldIx = 0, heldIy = 0;
};

// The cell texts of every data row of `list` as the catalogue window shows
// them for the member: the catalogue cells, plus column 9 (equal angles) or 11
// (unequal angles) with the pair radius for its section type and gusset, or,
// for crossed angles (type 2), column 7 with the cross radius on the gusset of
// its force. Built once per grid and gusset, then kept.
const std::vector<QStringList>& shownGridRows(GridList list, const SectionSearch& member);

// The outcome of taking one row.
struct RowCheck {
    bool evaluated = false;        // the cells could be read
    bool thicknessInRange = false; // Tst within the steel's ranges (always for a typed Ry)
    bool strengthOk = false;       // σ ≤ Ry·γc
    bool slendernessOk = false;    // λmax ≤ λu
    bool localOk = false;          // local stability holds (always in tension)
    QString error;                 // evaluation error text when !evaluated

    bool passes() const {
        return evaluated && thicknessInRange && strengthOk && slendernessOk && localOk;
    }
};

// A row taken as the windows take it in the automatic mode when the row is
// taken and the results are shown: its section, Ry by its rolled thickness
// (an out-of-range thickness keeps the steel's Ry and stops there), the check
// after selection, the final slenderness check and the local checks.
struct TakenRow {
    RowCheck check;
    SectionRecord section;     // when check.evaluated
    double ry = 0;             // Ry after the thickness rule
    calc::SectionCheck values; // when check.thicknessInRange
    calc::LocalChecks local;   // when check.thicknessInRange
};
TakenRow takeRow(GridList list, int row, const SectionSearch& member);

// The lightest adequate row of `list` (from 0) for the member, or -1 when no
// row passes. Each row is checked from the steel's own Ry.
int lightestAdequateRow(GridList list, const SectionSearch& member);

// The lightest row of `list` that passes for every one of `members` (members
// designed as one section, as the chords of a truss), ties going to the row
// that comes first; -1 when no row passes for all of them (or there are none).
int lightestRowForAll(GridList list, const std::vector<SectionSearch>& members);

// The designation of a row as the catalogue window shows it ("63 x 5").
QString rowDesignationText(GridList list, int row);

// The check of every row of `list` (passes or not), in grid order — for
// drawing the failing rows in grey.
std::vector<bool> adequateRows(GridList list, const SectionSearch& member);

// Why no row of `list` passes for the member: the criterion that no row
// meets, with the closest row by that criterion.
struct NoAdequateRow {
    enum Criterion {
        None,        // a row passes
        Thickness,   // no row's rolled thickness lies within the steel's ranges
        Stress,      // no row meets σ ≤ Ry·γc
        Slenderness, // no row that meets the stress meets λmax ≤ λu
        Local,       // no row that meets both meets the local stability
    };
    Criterion criterion = None;
    bool tension = false;
    QString steel;            // Thickness
    bool steelHasRows = true; // Thickness: false under SP 16 for a grade
                              // without a row for the section family
    core::SectionType sectionType = core::SectionType::None; // Thickness: the member's section type
    double minThickness = 0, maxThickness = 0;               // Thickness, mm
    QString closest;  // Stress, Slenderness, Local: the closest row
    double ratio = 0; // its σ/(Ry·γc), λmax/λu, or the governing element's ratio
    calc::LocalElement element = calc::LocalElement::None; // Local: that element
};
NoAdequateRow whyNoRowPasses(GridList list, const SectionSearch& member);

// The same as one line of the command line's messages (English); empty when a
// row passes.
QString noAdequateRowReason(GridList list, const SectionSearch& member);

// Why the rolled thickness `tst` of a taken row is out of range for the
// member's steel (English, as the command line's messages): the steel's
// thicknesses, or under SP 16 that the grade has no row for the section type.
QString thicknessOutOfRangeReason(const SectionSearch& member, double tst);

// ---- For the catalogue window: the member of the design state ----------------

// The search record of a design state: its member, additional data, section
// type and gusset, the held λu, φ and radii.
SectionSearch sectionSearch(const core::DesignState& s, bool tension);

// Stores a taken row into a design state as the windows leave it in the
// automatic mode: the section (massPerMetre, Mass by lengthMm, Tst, ix, iy, Area,
// sectionName, sectionTaken), Ry by the rolled thickness, and when the thickness is in
// range (taken.check.thicknessInRange) the check after selection and the final
// slenderness check (Sigma, Delta, lambdaX, lambdaY, lambdaMax and, in
// compression, lambdaBar, Fi, alpha, lambdaLimit). A row that could not be read
// stores nothing.
void storeTakenRow(core::DesignState& s, const TakenRow& taken, bool tension);

// The routines above for the member of a design state, which they leave as it
// was.
const std::vector<QStringList>& shownGridRows(const core::DesignState& s, GridList list);
int lightestAdequateRow(const core::DesignState& s, GridList list, bool tension);
std::vector<bool> adequateRows(const core::DesignState& s, GridList list, bool tension);
NoAdequateRow whyNoRowPasses(const core::DesignState& s, GridList list, bool tension);
QString noAdequateRowReason(const core::DesignState& s, GridList list, bool tension);

// Takes row `row` of `list` into the design state `s` as the windows do in the
// automatic mode (takeRow, then storeTakenRow).
RowCheck takeRow(core::DesignState& s, GridList list, int row, bool tension);

} // namespace catalogue
