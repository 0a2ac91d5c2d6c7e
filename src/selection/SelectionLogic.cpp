#include "SelectionLogic.h"

#include "calc/RodCalc.h"
#include "common/NumberFormat.h"
#include "common/TextToReal.h"
#include "core/DesignState.h"

QStringList crossRadiusColumn(DesignState& ds, double force) {
    ds.Tfas = Fas_Tolsh(force);
    return crossRadiusTexts(ds.Tfas);
}

std::optional<double> gussetForce(bool latticeGiven, const QString& latticeText, double Nforce) {
    if (!latticeGiven)
        return Nforce;
    double value = 0;
    if (!tryTextToReal(DelProbel(latticeText), value))
        return std::nullopt;
    return value;
}

QString gussetCaption(bool latticeGiven, const QString& latticeText, double Nforce) {
    if (latticeGiven)
        return QStringLiteral(" Максимальное усилие в стержнях решетки ") + DelProbel(latticeText) +
               QStringLiteral(" кН");
    return QStringLiteral(" Максимальное усилие в стержне ") + num::fixed(Nforce, 5, 2) +
           QStringLiteral(" кН");
}

namespace {

std::array<GussetTableRow, calc::kGussetTableRows> gussetTable() {
    std::array<GussetTableRow, calc::kGussetTableRows> rows;
    for (int r = 0; r < calc::kGussetTableRows; ++r)
        rows[std::size_t(r)] = {calc::gussetTableText(0, r).toUtf8(),
                                calc::gussetTableText(1, r).toUtf8()};
    return rows;
}

} // namespace

const std::array<GussetTableRow, calc::kGussetTableRows> kGussetTable = gussetTable();

double computeRequiredArea(DesignState& ds, bool tension) {
    if (tension) {
        ds.Atr = Atr_Rast(ds.Nforce, ds.Ry, ds.GammaN, ds.GammaC);
    } else {
        const calc::RequiredArea r =
            Atr_Sgat(ds.NormIndex, ds.CurveType, ds.Nforce, ds.Ry, ds.GammaN, ds.GammaC, ds.Gibkost,
                     double(ds.ModulE), ds.Fi);
        ds.LandaUsl = r.phi.lambdaBar;
        ds.Fi = r.fi;
        ds.Atr = r.area;
    }
    return ds.Atr;
}

QString requiredAreaText(const QString& prefix, double area) {
    return prefix + num::general(area, 7) + QStringLiteral(" см^2");
}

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

QString checkTakenSection(DesignState& ds, bool tension) {
    const calc::StressCheck check = calc::stressCheck(sectionCheckInput(ds, tension));
    storeStressCheck(ds, check, tension);
    ds.Delta = check.delta;
    return takenSectionQuestion(check, ds.Ry * ds.GammaC, tension);
}
