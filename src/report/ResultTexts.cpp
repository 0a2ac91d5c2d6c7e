/*
 * Turns a design state into the texts of the results window, one string per label, as a value
 * built afresh on each call with no shared state. resultTexts fills the member data, effective
 * lengths, steel line, coefficients, section wording and geometry in turn. It then adds the
 * strength or stability check (σ against Ry·γc) and the slenderness check (λmax against λu). Two
 * helpers supply the section wording and the design-code suffix of the steel line, and
 * localCheckTexts adds the local-check block last. The compression flag chooses between the
 * stability and the strength wording and decides whether φ is given.
 */
#include "ResultTexts.h"

#include "calc/Phi.h"
#include "calc/SteelSp16.h"
#include "catalogue/LocalChecks.h"
#include "catalogue/LocalCheckTexts.h"
#include "common/NumberFormat.h"
#include "core/DesignState.h"

namespace report {

namespace {

// Maps the section type to its wording for the section label; only pipes also look at the
// catalogue variant. Any type not listed, such as None, gives an empty string, so the label then
// reads the caption followed directly by the section name.
QString sectionDescriptionInWindow(core::SectionType sectionType, int sortVariant) {
    switch (sectionType) {
    case core::SectionType::EqualAnglesT:
    case core::SectionType::EqualAnglesCross:
        return QStringLiteral("из двух равнополочных уголков");
    case core::SectionType::UnequalAnglesShortLegs:
    case core::SectionType::UnequalAnglesLongLegs:
        return QStringLiteral("из двух неравнополочных уголков");
    case core::SectionType::Tee:
        return QStringLiteral("из тавра");
    case core::SectionType::SquareHollow:
        return QStringLiteral("из замкнутого квадратного профиля");
    case core::SectionType::RectHollowA:
    case core::SectionType::RectHollowB:
        return QStringLiteral("из замкнутого прямоугольного профиля");
    case core::SectionType::Pipe:
        // GOST 8732-78 lists seamless hot-deformed pipes; every other pipe
        // list (the abridged and the full one) is GOST 10704-91, welded.
        return sortVariant == core::SortPipesSeamless
                   ? QStringLiteral("из бесшовных горячедеформированных труб")
                   : QStringLiteral("из электросварных прямошовных труб");
    default:
        return {};
    }
}

// What the steel line adds under SP 16.13330.2017: the code and, where Ry is
// the grade's value at the rolled thickness in the table of the section
// family, that table. A typed Ry, or one kept for a thickness out of the
// grade's range, names the code only. The older codes add nothing.
QString steelSource(const core::DesignState& s) {
    if (s.designCode != calc::CodeSp16)
        return {};
    const QString code = QStringLiteral("СП 16.13330.2017");
    // Not every section type has an SP 16 table; without one, or without a steel name, the lookup
    // is skipped and only the code is named.
    const std::optional<calc::Sp16Table> table = calc::sp16TableOfSection(s.sectionType);
    if (!s.steelName.isEmpty() && table) {
        const std::optional<double> ry = calc::sp16Ry(s.steelName.str(), *table, s.rolledThickness);
        // The check is an exact comparison: the table is named only when the Ry looked up for the
        // grade at the rolled thickness equals the stored Ry. An absent value (thickness outside
        // the grade's range) or any difference falls through to the code alone.
        if (ry && *ry == s.ry)
            return QStringLiteral(" (табл. ") + calc::sp16TableName(*table) + QStringLiteral(" ") +
                   code + QStringLiteral(")");
    }
    return QStringLiteral(" (") + code + QStringLiteral(")");
}

// The local stability of the governing element, or the note on the net
// section in tension; the filler plates.
void localCheckTexts(ResultTexts& t, const core::DesignState& s, bool compression) {
    // The checks are fetched with the tension flag. In tension only the net-section note is given,
    // so localVerdict stays empty and localFails stays false, which the window reads as nothing to
    // show or colour.
    const std::optional<calc::LocalChecks> local = catalogue::localChecksOf(s, !compression);
    if (!compression) {
        t.localTitle = QStringLiteral(" Прочность сечения нетто ");
        t.localCheck = catalogue::netSectionNote(s.designCode);
    } else {
        t.localTitle = QStringLiteral(" Местная устойчивость ");
        // Either no checks at all or no stability part gives the same notice; the verdict then
        // stays empty.
        if (!local || !local->stability) {
            t.localCheck = QStringLiteral("Не проверена: сечения нет в сортаменте");
        } else {
            const calc::LocalStability& st = *local->stability;
            // Only the governing element is reported, but the verdict comes from passes() of the
            // whole stability check.
            const calc::LocalElementCheck& g = st.governingCheck();
            t.localCheck = catalogue::localElementName(g.element) + QStringLiteral(": ") +
                           catalogue::localComparisonText(g) + QStringLiteral(" (") +
                           catalogue::clauseText(*g.clause) + QStringLiteral(")");
            t.localFails = !st.passes();
            t.localVerdict = t.localFails ? QString(QStringLiteral("Местная устойчивость ") +
                                                    catalogue::localElementGenitive(g.element) +
                                                    QStringLiteral(" не обеспечена - недопустимо!"))
                                          : QStringLiteral("Местная устойчивость обеспечена");
        }
    }
    // Filler plates are given in compression and tension alike, whenever the checks carry them.
    if (local && local->fillers)
        t.fillerPlates = QStringLiteral("Прокладки: ") +
                         catalogue::fillerPlatesText(*local->fillers) + QStringLiteral(" (") +
                         catalogue::clauseText(*local->fillers->clause) + QStringLiteral(")");
}

} // namespace

ResultTexts resultTexts(const core::DesignState& s, bool compression) {
    ResultTexts t;
    t.compression = compression;
    t.sectionType = s.sectionType;
    t.label1 = QStringLiteral("Название стержня: ") + s.memberName.str();
    t.label2 = QStringLiteral("Стержень ") +
               (compression ? QStringLiteral("сжат") : QStringLiteral("растянут"));
    t.label3 = QStringLiteral("Усилие в стержне  N = ") + num::fixed(s.forceKn, 5, 2) +
               QStringLiteral(" кН");
    t.label4 = QStringLiteral("Геометрическая длина  L = ") + num::intText(s.lengthMm) +
               QStringLiteral(" мм");
    t.label5 = QStringLiteral("x = ") + num::fixed(s.muX, 1, 2);
    t.label6 = QStringLiteral("y = ") + num::fixed(s.muY, 1, 2);
    t.label9 = QStringLiteral("Lx = ") + num::intText(s.effectiveLengthX) + QStringLiteral(" мм");
    t.label10 = QStringLiteral("Ly = ") + num::intText(s.effectiveLengthY) + QStringLiteral(" мм");
    t.label11 = QStringLiteral("Сталь ") + s.steelName.str() + QStringLiteral(", Ry = ") +
                num::fixed(s.ry, 3, 0) + QStringLiteral(" МПа") + steelSource(s);
    t.label16 = QStringLiteral("n = ") + num::fixed(s.gammaN, 1, 2);
    t.label17 = QStringLiteral("c = ") + num::fixed(s.gammaC, 1, 2);
    t.label18 = QStringLiteral("Сечение стержня ") +
                sectionDescriptionInWindow(s.sectionType, s.catalogueVariant) +
                QStringLiteral(" ") + s.sectionName.str();
    t.label19 = QStringLiteral("A = ") + num::fixed(s.area, 5, 3);
    // A cross of equal angles labels its radii ix0 and iy0; every other section uses ix and iy.
    const bool cross = s.sectionType == core::SectionType::EqualAnglesCross;
    t.label20 =
        (cross ? QStringLiteral("ix0 = ") : QStringLiteral("ix = ")) + num::fixed(s.ix, 4, 3) +
        QStringLiteral(" см") +
        (cross ? QStringLiteral("             iy0 = ") : QStringLiteral("             iy = ")) +
        num::fixed(s.iy, 4, 3) + QStringLiteral(" см");
    t.label25 = compression ? QStringLiteral("Проверка устойчивости:")
                            : QStringLiteral("Проверка прочности:");
    // In tension label33 stays empty and the window hides the φ sign.
    if (compression)
        t.label33 = QStringLiteral("min = ") + num::fixed(s.phi, 1, 4);
    // Both the stress check and its verdict use this product. For example, Ry = 240 and γc = 0.95
    // give 228 MPa, so σ = 230 counts as over-stress and σ = 228 does not.
    const double limit = s.ry * s.gammaC;
    const bool over = s.sigma > limit; // equality is the favourable case
    t.label24 = QStringLiteral("= ") + num::fixed(s.sigma, 4, 2) +
                (over ? QStringLiteral(" МПа > Ry") : QStringLiteral(" МПа < Ry"));
    t.label35 = QStringLiteral("c = ") + num::fixed(limit, 3, 0) + QStringLiteral(" МПа");
    // Only one of label26 and label27 gets text; the other stays empty, which lets the window
    // stack both at one place.
    if (over)
        t.label27 = QStringLiteral(" Перенапряжение ") + num::fixed(s.deviation, 3, 2) +
                    QStringLiteral("% недопустимо!");
    else
        t.label26 = QStringLiteral(" Недонапряжение составляет ") + num::fixed(s.deviation, 3, 2) +
                    QStringLiteral("%");
    // As with stress, a slenderness equal to the limit is accepted.
    t.overSlenderness = s.lambdaMax > s.lambdaLimit;
    t.label28 = QStringLiteral("max = ") + num::fixed(s.lambdaMax, 3, 2) +
                (t.overSlenderness ? QStringLiteral("    >") : QStringLiteral("    <"));
    t.label31 = QStringLiteral("u = ") + num::fixed(s.lambdaLimit, 3, 2);
    localCheckTexts(t, s, compression);
    return t;
}

} // namespace report
