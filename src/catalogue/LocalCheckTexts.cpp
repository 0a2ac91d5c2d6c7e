/*
 * Builds the Russian on-screen texts of the local checks: element names in two grammatical forms,
 * the comparison of a slenderness or stress with its limit, the verdict of the governing element,
 * a clause reference, the filler-plate advice and the net-section note. pairTexts picks the number
 * of decimals so that two unequal numbers never print alike at two decimals. symbol picks the
 * quantity's symbol. localVerdictText combines the governing check with localComparisonText.
 */
#include "catalogue/LocalCheckTexts.h"

#include "calc/Phi.h"
#include "common/NumberFormat.h"

namespace catalogue {

using calc::LocalElement;

namespace {

// A value and its limit with two decimals, or three where two would show a
// pair that compares unequal as equal (0.457 > 0.456).
std::pair<QString, QString> pairTexts(double value, double limit) {
    // Two decimals by default. For example, 0.457 against 0.456 both print "0.46", so both are
    // printed again as "0.457" and "0.456".
    QString v = num::fixed(value, 0, 2), l = num::fixed(limit, 0, 2);
    // Numbers that are exactly equal keep two decimals. A pair that still looks equal at three
    // decimals is left at three.
    if (v == l && value != limit) {
        v = num::fixed(value, 0, 3);
        l = num::fixed(limit, 0, 3);
    }
    return {v, l};
}

// Angle legs and tee flanges share λ̄f, tee stems and profile walls share λ̄w. A pipe with no
// check still shows r/t.
QString symbol(LocalElement element) {
    switch (element) {
    case LocalElement::Leg:
    case LocalElement::Flange:
        return QStringLiteral("λ̄f");
    case LocalElement::Stem:
    case LocalElement::Wall:
        return QStringLiteral("λ̄w");
    case LocalElement::PipeRt:
    case LocalElement::None:
        return QStringLiteral("r/t");
    case LocalElement::PipeStress:
        return QStringLiteral("σ1");
    }
    // Reached only by a value outside the listed enumerators; it gives an empty text.
    return {};
}

} // namespace

QString localElementGenitive(LocalElement element) {
    switch (element) {
    case LocalElement::Leg:
    case LocalElement::Flange:
        return QStringLiteral("полки");
    case LocalElement::Stem:
    case LocalElement::Wall:
        return QStringLiteral("стенки");
    case LocalElement::PipeRt:
    case LocalElement::PipeStress:
    case LocalElement::None:
        return QStringLiteral("стенки трубы");
    }
    return {};
}

QString localElementName(LocalElement element) {
    switch (element) {
    case LocalElement::Leg:
        return QStringLiteral("Полка уголка");
    case LocalElement::Stem:
        return QStringLiteral("Стенка тавра");
    case LocalElement::Flange:
        return QStringLiteral("Полка тавра");
    case LocalElement::Wall:
        return QStringLiteral("Стенка профиля");
    case LocalElement::PipeRt:
    case LocalElement::PipeStress:
    case LocalElement::None:
        return QStringLiteral("Стенка трубы");
    }
    return {};
}

QString localComparisonText(const calc::LocalElementCheck& c) {
    const auto [value, limit] = pairTexts(c.value, c.limit);
    // The sign comes from passes(), not from comparing the printed numbers, so it always agrees
    // with the verdict.
    const QString sign = c.passes() ? QStringLiteral(" ≤ ") : QStringLiteral(" > ");
    switch (c.element) {
    // A pipe that needs no check always prints "≤" against half the limit formula and ignores
    // `sign`.
    case LocalElement::None:
        return QStringLiteral("r/t = ") + value + QStringLiteral(" ≤ ½·π·√(E/Ry) = ") + limit +
               QStringLiteral(", проверка не требуется");
    case LocalElement::PipeRt:
        return QStringLiteral("r/t = ") + value + sign + QStringLiteral("π·√(E/Ry) = ") + limit;
    case LocalElement::PipeStress:
        return QStringLiteral("σ1 = ") + value + QStringLiteral(" МПа") + sign +
               QStringLiteral("γc·ψ·Ry = ") + limit + QStringLiteral(" МПа");
    // Covers Leg, Stem, Flange and Wall: the symbol, the value, the sign and the bare limit.
    default:
        return symbol(c.element) + QStringLiteral(" = ") + value + sign + limit;
    }
}

QString localVerdictText(const calc::LocalStability& stability) {
    const calc::LocalElementCheck& g = stability.governingCheck();
    // For None the verdict carries no "обеспечена" wording; the comparison text itself says no
    // check is needed.
    if (g.element == LocalElement::None)
        return QStringLiteral("Местная устойчивость: ") + localComparisonText(g);
    // Only a failing verdict names the element, in its genitive form.
    if (!stability.passes())
        return QStringLiteral("Местная устойчивость ") + localElementGenitive(g.element) +
               QStringLiteral(" не обеспечена: ") + localComparisonText(g);
    return QStringLiteral("Местная устойчивость обеспечена: ") + localComparisonText(g);
}

QString clauseText(const calc::Clause& clause) {
    return QString::fromUtf8(clause.where) + QLatin1Char(' ') + QString::fromUtf8(clause.document);
}

QString fillerPlatesText(const calc::FillerPlates& plates) {
    const QString spacing = QStringLiteral("через не более ") + QString::number(plates.maxSpacing) +
                            QStringLiteral(" мм");
    // A count of zero means that no intermediate plates are needed along the member, so only the
    // spacing is given.
    if (plates.count == 0)
        return spacing + QStringLiteral(", на длине стержня промежуточные не требуются");
    return spacing + QStringLiteral(", не менее ") + QString::number(plates.count) +
           QStringLiteral(" шт.");
}

QString netSectionNote(int code) {
    // Any code other than CodeSp16 and CodeSp falls back to the SNiP clause.
    const QString clause = code == calc::CodeSp16 ? QStringLiteral("п. 7.1.1 СП 16.13330.2017")
                           : code == calc::CodeSp ? QStringLiteral("п. 8.1.1 СП 53-102-2004")
                                                  : QStringLiteral("п. 5.1 СНиП II-23-81*");
    return QStringLiteral(
               "Сечение, ослабленное отверстиями, проверяется отдельно по площади нетто (") +
           clause + QStringLiteral(")");
}

} // namespace catalogue
