/*
 * Implements the selection computations that touch the design state: sizing the gusset from a
 * force, the required area under tension or compression, the captions for both, and the check of a
 * taken section with the question it leads to. Routines that take a DesignState write their
 * results back into it (gusset thickness, required area, phi, lambdaBar, deviation) and return a
 * value for the window to show. The remaining routines only build text.
 */
#include "SelectionLogic.h"

#include "calc/RodCalc.h"
#include "common/NumberFormat.h"
#include "common/TextToReal.h"
#include "core/DesignState.h"

namespace selection {

// The gusset thickness is stored before its radius texts are built, so the stored thickness and
// the column always describe the same gusset.
QStringList crossRadiusColumn(core::DesignState& ds, double force) {
    ds.gussetThickness = calc::Fas_Tolsh(force);
    return catalogue::crossRadiusTexts(ds.gussetThickness);
}

// Without a lattice force the member's force is passed through unchanged. Otherwise blanks are
// stripped before conversion, and a text that does not convert yields nullopt rather than zero.
std::optional<double> gussetForce(bool latticeGiven, const QString& latticeText, double forceKn) {
    if (!latticeGiven)
        return forceKn;
    double value = 0;
    if (!common::tryTextToReal(calc::DelProbel(latticeText), value))
        return std::nullopt;
    return value;
}

QString gussetCaption(bool latticeGiven, const QString& latticeText, double forceKn) {
    if (latticeGiven)
        return QStringLiteral(" Максимальное усилие в стержнях решетки ") +
               calc::DelProbel(latticeText) + QStringLiteral(" кН");
    return QStringLiteral(" Максимальное усилие в стержне ") + num::fixed(forceKn, 5, 2) +
           QStringLiteral(" кН");
}

// Under compression, the phi already in the state is passed in and then overwritten by the new
// one, together with lambdaBar. The tension branch leaves both untouched.
double computeRequiredArea(core::DesignState& ds, bool tension) {
    if (tension) {
        ds.requiredArea = calc::Atr_Rast(ds.forceKn, ds.ry, ds.gammaN, ds.gammaC);
    } else {
        const calc::RequiredArea r =
            calc::Atr_Sgat(ds.designCode, ds.curveType, ds.forceKn, ds.ry, ds.gammaN, ds.gammaC,
                           ds.assumedSlenderness, double(ds.elasticModulus), ds.phi);
        ds.lambdaBar = r.phi.lambdaBar;
        ds.phi = r.fi;
        ds.requiredArea = r.area;
    }
    return ds.requiredArea;
}

QString requiredAreaText(const QString& prefix, double area) {
    return prefix + num::general(area, 7) + QStringLiteral(" см^2");
}

// The overstress question takes priority; the slenderness question is asked only when σ does not
// exceed Ry·γc. An empty result means the section passes.
QString takenSectionQuestion(const calc::StressCheck& check, double ryGammaC, bool tension) {
    if (check.sigma > ryGammaC)
        return (tension ? QStringLiteral("Условие прочности не выполняется! ПЕРЕНАПРЯЖЕНИЕ ")
                        : QStringLiteral("Условие устойчивости не выполняется! ПЕРЕНАПРЯЖЕНИЕ ")) +
               num::fixed(check.delta, 0, 2) + QStringLiteral("%. Продолжить подбор?");
    // A member in tension gets its slenderness only in the results window.
    if (!tension && check.slenderness.max > check.landaU)
        return QStringLiteral("Сечение не проходит по гибкости. Увеличте минимальный радиус "
                              "инерции. Продолжить подбор?");
    return {};
}

// The deviation is stored whether or not a question comes back, so the results window always sees
// the last check.
QString checkTakenSection(core::DesignState& ds, bool tension) {
    const calc::StressCheck check = calc::stressCheck(calc::sectionCheckInput(ds, tension));
    calc::storeStressCheck(ds, check, tension);
    ds.deviation = check.delta;
    return takenSectionQuestion(check, ds.ry * ds.gammaC, tension);
}

} // namespace selection
