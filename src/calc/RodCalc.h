#pragma once
// The calculation routines of the workflow by their traced names: each takes
// what it reads as arguments and returns what it computes; none reads or
// writes a design state of its own accord. Each is a thin adapter over the
// pure formula of calc/Phi.h, calc/MemberFormulas.h, calc/SectionCheck.h or
// calc/GussetPlate.h; code that is not a step of the windows calls those
// directly. The section checks below take the design state they read or fill.
//
// Units: N kN, lengths mm, radii cm, areas cm², I cm⁴, stresses, Ry and E MPa,
// plate thickness mm, mass per metre kg/m, mass kg.

#include "calc/MemberFormulas.h"
#include "calc/SectionCheck.h"

#include <cstdint>
#include <optional>
#include <QString>

namespace core {
struct DesignState;
}

namespace calc {

// ---- Buckling coefficient φ -------------------------------------------------

// φ after SNiP II-23-81* (clause 5.3, formulas 8–10); none when the
// conditional slenderness λ̄ = λ·√(Ry/E) ≤ 0.
std::optional<double> Fi_SNiP(double Ry, double lambda, double E);

// φ after SP 53-102-2004 for curve type 1 (a), 2 (b) or 3 (c), with the limit
// 7.6/λ̄² at every λ̄, and never above 1.0.
double Fi_SP(int curveType, double Ry, double lambda, double E);

// φ after SP 16.13330.2017 for curve type 1 (a), 2 (b) or 3 (c): φ = 1 below
// λ̄ = 0.6 for types a and b, the 7.6/λ̄² limit at every λ̄, never above 1.0.
double Fi_SP16(int curveType, double Ry, double lambda, double E);

// ---- Member formulas --------------------------------------------------------

// The text with every blank removed.
QString DelProbel(const QString& text);

// a·b/1000 (mass per metre × length in mm → kg).
double Mass_Calc(double a, double b);

// Effective lengths l·μx and l·μy.
calc::Lengths Length_Ef(double l, double muX, double muY);

// Required radii of gyration lx/(10λ), ly/(10λ), cm.
calc::Radii Radius_Tr(double lx, double ly, double lambda);

// Required area in tension 10·N·γn/(Ry·γc), cm².
double Atr_Rast(double N, double Ry, double gammaN, double gammaC);

// Required area in compression 10·N·γn/(φ·Ry·γc), φ at the assumed slenderness
// `gibkost` (code 0 SNiP, 2 SP 16.13330.2017, otherwise SP 53-102-2004; both
// SP with curveType); `heldFi` is the φ kept when SNiP gives none. Returns
// the area, φ and λ̄.
calc::RequiredArea Atr_Sgat(int code, int curveType, double N, double Ry, double gammaN,
                            double gammaC, double gibkost, double E, double heldFi);

// Recommended gusset plate thickness by the force, mm (calc::gussetThickness).
double Fas_Tolsh(double N);

// ---- The section checks on a design state ------------------------------------

// The inputs of the section checks as a design state holds them: the member,
// its section, the steel's Ry, the limit rule and the held λu and φ.
calc::SectionCheckInput sectionCheckInput(const core::DesignState& s, bool tension);

// Stores a check after a row is taken into `s`: in tension Sigma; in
// compression lambdaX, lambdaY, lambdaMax, lambdaBar, Fi, Sigma, alpha, lambdaLimit.
// Delta is left to the caller.
void storeStressCheck(core::DesignState& s, const calc::StressCheck& check, bool tension);

// Stores the final slenderness check: lambdaX, lambdaY, lambdaMax, and in
// compression alpha and lambdaLimit.
void storeSlendernessCheck(core::DesignState& s, const calc::SlendernessCheck& check, bool tension);

// ---- Coefficient φe for eccentric compression -------------------------------

enum FieTableKind : std::uint8_t { FieSolid = 0, FieLattice = 1 };

// φe from SNiP II-23-81* table 74 (kind 0) or 75 (kind 1) by bilinear
// interpolation, clamped to the table's edges. Both tables are complete, so
// every m and λ̄ gives a value.
double Fie_Calc(int kind, double m, double lambda);

} // namespace calc
