/*
 * Computes the checks of a section from one input. stressCheck first finds the slenderness. In
 * tension it then takes the stress; in compression it takes φ at λmax, the stability stress and
 * the limit slenderness by the chosen rule. It ends with the deviation Δ. checkSection runs
 * stressCheck first and passes its φ and λu on to slendernessCheck.
 */
#include "calc/SectionCheck.h"

namespace calc {

namespace {

Slenderness slendernessOf(const SectionCheckInput& in) {
    const Lengths l = slendernessLengths(in.sectionType, in.lx, in.ly);
    return slenderness(l.x, l.y, in.ix, in.iy);
}

} // namespace

StressCheck stressCheck(const SectionCheckInput& in) {
    StressCheck c;
    c.slenderness = slendernessOf(in);
    c.fi = in.fi;
    c.landaU = in.landaU;
    if (in.tension) {
        c.sigma = tensionStress(in.N, in.area, in.gammaN);
    } else {
        const Phi p = phi(in.code, in.curveType, in.Ry, c.slenderness.max, in.E);
        c.lambdaBar = p.lambdaBar;
        // When phi gives no value, the φ held in the input is kept, and both σ and the limit rule
        // use it.
        c.fi = p.value.value_or(in.fi);
        c.sigma = stabilityStress(in.N, in.area, in.gammaN, c.fi);
        const LimitSlenderness limit =
            limitSlenderness(in.limitRule, in.N, in.gammaN, in.gammaC, in.Ry, c.fi, in.area);
        c.alpha = limit.alpha;
        c.landaU = limit.landaU.value_or(in.landaU);
    }
    c.delta = deviation(in.Ry, c.sigma, in.gammaC);
    return c;
}

SlendernessCheck slendernessCheck(const SectionCheckInput& in) {
    SlendernessCheck c;
    c.slenderness = slendernessOf(in);
    c.landaU = in.landaU;
    if (!in.tension) {
        const LimitSlenderness limit =
            limitSlenderness(in.limitRule, in.N, in.gammaN, in.gammaC, in.Ry, in.fi, in.area);
        c.alpha = limit.alpha;
        c.landaU = limit.landaU.value_or(in.landaU);
    }
    return c;
}

SectionCheck checkSection(const SectionCheckInput& in) {
    SectionCheck c;
    c.stress = stressCheck(in);
    SectionCheckInput after = in;
    // slendernessCheck reads fi and landaU from its input. Copying them here makes the final limit
    // use the φ and λu the stress check settled on, not the ones held before it.
    after.fi = c.stress.fi;
    after.landaU = c.stress.landaU;
    c.final = slendernessCheck(after);
    c.ryGammaC = in.Ry * in.gammaC;
    return c;
}

} // namespace calc
