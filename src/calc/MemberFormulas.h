#pragma once
// The formulas of a centrally loaded steel member after SNiP II-23-81* (φ also
// after SP 53-102-2004 and SP 16.13330.2017), as pure functions: every input is a parameter, every
// result is returned. Nothing here reads or writes the design state; the
// routines of RodCalc.h that the workflow calls by their traced names are thin
// adapters over these.
//
// Units: N kN, lengths mm, radii cm, areas cm², I cm⁴, stresses, Ry and E MPa,
// plate thickness mm, mass per metre kg/m, mass kg. The factors 10, 0.05, 0.1
// and 1000 in the formulas are the unit conversions.

#include "calc/Phi.h"
#include "core/SectionType.h"

namespace calc {

// ---- Member formulas --------------------------------------------------------

struct Lengths {
    double x = 0, y = 0; // mm
};

// Effective lengths l·μx, l·μy.
Lengths effectiveLengths(double l, double muX, double muY);

struct Radii {
    double x = 0, y = 0; // cm
};

// Required radii of gyration lx/(10λ), ly/(10λ) for the slenderness λ.
Radii requiredRadii(double lx, double ly, double lambda);

// Required area in tension 10·N·γn/(Ry·γc), cm².
double requiredAreaTension(double N, double Ry, double gammaN, double gammaC);

struct RequiredArea {
    Phi phi;         // at the assumed slenderness
    double fi = 0;   // the φ used: phi.value, or `heldFi` when there is none
    double area = 0; // cm²
};

// Required area in compression 10·N·γn/(φ·Ry·γc), φ by the code at the
// assumed slenderness; `heldFi` stands in for a φ that SNiP does not give.
RequiredArea requiredAreaCompression(int code, int curveType, double N, double Ry, double gammaN,
                                     double gammaC, double assumedSlenderness, double E,
                                     double heldFi);

struct Slenderness {
    double x = 0, y = 0; // λx = lx/(10·ix), λy = ly/(10·iy)
    double max = 0;      // the larger; λy when they are equal
};

Slenderness slenderness(double lx, double ly, double ix, double iy);

struct LimitSlenderness {
    double alpha = 0;             // α = 10·N·γn/(Ry·γc·φ·A) held within 0.5 … 1.0
    std::optional<double> landaU; // none for rules other than 1–4
};

// Limit slenderness of a compressed member, SNiP II-23-81* table 19*, by rule
// 1 (180 − 60α), 2 (120), 3 (210 − 60α), 4 (220). Other rules (tension, a
// typed-in limit) give α only: their λu is the one chosen.
LimitSlenderness limitSlenderness(int rule, double N, double gammaN, double gammaC, double Ry,
                                  double fi, double A);

// Stress in tension 10·N·γn/A, MPa.
double tensionStress(double N, double A, double gammaN);

// Stability stress 10·N·γn/(A·φ), MPa.
double stabilityStress(double N, double A, double gammaN, double fi);

// Deviation |a·γc − b| / (a·γc) · 100, % (a magnitude; which side it is on is
// told by comparing the two).
double deviation(double a, double b, double gammaC);

// Mass a·b/1000 (mass per metre × length in mm → kg).
double memberMass(double massPerMetre, double length);

// Rolled profiles in a section of type `sectionType`: two for a pair or a cross
// of angles (the catalogue's mass per metre is that of one angle), else one.
int profilesInSection(core::SectionType sectionType);

// The mass of the member: every profile of its section over its length, kg.
double sectionMass(core::SectionType sectionType, double massPerMetre, double length);

// The effective lengths a section type's slenderness is taken with. Crossed
// angles buckle about their principal axes, at 45° to the plane of the truss,
// so both slendernesses take the larger of lx and ly; other types lx and ly.
Lengths slendernessLengths(core::SectionType sectionType, double lx, double ly);

// Radius of gyration of two angles on a gusset of thickness t (mm), about the
// axis in the gusset's mid-plane: I, z0 and A of one angle.
double pairRadius(double I, double z0, double A, double t);

// Radius of gyration of two equal angles crossed on a gusset of thickness t
// (mm): the centroid of each angle lies z0 + t/2 from the centre along both
// axes, d = 0.707107·(2·z0 + 0.1·t) from it; i = √(2·(A·d² + Iy0)/(2·A)).
double crossRadius(double A, double z0, double Iy0, double t);

} // namespace calc
