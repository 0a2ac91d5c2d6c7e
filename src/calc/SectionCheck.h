#pragma once
// The checks of a chosen section as pure functions: the check after a row is
// taken (strength in tension, stability in compression, with the limit
// slenderness by the rule chosen) and the final slenderness check that the
// results run. The workflow's routines checkTakenSection (selection),
// checkCurrentSection (catalogue) and finalSlendernessCheck (report) are
// adapters over these that store the results in the design state.

#include "calc/MemberFormulas.h"
#include "core/SectionType.h"

namespace calc {

// A member with its section, as the checks read it.
struct SectionCheckInput {
    bool tension = false;
    int code = CodeSnip; // φ by SNiP II-23-81*, SP 53-102-2004 or SP 16.13330.2017
    int curveType = 0;   // SP buckling curve 1 (a), 2 (b), 3 (c)
    double E = 206000;   // MPa
    double N = 0;        // kN, magnitude
    double gammaN = 1, gammaC = 1;
    double Ry = 0;         // MPa, after the rule by rolled thickness
    double lx = 0, ly = 0; // effective lengths, mm
    core::SectionType sectionType =
        core::SectionType::None; // crossed angles take the larger length for both λ
    double area = 0, ix = 0, iy = 0;
    int limitRule = 0; // limitRule: 1–4 by table 19*, else λu as held
    double landaU = 0; // λu held: tension, a typed-in limit
    double fi = 0;     // φ held: kept when the slenderness gives none
};

// The check after a row is taken. In compression every field is computed; in
// tension σ and Δ are, the rest keeps the input (fi, landaU) or is 0 (alpha).
struct StressCheck {
    Slenderness slenderness;
    double lambdaBar = 0; // compression: λ̄ at λmax
    double fi = 0;        // compression: φ at λmax (the held φ when none)
    double sigma = 0;     // MPa
    double alpha = 0;     // compression: α of the limit rule
    double landaU = 0;    // compression: by the rule or held; tension: held
    double delta = 0;     // |Ry·γc − σ| / (Ry·γc), %
};
StressCheck stressCheck(const SectionCheckInput& in);

// The final slenderness check, with the φ held in the input: λx, λy, λmax, and
// in compression α and λu by the rule (λu held in tension and for a typed-in
// limit).
struct SlendernessCheck {
    Slenderness slenderness;
    double alpha = 0; // compression only
    double landaU = 0;
};
SlendernessCheck slendernessCheck(const SectionCheckInput& in);

// Both, as a row taken in the automatic mode goes through them before its
// results are shown.
struct SectionCheck {
    StressCheck stress;
    SlendernessCheck final;
    double ryGammaC = 0;

    // Equality is the favourable case.
    bool strengthOk() const { return !(stress.sigma > ryGammaC); }
    bool slendernessOk() const { return !(final.slenderness.max > final.landaU); }
};
SectionCheck checkSection(const SectionCheckInput& in);

} // namespace calc
