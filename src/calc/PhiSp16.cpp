#include "PhiSp16.h"

#include <algorithm>
#include <cmath>

namespace calc {

double phiSp16(double lambdaBar, int curveType) {
    const double lb = lambdaBar;
    const bool curveC = curveType != 1 && curveType != 2;
    // New in SP 16.13330.2017: φ = 1 below λ̄ = 0.6 for types a and b (SP 53-102-2004 had it
    // below 0.4 for every type). A NaN λ̄ falls through and gives NaN.
    if (lb <= 0 || (!curveC && lb < 0.6))
        return 1.0;

    double alpha = 0.04;
    double beta = 0.09;
    if (curveType == 1) {
        alpha = 0.03;
        beta = 0.06;
    } else if (curveC) {
        beta = 0.14;
    }
    const double delta = 9.87 * (1 - alpha + beta * lb) + lb * lb;
    const double formula = 0.5 * (delta - std::sqrt(delta * delta - 39.48 * lb * lb)) / (lb * lb);
    // Type c gives slightly more than 1 at small λ̄ (1.02 at λ̄ = 0.1); φ above 1 would let a
    // stability check pass a stress above Ry.
    return std::min({formula, 7.6 / (lb * lb), 1.0});
}

} // namespace calc
