/*
 * Exposes φ, the member formulas and the gusset thickness under the workflow's names, each
 * forwarding its arguments to a pure function. sectionCheckInput copies a design state's member,
 * section, steel and held limit values into a SectionCheckInput, and the two store functions write
 * a check's results back. Fie_Calc reads φe from the solid or lattice table by bracketing m among
 * the columns and λ̄ among the rows, then interpolating bilinearly.
 */
#include "RodCalc.h"

#include "calc/GussetPlate.h"
#include "calc/Phi.h"
#include "common/TextToReal.h"
#include "core/DesignState.h"
#include "FieTables.h"

namespace calc {

// ---- Buckling coefficient φ -------------------------------------------------

std::optional<double> Fi_SNiP(double Ry, double lambda, double E) {
    // The optional passes through unchanged, so λ̄ ≤ 0 reaches the caller as no value.
    return calc::phiSnip(Ry, lambda, E).value;
}

double Fi_SP(int curveType, double Ry, double lambda, double E) {
    // phiSp returns {lb, result}, so value is always set when it is dereferenced here.
    return *calc::phiSp(curveType, Ry, lambda, E).value;
}

double Fi_SP16(int curveType, double Ry, double lambda, double E) {
    // This Phi overload always fills value from the double that PhiSp16.h returns, so the
    // dereference here also always finds one.
    return *calc::phiSp16(curveType, Ry, lambda, E).value;
}

// ---- Member formulas --------------------------------------------------------

QString DelProbel(const QString& text) {
    return common::removeBlanks(text);
}

double Mass_Calc(double a, double b) {
    return calc::memberMass(a, b);
}

calc::Lengths Length_Ef(double l, double muX, double muY) {
    return calc::effectiveLengths(l, muX, muY);
}

calc::Radii Radius_Tr(double lx, double ly, double lambda) {
    return calc::requiredRadii(lx, ly, lambda);
}

double Atr_Rast(double N, double Ry, double gammaN, double gammaC) {
    return calc::requiredAreaTension(N, Ry, gammaN, gammaC);
}

calc::RequiredArea Atr_Sgat(int code, int curveType, double N, double Ry, double gammaN,
                            double gammaC, double gibkost, double E, double heldFi) {
    return calc::requiredAreaCompression(code, curveType, N, Ry, gammaN, gammaC, gibkost, E,
                                         heldFi);
}

double Fas_Tolsh(double N) {
    return calc::gussetThickness(N);
}

// ---- The section checks on a design state ------------------------------------

calc::SectionCheckInput sectionCheckInput(const core::DesignState& s, bool tension) {
    calc::SectionCheckInput in;
    in.tension = tension;
    in.code = s.designCode;
    in.curveType = s.curveType;
    in.E = double(s.elasticModulus);
    in.N = s.forceKn;
    in.gammaN = s.gammaN;
    in.gammaC = s.gammaC;
    in.Ry = s.ry;
    in.lx = s.effectiveLengthX;
    in.ly = s.effectiveLengthY;
    in.sectionType = s.sectionType;
    in.area = s.area;
    in.ix = s.ix;
    in.iy = s.iy;
    in.limitRule = s.limitRule;
    in.landaU = s.lambdaLimit;
    in.fi = s.phi;
    return in;
}

void storeStressCheck(core::DesignState& s, const calc::StressCheck& check, bool tension) {
    // For a tension member its slenderness, λ̄, φ, α and λu keep their old values, and only σ is
    // written.
    if (!tension) {
        s.lambdaX = check.slenderness.x;
        s.lambdaY = check.slenderness.y;
        s.lambdaMax = check.slenderness.max;
        s.lambdaBar = check.lambdaBar;
        s.phi = check.fi;
        s.alpha = check.alpha;
        s.lambdaLimit = check.landaU;
    }
    s.sigma = check.sigma;
}

void storeSlendernessCheck(core::DesignState& s, const calc::SlendernessCheck& check,
                           bool tension) {
    s.lambdaX = check.slenderness.x;
    s.lambdaY = check.slenderness.y;
    s.lambdaMax = check.slenderness.max;
    // Slenderness is stored for both kinds of member, but α and λu only in compression.
    if (!tension) {
        s.alpha = check.alpha;
        s.lambdaLimit = check.landaU;
    }
}

// ---- Coefficient φe ---------------------------------------------------------

namespace {

const FieTable& fieTable(int kind) {
    // Any kind other than FieLattice, including values outside the enum, reads the solid-section
    // table.
    return kind == FieLattice ? FieSkvoz : FieSplosh;
}

// Bracket of x on a grid: (i, i) at or outside the ends and on a grid value,
// otherwise (i, i+1) with grid[i] < x < grid[i+1].
template <std::size_t N>
void bracket(const std::array<double, N>& grid, double x, int& lo, int& hi) {
    // With the grid {0.5, 1, 1.5}: x = 1.2 gives (1, 2), x = 1 gives (1, 1), x = 0.2 gives (0, 0)
    // and x = 2 gives (2, 2).
    const int last = int(N) - 1;
    if (x <= grid[0]) {
        lo = hi = 0;
        return;
    }
    if (x >= grid[last]) {
        lo = hi = last;
        return;
    }
    for (int k = 0; k < last; ++k) {
        if (x == grid[k]) {
            lo = hi = k;
            return;
        }
        if (x > grid[k] && x < grid[k + 1]) {
            lo = k;
            hi = k + 1;
            return;
        }
    }
    // This is reached only when no comparison holds, as for a NaN x, and the last grid point is
    // then used.
    lo = hi = last;
}

// Bilinear interpolation between columns c1, c2 and rows r1, r2 (0-based).
double fieInterp(int kind, int c1, int c2, int r1, int r2, double m1, double m2, double l1,
                 double l2, double m, double lambda) {
    const FieTable& t = fieTable(kind);
    auto inRow = [&](int r) {
        // Equal columns (x clamped or lying on a grid value) carry no weight, so the division by
        // m2 − m1 is skipped.
        if (m1 != m2) {
            const double w = (m - m1) / (m2 - m1);
            // Entries 800 and 700 at m1 = 1 and m2 = 2 with m = 1.25 give w = 0.25 and a result of
            // 775.
            return t[r][c1] - w * (t[r][c1] - t[r][c2]);
        }
        return double(t[r][c1]);
    };
    const double y1 = inRow(r1);
    const double y2 = inRow(r2);
    double v;
    if (l1 != l2) {
        const double u = (lambda - l1) / (l2 - l1);
        v = y1 - u * (y1 - y2);
    } else {
        v = (y1 + y2) / 2;
    }
    // Entries are held in thousandths, so 775 becomes φe = 0.775.
    return v / 1000;
}

// Row bracket of λ̄ and interpolation between columns c1, c2 (0-based).
double fieRow(int kind, int c1, int c2, double m, double lambda) {
    int r1 = 0;
    int r2 = 0;
    bracket(kFieRowGrid, lambda, r1, r2);
    return fieInterp(kind, c1, c2, r1, r2, kFieColumnGrid[c1], kFieColumnGrid[c2], kFieRowGrid[r1],
                     kFieRowGrid[r2], m, lambda);
}

} // namespace

double Fie_Calc(int kind, double m, double lambda) {
    int c1 = 0;
    int c2 = 0;
    // Columns are bracketed by m here and rows by λ̄ in fieRow, so values out of range take the
    // edge column or row.
    bracket(kFieColumnGrid, m, c1, c2);
    return fieRow(kind, c1, c2, m, lambda);
}

} // namespace calc
