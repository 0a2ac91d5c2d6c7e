#pragma once
// The local checks of a catalogue row taken by a member: the shape of the
// row's section and the radius of one angle for its filler plates, read from
// the catalogue tables, and the checks of calc/LocalStability.h on them.

#include "calc/LocalStability.h"
#include "catalogue/GridCells.h"
#include "core/SectionType.h"

#include <optional>

namespace core {
struct DesignState;
}

namespace catalogue {

// The shape of data row `row` (from 0) of `list`: an angle's legs, thickness
// and root radius; a tee's sizes; a hollow section's sizes from its
// designation; a pipe's diameter and wall.
calc::SectionShape rowShape(GridList list, int row);

// The radius of ONE angle of row `row` about the axis parallel to the filler
// plates, as the catalogue prints it, cm: ix for equal angles in a T and for
// unequal angles with the short legs together, iy with the long legs
// together, iy0 (the least) for a cross. 0 for a section type that is not a
// pair or a cross of angles, or a list that is not its angles.
double fillerPlateRadius(GridList list, int row, core::SectionType sectionType);

// What the local checks read of the member beside its row.
struct LocalCheckMember {
    int code = 0;
    bool tension = false;
    core::SectionType sectionType = core::SectionType::None;
    double N = 0; // kN, magnitude
    double gammaN = 1, gammaC = 1;
    double length = 0;    // geometric, mm (filler plates)
    double Ry = 0;        // after the rule by rolled thickness, MPa
    double E = 206000;    // MPa
    double lambdaBar = 0; // λ̄ of the stability check
    double area = 0;      // cm²
};

// The filler plates of a pair or a cross of angles with the radius of one
// angle; none for other sections (or no radius).
std::optional<calc::FillerPlates> fillerPlatesOf(double fillerRadius, const LocalCheckMember& m);

// The local stability (compression) and the filler plates (angle pairs and
// crosses) of a shape and radius, or of a row.
calc::LocalChecks localChecks(const calc::SectionShape& shape, double fillerRadius,
                              const LocalCheckMember& m);
calc::LocalChecks localChecks(GridList list, int row, const LocalCheckMember& m);

// The member of a design state after its checks: its section, Ry, λmax,
// force and length.
LocalCheckMember localCheckMember(const core::DesignState& s, bool tension);

// The checks of the section a design state holds: its row found by sectionName
// in the grid of its section type and catalogue variant. None when no row of
// that grid carries the name (no section taken yet).
std::optional<calc::LocalChecks> localChecksOf(const core::DesignState& s, bool tension);

} // namespace catalogue
