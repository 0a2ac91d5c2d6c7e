#include "ResultTexts.h"

#include "calc/Phi.h"
#include "calc/SteelSp16.h"
#include "catalogue/LocalChecks.h"
#include "catalogue/LocalCheckTexts.h"
#include "common/NumberFormat.h"
#include "core/DesignState.h"

namespace {

QString sectionDescriptionInWindow(int sechType, int sortVariant) {
    switch (sechType) {
    case 1:
    case 2:
        return QStringLiteral("из двух равнополочных уголков");
    case 3:
    case 4:
        return QStringLiteral("из двух неравнополочных уголков");
    case 5:
        return QStringLiteral("из тавра");
    case 6:
        return QStringLiteral("из замкнутого квадратного профиля");
    case 7:
    case 8:
        return QStringLiteral("из замкнутого прямоугольного профиля");
    case 9:
        return sortVariant == 0 ? QStringLiteral("из электросварных прямошовных труб")
                                : QStringLiteral("из прямошовных горячекатанных труб");
    default:
        return {};
    }
}

// What the steel line adds under SP 16.13330.2017: the code and, where Ry is
// the grade's value at the rolled thickness in the table of the section
// family, that table. A typed Ry, or one kept for a thickness out of the
// grade's range, names the code only. The older codes add nothing.
QString steelSource(const DesignState& s) {
    if (s.NormIndex != calc::CodeSp16)
        return {};
    const QString code = QStringLiteral("СП 16.13330.2017");
    const std::optional<Sp16Table> table = sp16TableOfSection(s.SechType);
    if (!s.SteelName.isEmpty() && table) {
        const std::optional<double> ry = sp16Ry(s.SteelName.str(), *table, s.Tst);
        if (ry && *ry == s.Ry)
            return QStringLiteral(" (табл. ") + sp16TableName(*table) + QStringLiteral(" ") + code +
                   QStringLiteral(")");
    }
    return QStringLiteral(" (") + code + QStringLiteral(")");
}

// The local stability of the governing element, or the note on the net
// section in tension; the filler plates.
void localCheckTexts(ResultTexts& t, const DesignState& s, bool compression) {
    const std::optional<calc::LocalChecks> local = localChecksOf(s, !compression);
    if (!compression) {
        t.localTitle = QStringLiteral(" Прочность сечения нетто ");
        t.localCheck = netSectionNote(s.NormIndex);
    } else {
        t.localTitle = QStringLiteral(" Местная устойчивость ");
        if (!local || !local->stability) {
            t.localCheck = QStringLiteral("Не проверена: сечения нет в сортаменте");
        } else {
            const calc::LocalStability& st = *local->stability;
            const calc::LocalElementCheck& g = st.governingCheck();
            t.localCheck = localElementName(g.element) + QStringLiteral(": ") +
                           localComparisonText(g) + QStringLiteral(" (") + clauseText(*g.clause) +
                           QStringLiteral(")");
            t.localFails = !st.passes();
            t.localVerdict = t.localFails ? QString(QStringLiteral("Местная устойчивость ") +
                                                    localElementGenitive(g.element) +
                                                    QStringLiteral(" не обеспечена - недопустимо!"))
                                          : QStringLiteral("Местная устойчивость обеспечена");
        }
    }
    if (local && local->fillers)
        t.fillerPlates = QStringLiteral("Прокладки: ") + fillerPlatesText(*local->fillers) +
                         QStringLiteral(" (") + clauseText(*local->fillers->clause) +
                         QStringLiteral(")");
}

} // namespace

ResultTexts resultTexts(const DesignState& s, bool compression) {
    ResultTexts t;
    t.compression = compression;
    t.sechType = s.SechType;
    t.label1 = QStringLiteral("Название стержня: ") + s.Nazvanie.str();
    t.label2 = QStringLiteral("Стержень ") +
               (compression ? QStringLiteral("сжат") : QStringLiteral("растянут"));
    t.label3 = QStringLiteral("Усилие в стержне  N = ") + num::fixed(s.Nforce, 5, 2) +
               QStringLiteral(" кН");
    t.label4 = QStringLiteral("Геометрическая длина  L = ") + num::intText(s.Lgeom) +
               QStringLiteral(" мм");
    t.label5 = QStringLiteral("x = ") + num::fixed(s.MuX, 1, 2);
    t.label6 = QStringLiteral("y = ") + num::fixed(s.MuY, 1, 2);
    t.label9 = QStringLiteral("Lx = ") + num::intText(s.Lx) + QStringLiteral(" мм");
    t.label10 = QStringLiteral("Ly = ") + num::intText(s.Ly) + QStringLiteral(" мм");
    t.label11 = QStringLiteral("Сталь ") + s.SteelName.str() + QStringLiteral(", Ry = ") +
                num::fixed(s.Ry, 3, 0) + QStringLiteral(" МПа") + steelSource(s);
    t.label16 = QStringLiteral("n = ") + num::fixed(s.GammaN, 1, 2);
    t.label17 = QStringLiteral("c = ") + num::fixed(s.GammaC, 1, 2);
    t.label18 = QStringLiteral("Сечение стержня ") +
                sectionDescriptionInWindow(s.SechType, s.SortVariant) + QStringLiteral(" ") +
                s.SechName.str();
    t.label19 = QStringLiteral("A = ") + num::fixed(s.Area, 5, 3);
    const bool cross = s.SechType == SechEqualAnglesCross;
    t.label20 =
        (cross ? QStringLiteral("ix0 = ") : QStringLiteral("ix = ")) + num::fixed(s.ix, 4, 3) +
        QStringLiteral(" см") +
        (cross ? QStringLiteral("             iy0 = ") : QStringLiteral("             iy = ")) +
        num::fixed(s.iy, 4, 3) + QStringLiteral(" см");
    t.label25 = compression ? QStringLiteral("Проверка устойчивости:")
                            : QStringLiteral("Проверка прочности:");
    if (compression)
        t.label33 = QStringLiteral("min = ") + num::fixed(s.Fi, 1, 4);
    const double limit = s.Ry * s.GammaC;
    const bool over = s.Sigma > limit; // equality is the favourable case
    t.label24 = QStringLiteral("= ") + num::fixed(s.Sigma, 4, 2) +
                (over ? QStringLiteral(" МПа > Ry") : QStringLiteral(" МПа < Ry"));
    t.label35 = QStringLiteral("c = ") + num::fixed(limit, 3, 0) + QStringLiteral(" МПа");
    if (over)
        t.label27 = QStringLiteral(" Перенапряжение ") + num::fixed(s.Delta, 3, 2) +
                    QStringLiteral("% недопустимо!");
    else
        t.label26 = QStringLiteral(" Недонапряжение составляет ") + num::fixed(s.Delta, 3, 2) +
                    QStringLiteral("%");
    t.overSlenderness = s.LandaMax > s.LandaU;
    t.label28 = QStringLiteral("max = ") + num::fixed(s.LandaMax, 3, 2) +
                (t.overSlenderness ? QStringLiteral("    >") : QStringLiteral("    <"));
    t.label31 = QStringLiteral("u = ") + num::fixed(s.LandaU, 3, 2);
    localCheckTexts(t, s, compression);
    return t;
}
