/*
 * Evaluates the formulas of a centrally loaded steel member as separate functions that take every
 * input as an argument and return the result. Member sizes come from effective lengths, required
 * radii and required areas. The chosen section is then judged by its slenderness, limit
 * slenderness, stress and deviation. requiredAreaCompression takes φ from phi according to the
 * design code, and sectionMass and slendernessLengths branch on the section type.
 */
#include "calc/MemberFormulas.h"

#include "calc/PhiSp16.h"
#include "core/DesignState.h"

#include <algorithm>
#include <cmath>

namespace calc {

// ---- Member formulas --------------------------------------------------------

Lengths effectiveLengths(double l, double muX, double muY) {
    return {l * muX, l * muY};
}

Radii requiredRadii(double lx, double ly, double lambda) {
    // Lengths in mm divided by 10·λ give cm: lx = 3000 and λ = 120 give 3000/1200 = 2.5 cm.
    return {lx / (10 * lambda), ly / (10 * lambda)};
}

double requiredAreaTension(double N, double Ry, double gammaN, double gammaC) {
    // The factor 10 turns kN/MPa into cm²: N = 200, Ry = 240, γn = 1 and γc = 0.95 give 2000/228 =
    // 8.77 cm².
    return 10 * N * gammaN / (Ry * gammaC);
}

RequiredArea requiredAreaCompression(int code, int curveType, double N, double Ry, double gammaN,
                                     double gammaC, double assumedSlenderness, double E,
                                     double heldFi) {
    RequiredArea r;
    r.phi = phi(code, curveType, Ry, assumedSlenderness, E);
    // SNiP leaves φ empty at λ̄ ≤ 0, and heldFi then divides instead, so an area is always
    // computed.
    r.fi = r.phi.value.value_or(heldFi);
    r.area = 10 * N * gammaN / (r.fi * Ry * gammaC);
    return r;
}

Slenderness slenderness(double lx, double ly, double ix, double iy) {
    Slenderness s;
    s.x = lx / (10 * ix);
    s.y = ly / (10 * iy);
    s.max = s.x > s.y ? s.x : s.y;
    return s;
}

LimitSlenderness limitSlenderness(int rule, double N, double gammaN, double gammaC, double Ry,
                                  double fi, double A) {
    // α is the stability stress as a share of Ry·γc: N = 300, γn = 1, Ry = 240, γc = 0.95, φ = 0.6
    // and A = 30 give 0.731, so rule 1 gives λu = 180 − 43.9 = 136.1.
    double alfa = 10 * N * gammaN / (Ry * gammaC * fi * A);
    if (alfa < 0.5)
        alfa = 0.5;
    if (alfa > 1.0)
        alfa = 1.0;
    LimitSlenderness limit;
    limit.alpha = alfa;
    switch (rule) { // SNiP II-23-81*, table 19*
    case 1:
        limit.landaU = 180 - 60 * alfa;
        break;
    case 2:
        limit.landaU = 120;
        break;
    case 3:
        limit.landaU = 210 - 60 * alfa;
        break;
    case 4:
        limit.landaU = 220;
        break;
    default:
        break; // tension or a typed-in limit: λu is the one chosen
    }
    return limit;
}

double tensionStress(double N, double A, double gammaN) {
    return 10 * N * gammaN / A;
}

double stabilityStress(double N, double A, double gammaN, double fi) {
    return 10 * N * gammaN / (A * fi);
}

double deviation(double a, double b, double gammaC) {
    const double ref = a * gammaC;
    // With a = 240, γc = 0.95 and b = 200 the reference is 228, giving (228 − 200)/228·100 = 12.3
    // %.
    const double d = (ref - b) / ref * 100;
    return d >= 0 ? d : -d;
}

double memberMass(double massPerMetre, double length) {
    return massPerMetre * length / 1000;
}

int profilesInSection(core::SectionType sectionType) {
    // This relies on the order of the enumerators: every type from EqualAnglesT to
    // UnequalAnglesLongLegs counts as two profiles.
    return sectionType >= core::SectionType::EqualAnglesT &&
                   sectionType <= core::SectionType::UnequalAnglesLongLegs
               ? 2
               : 1;
}

double sectionMass(core::SectionType sectionType, double massPerMetre, double length) {
    return profilesInSection(sectionType) * memberMass(massPerMetre, length);
}

Lengths slendernessLengths(core::SectionType sectionType, double lx, double ly) {
    if (sectionType == core::SectionType::EqualAnglesCross) {
        const double l = std::max(lx, ly);
        return {l, l};
    }
    return {lx, ly};
}

double pairRadius(double I, double z0, double A, double t) {
    const double e = z0 + 0.05 * t; // gusset mid-plane to the angle's centroid, cm
    // The factor 2 cancels, leaving √((I + A·e²)/A): I = 50, A = 10, z0 = 2 and t = 10 give e =
    // 2.5 and i = √11.25 = 3.35 cm.
    return std::sqrt(2 * (I + A * e * e) / (2 * A));
}

double crossRadius(double A, double z0, double Iy0, double t) {
    // 0.707107 is cos 45°: z0 = 2 and t = 10 give d = 3.54 cm and d² = 12.5, so with A = 10 and
    // Iy0 = 20, i = √14.5 = 3.81 cm.
    const double d = 0.707107 * (2 * z0 + 0.1 * t); // cm; t in mm
    return std::sqrt(2 * (A * d * d + Iy0) / (2 * A));
}

} // namespace calc
