#include "RodCalc.h"

#include "calc/GussetPlate.h"
#include "common/TextToReal.h"
#include "core/DesignState.h"
#include "FieTables.h"

// ---- Buckling coefficient φ -------------------------------------------------

namespace {

double modulusE() {
    return double(designState().ModulE);
}

// φ by the project's design code: 0 SNiP II-23-81*, 2 SP 16.13330.2017,
// otherwise SP 53-102-2004.
// Stores λ̄; `fi` stays when there is no value.
void fiByCode(int code, int curveType, double Ry, double lambda, double& fi) {
    DesignState& ds = designState();
    const calc::Phi p = calc::phi(code, curveType, Ry, lambda, double(ds.ModulE));
    ds.LandaUsl = p.lambdaBar;
    if (p.value)
        fi = *p.value;
}

} // namespace

double conditionalSlenderness(double Ry, double lambda) {
    return calc::conditionalSlenderness(Ry, lambda, modulusE());
}

bool Fi_SNiP(double Ry, double lambda, double& fi) {
    DesignState& ds = designState();
    const calc::Phi p = calc::phiSnip(Ry, lambda, double(ds.ModulE));
    ds.LandaUsl = p.lambdaBar;
    if (!p.value)
        return false; // λ̄ ≤ 0: no value, the caller's φ stays
    fi = *p.value;
    return true;
}

void Fi_SP(int curveType, double Ry, double lambda, double& fi) {
    DesignState& ds = designState();
    const calc::Phi p = calc::phiSp(curveType, Ry, lambda, double(ds.ModulE));
    ds.LandaUsl = p.lambdaBar;
    fi = *p.value;
}

void Fi_SP16(int curveType, double Ry, double lambda, double& fi) {
    const calc::Phi p = calc::phiSp16(curveType, Ry, lambda, modulusE());
    designState().LandaUsl = p.lambdaBar;
    fi = *p.value;
}

// ---- Member formulas --------------------------------------------------------

QString DelProbel(const QString& text) {
    return removeBlanks(text);
}

void Radius_Pair(double I, double z0, double A, double t, double& radius) {
    radius = calc::pairRadius(I, z0, A, t);
}

void Mass_Calc(double a, double b, double& mass) {
    mass = calc::memberMass(a, b);
}

void Length_Ef(double l, double muX, double muY, double& lx, double& ly) {
    const calc::Lengths lengths = calc::effectiveLengths(l, muX, muY);
    lx = lengths.x;
    ly = lengths.y;
}

void Radius_Tr(double lx, double ly, double lambda, double& ix, double& iy) {
    const calc::Radii radii = calc::requiredRadii(lx, ly, lambda);
    ix = radii.x;
    iy = radii.y;
}

void Atr_Rast(double N, double Ry, double gammaN, double gammaC, double& area) {
    area = calc::requiredAreaTension(N, Ry, gammaN, gammaC);
}

void Atr_Sgat(int code, int curveType, double N, double Ry, double gammaN, double gammaC,
              double& area) {
    DesignState& ds = designState();
    const calc::RequiredArea r = calc::requiredAreaCompression(
        code, curveType, N, Ry, gammaN, gammaC, ds.Gibkost, modulusE(), ds.Fi);
    ds.LandaUsl = r.phi.lambdaBar;
    ds.Fi = r.fi;
    area = r.area;
}

void Landa_Calc(double lx, double ly, double ix, double iy, double& landaMax) {
    DesignState& ds = designState();
    const calc::Slenderness s = calc::slenderness(lx, ly, ix, iy);
    ds.LandaX = s.x;
    ds.LandaY = s.y;
    landaMax = s.max;
}

void Landa_Pred(int code, double Ry, double& landaU) {
    DesignState& ds = designState();
    const calc::LimitSlenderness limit =
        calc::limitSlenderness(code, ds.Nforce, ds.GammaN, ds.GammaC, Ry, ds.Fi, ds.Area);
    ds.Alfa = limit.alpha;
    if (limit.landaU)
        landaU = *limit.landaU; // tension or a typed-in limit: λu stays as set
}

void Sigma_Rast(double N, double A, double gammaN, double /*gammaC*/, double& sigma) {
    sigma = calc::tensionStress(N, A, gammaN);
}

void Sigma_Sgat(int code, int curveType, double N, double A, double gammaN, double /*gammaC*/,
                double& sigma) {
    DesignState& ds = designState();
    const calc::Lengths l = calc::slendernessLengths(ds.SechType, ds.Lx, ds.Ly);
    Landa_Calc(l.x, l.y, ds.ix, ds.iy, ds.LandaMax);
    fiByCode(code, curveType, ds.Ry, ds.LandaMax, ds.Fi);
    sigma = calc::stabilityStress(N, A, gammaN, ds.Fi);
    Landa_Pred(ds.LandaType, ds.Ry, ds.LandaU);
}

void Delta_Calc(double a, double b, double& delta) {
    delta = calc::deviation(a, b, designState().GammaC);
}

double Fas_Tolsh(double N) {
    return calc::gussetThickness(N);
}

// ---- The section checks on a design state ------------------------------------

calc::SectionCheckInput sectionCheckInput(const DesignState& s, bool tension) {
    calc::SectionCheckInput in;
    in.tension = tension;
    in.code = s.NormIndex;
    in.curveType = s.CurveType;
    in.E = double(s.ModulE);
    in.N = s.Nforce;
    in.gammaN = s.GammaN;
    in.gammaC = s.GammaC;
    in.Ry = s.Ry;
    in.lx = s.Lx;
    in.ly = s.Ly;
    in.sechType = s.SechType;
    in.area = s.Area;
    in.ix = s.ix;
    in.iy = s.iy;
    in.limitRule = s.LandaType;
    in.landaU = s.LandaU;
    in.fi = s.Fi;
    return in;
}

void storeStressCheck(DesignState& s, const calc::StressCheck& check, bool tension) {
    if (!tension) {
        s.LandaX = check.slenderness.x;
        s.LandaY = check.slenderness.y;
        s.LandaMax = check.slenderness.max;
        s.LandaUsl = check.lambdaBar;
        s.Fi = check.fi;
        s.Alfa = check.alpha;
        s.LandaU = check.landaU;
    }
    s.Sigma = check.sigma;
}

void storeSlendernessCheck(DesignState& s, const calc::SlendernessCheck& check, bool tension) {
    s.LandaX = check.slenderness.x;
    s.LandaY = check.slenderness.y;
    s.LandaMax = check.slenderness.max;
    if (!tension) {
        s.Alfa = check.alpha;
        s.LandaU = check.landaU;
    }
}

// ---- Coefficient φe ---------------------------------------------------------

namespace {

const FieTable& fieTable(int kind) {
    return kind == FieLattice ? FieSkvoz : FieSplosh;
}

// Bracket of x on a grid: (i, i) at or outside the ends and on a grid value,
// otherwise (i, i+1) with grid[i] < x < grid[i+1].
template <std::size_t N>
void bracket(const std::array<double, N>& grid, double x, int& lo, int& hi) {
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
    lo = hi = last;
}

} // namespace

void Fie_Interp(int kind, int c1, int c2, int r1, int r2, double m1, double m2, double l1,
                double l2, double m, double lambda, double& fie) {
    const FieTable& t = fieTable(kind);
    auto inRow = [&](int r) {
        if (m1 != m2) {
            const double w = (m - m1) / (m2 - m1);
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
    fie = v / 1000;
}

void Fie_Row(int kind, int c1, int c2, double m, double lambda, double& fie) {
    int r1 = 0;
    int r2 = 0;
    bracket(kFieRowGrid, lambda, r1, r2);
    Fie_Interp(kind, c1, c2, r1, r2, kFieColumnGrid[c1], kFieColumnGrid[c2], kFieRowGrid[r1],
               kFieRowGrid[r2], m, lambda, fie);
}

void Fie_Calc(int kind, double m, double lambda, double& fie) {
    int c1 = 0;
    int c2 = 0;
    bracket(kFieColumnGrid, m, c1, c2);
    Fie_Row(kind, c1, c2, m, lambda, fie);
}
