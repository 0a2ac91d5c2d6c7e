#pragma once
// The buckling coefficient φ of a centrally compressed member after
// SNiP II-23-81* (clause 5.3, formulas 8–10) and SP 53-102-2004 (buckling
// curves a, b, c), as pure functions. They are defined here, in the header,
// because every check of every catalogue row calls them: the routines that
// keep their traced names (Fi_SNiP, Fi_SP) cost no extra call.

#include "calc/PhiSp16.h"

#include <cmath>
#include <optional>

namespace calc {

// The project's design code (designCode): φ is taken by it.
enum DesignCode : int { CodeSnip = 0, CodeSp = 1, CodeSp16 = 2 };

// The modulus of elasticity of rolled steel, MPa (a design state's elasticModulus).
inline constexpr double kSteelE = 206000;

// ---- Buckling coefficient φ -------------------------------------------------

// Conditional slenderness λ̄ = λ·√(Ry/E).
double conditionalSlenderness(double Ry, double lambda, double E);

struct Phi {
    double lambdaBar = 0;        // λ̄, also when there is no φ
    std::optional<double> value; // φ; none after SNiP for λ̄ ≤ 0
};

// φ after SNiP II-23-81* (clause 5.3, formulas 8–10); no value for λ̄ ≤ 0.
Phi phiSnip(double Ry, double lambda, double E);

// φ after SP 53-102-2004 for curve type 1 (a), 2 (b) or 3 (c), with the limit
// 7.6/λ̄² at every λ̄, and never above 1.0.
Phi phiSp(int curveType, double Ry, double lambda, double E);

// φ after SP 16.13330.2017 (phiSp16 of PhiSp16.h at λ̄ = λ·√(Ry/E)): for curve
// types a and b φ = 1 below λ̄ = 0.6, type c by the formula at every λ̄.
Phi phiSp16(int curveType, double Ry, double lambda, double E);

// φ by the design code: code 0 SNiP (curveType unused), 2 SP 16.13330.2017,
// otherwise SP 53-102-2004.
Phi phi(int code, int curveType, double Ry, double lambda, double E);

// ---- Definitions --------------------------------------------------------------

inline double conditionalSlenderness(double Ry, double lambda, double E) {
    const double r = Ry / E;
    return lambda * std::sqrt(r);
}

inline Phi phiSnip(double Ry, double lambda, double E) {
    const double r = Ry / E;
    const double lb = lambda * std::sqrt(r);
    Phi phi;
    phi.lambdaBar = lb;
    if (lb > 0 && lb <= 2.5)
        phi.value = 1 - (0.073 - 5.53 * r) * lb * std::sqrt(lb);
    else if (lb > 2.5 && lb <= 4.5)
        phi.value = 1.47 - 13 * r - (0.371 - 27.3 * r) * lb + (0.0275 - 5.53 * r) * lb * lb;
    else if (lb > 4.5)
        phi.value = 332 / (lb * lb * (51 - lb));
    return phi; // λ̄ ≤ 0: no value
}

inline Phi phiSp(int curveType, double Ry, double lambda, double E) {
    const double r = Ry / E;
    const double lb = lambda * std::sqrt(r);
    double result;
    if (lb < 0.4) {
        result = 1.0;
    } else {
        // Coefficients α, β of the buckling curves a, b, c.
        double alpha = 0.04;
        double beta = 0.09;
        if (curveType == 1) {
            alpha = 0.03;
            beta = 0.06;
        } else if (curveType == 3) {
            beta = 0.14;
        }
        const double delta = 9.87 * (1 - alpha + beta * lb) + lb * lb;
        result = 0.5 * (delta - std::sqrt(delta * delta - 39.48 * lb * lb)) / (lb * lb);
    }
    const double limit = 7.6 / (lb * lb);
    if (result > limit)
        result = limit;
    // Near λ̄ = 0.4 the formula gives slightly more than 1 (1.0061 for curve a);
    // a coefficient above 1 would let a stability check pass σ > Ry.
    if (result > 1.0)
        result = 1.0;
    return {lb, result};
}

inline Phi phiSp16(int curveType, double Ry, double lambda, double E) {
    const double lb = lambda * std::sqrt(Ry / E);
    return {lb, phiSp16(lb, curveType)};
}

inline Phi phi(int code, int curveType, double Ry, double lambda, double E) {
    switch (code) {
    case CodeSnip:
        return phiSnip(Ry, lambda, E);
    case CodeSp16:
        return phiSp16(curveType, Ry, lambda, E);
    default:
        return phiSp(curveType, Ry, lambda, E);
    }
}

} // namespace calc
