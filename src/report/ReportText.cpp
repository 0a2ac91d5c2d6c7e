/*
 * Builds the report and table texts as string lists from a design state, with no file access.
 * memberLines fills a fixed list of 36 slots by index, so unset slots become blank lines, and
 * under SP 16 it inserts localCheckLines before the last three slots. titleBlock opens both files,
 * tableHead adds the ruled head to it, and tableRow gives the three lines a member adds to the
 * table. Over/under wording treats equality as passing, and the compression flag the caller passes
 * sets the force sign.
 */
#include "report/ReportText.h"

#include "calc/Phi.h"
#include "catalogue/LocalCheckTexts.h"
#include "common/NumberFormat.h"

namespace report {

const QString kProgramTitle =
    QStringLiteral("Kelvor V7.1. Подбор сечений центрально-нагруженных стальных элементов");
const QString kCreditLine = QStringLiteral("Kelvor 7.1, команда Kelvor, 2026");

namespace {

using num::fixed;
using num::intText;

// The underscore rule that is the third line of the title block.
const QString kRule57(57, QLatin1Char('_'));

// The eight lines of the table head, 96 characters each. In "MПa" the M and
// the a are Latin letters, as the table has always been printed.
// clang-format off
const QStringList kTableHeadLines = {
    QStringLiteral("________________________________________________________________________________________________"),
    QStringLiteral("|     |Площадь| Расчетные |  Радиусы  |             |Пред-я|     |      |       |       |      |"),
    QStringLiteral("| N,  |  A,   | длины, см |инерции, см|  Гибкости   |гиб-ть| Fi  |GammaC| Sigma,| Ry*   |Унифи-|"),
    QStringLiteral("| кН  | см^2  |___________|___________|_____________|      | min |      |  MПa  |GammaC,|кация |"),
    QStringLiteral("|     |       | lx  | ly  | ix  |  iy | Lnx  | Lny  |LamdaU|     |      |       |  MПa  |      |"),
    QStringLiteral("|_____|_______|_____|_____|_____|_____|______|______|______|_____|______|_______|_______|      |"),
    QStringLiteral("|     Название стержня    |                         Принятое сечение                    |      |"),
    QStringLiteral("|_________________________|_____________________________________________________________|______|"),
};
// clang-format on

const QString kTableRowRule = QStringLiteral(
    "|_____|_______|_____|_____|_____|_____|______|______|______|_____|______|_______|"
    "_______|______|");

// The force as the files write it: compression negative. A zero force stays
// "0.00", never "-0.00".
double signedForce(const core::DesignState& s, bool compression) {
    // Adding 0.0 turns a negated zero into plain zero: with forceKn 0 and compression, -0.0 + 0.0
    // gives 0.0, so the text shows no minus sign.
    return (compression ? -s.forceKn : s.forceKn) + 0.0;
}

// Equality is the favourable case in every check of the report.
bool overStressed(const core::DesignState& s) {
    // Example: sigma 230, ry 240, gammaC 0.95 gives a limit of 228, so the member is overstressed;
    // sigma 228 would not be.
    return s.sigma > s.ry * s.gammaC;
}

// The relation sign is " < " whenever landa does not exceed landaU, equality included.
QString slendernessLine(const QString& name, double landa, double landaU) {
    return name + fixed(landa, 3, 2) +
           (landa > landaU ? QStringLiteral(" > Lu = ") : QStringLiteral(" < Lu = ")) +
           fixed(landaU, 3, 2);
}

} // namespace

// Eight lines. An empty passport text leaves its line as the bare label, because nothing of the
// program's own is substituted.
QStringList titleBlock(const core::DesignState& s) {
    return {
        kProgramTitle,
        kCreditLine,
        kRule57,
        QString(),
        QStringLiteral("Нормы проектирования стальных консрукций : ") + s.codeName.str(),
        QStringLiteral("Исполнитель расчета: ") + s.author.str(),
        QStringLiteral("Шифр : ") + s.projectCode.str(),
        QStringLiteral("Организация : ") + s.organisation.str(),
    };
}

// sortVariant matters only for pipes, where it picks between the seamless and the electric-welded
// standard.
QString sectionDescription(core::SectionType sectionType, int sortVariant) {
    switch (sectionType) {
    case core::SectionType::EqualAnglesT:
    case core::SectionType::EqualAnglesCross:
        return QStringLiteral("из двух равнополочных уголков ГОСТ 8509-93");
    case core::SectionType::UnequalAnglesShortLegs:
    case core::SectionType::UnequalAnglesLongLegs:
        return QStringLiteral("из двух неравнополочных уголков ГОСТ 8510-86");
    case core::SectionType::Tee:
        return QStringLiteral("из тавра ГОСТ 26020-83");
    case core::SectionType::SquareHollow:
        return QStringLiteral("из профиля гнутого замкнутого сварного кв. ГОСТ 30245-2003");
    case core::SectionType::RectHollowA:
    case core::SectionType::RectHollowB:
        return QStringLiteral("из профиля гнутого замкнутого сварного пр. ГОСТ 30245-2003");
    case core::SectionType::Pipe:
        // The final D is Latin: the outer diameter that sectionName begins with.
        return sortVariant == core::SortPipesSeamless
                   ? QStringLiteral("из бесшовных горячекатанных труб ГОСТ 8732-78 D")
                   : QStringLiteral("из электросварных прямошовных труб ГОСТ 10704-91 D");
    default:
        return QString();
    }
}

// Slots are addressed by fixed index, so every index below names the same line under every code,
// up to the inserted block.
QStringList memberLines(const core::DesignState& s, bool compression,
                        const std::optional<calc::LocalChecks>& local) {
    const double ryGammaC = s.ry * s.gammaC;
    const bool over = overStressed(s);

    // 36 empty strings; the indices never assigned (0, 1, 3, 8, 12, 16, 22, 24, 28, 30, 33 to 35,
    // and 25 in tension) are written as blank lines.
    QStringList l(kMemberLineCount);
    l[2] = QStringLiteral("    Название стержня: ") + s.memberName.str();
    l[4] = QStringLiteral("Стержень ") +
           (compression ? QStringLiteral("сжат") : QStringLiteral("растянут"));
    // The force is negative for a compressed member, for example 120 kN in compression prints as
    // -120.00.
    l[5] = QStringLiteral("Расчетное усилие в стержне  N = ") +
           fixed(signedForce(s, compression), 5, 2) + QStringLiteral(" кН");
    l[6] =
        QStringLiteral("Геометрическая длина  L = ") + intText(s.lengthMm) + QStringLiteral(" мм");
    l[7] = QStringLiteral("Коэффициенты приведения: mx = ") + fixed(s.muX, 1, 2) +
           QStringLiteral(";  my = ") + fixed(s.muY, 1, 2);
    l[9] = QStringLiteral("___ Расчетные длины:");
    l[10] = QStringLiteral("    - в плоскости фермы  Lx = ") + intText(s.effectiveLengthX) +
            QStringLiteral(" мм");
    l[11] = QStringLiteral("    - из плоскости фермы Ly = ") + intText(s.effectiveLengthY) +
            QStringLiteral(" мм");
    l[13] = QStringLiteral("Сталь ") + s.steelName.str() + QStringLiteral(", Ry = ") +
            fixed(s.ry, 3, 0) + QStringLiteral(" МПа");
    l[14] = QStringLiteral("Коэффициент надежности по назначению ") + fixed(s.gammaN, 1, 2);
    // The value is γc, the working-conditions factor (SNiP II-23-81* table 6*),
    // and the line names it so; the program has no load factor.
    l[15] = QStringLiteral("Коэффициент условий работы ") + fixed(s.gammaC, 1, 2);
    l[17] = QStringLiteral("___ Геометрические характеристики сечения:");
    // sectionDescription followed by a blank and sectionName; for a pipe this puts the diameter
    // right after the Latin D.
    l[18] = QStringLiteral("Сечение стержня ") +
            sectionDescription(s.sectionType, s.catalogueVariant) + QStringLiteral(" ") +
            s.sectionName.str();
    // Area in cm², with three decimals.
    l[19] = QStringLiteral("Площадь A = ") + fixed(s.area, 5, 3) + QStringLiteral(" см^2");
    // "iy2" for every section type, also for crossed angles whose window shows
    // ix0 / iy0: the report has always printed it this way.
    l[20] = QStringLiteral("ix = ") + fixed(s.ix, 4, 3) + QStringLiteral(" см; ") +
            QStringLiteral("      iy2 = ") + fixed(s.iy, 4, 3) + QStringLiteral(" см");
    l[21] = QStringLiteral("Масса стержня ") + fixed(s.mass, 4, 3) + QStringLiteral(" кг");
    l[23] = compression ? QStringLiteral("___ ПРОВЕРКА УСТОЙЧИВОСТИ:")
                        : QStringLiteral("___ ПРОВЕРКА ПРОЧНОСТИ:");
    // In tension, l[25] stays empty, so the report keeps a blank line where φ would stand and the
    // line numbering does not shift.
    if (compression)
        l[25] = QStringLiteral("fi min  = ") + fixed(s.phi, 1, 4);
    l[26] =
        QStringLiteral("Sigma = ") + fixed(s.sigma, 4, 2) +
        (over ? QStringLiteral(" МПа > Ry * GammaC = ") : QStringLiteral(" МПа < Ry * GammaC = ")) +
        fixed(ryGammaC, 3, 0) + QStringLiteral(" МПа");
    // Delta is stored as a magnitude; the words say which side it is on.
    l[27] = over ? QStringLiteral("ПЕРЕНАПРЯЖЕНИЕ ") + fixed(s.deviation, 3, 2) +
                       QStringLiteral("% - НЕДОПУСТИМО!")
                 : QStringLiteral("Недонапряжение составляет ") + fixed(s.deviation, 3, 2) +
                       QStringLiteral("%");
    l[29] = QStringLiteral("___ ПРОВЕРКА ПО ГИБКОСТИ:");
    // Both slenderness lines compare against lambdaLimit, so they show the limit stored by the
    // final check.
    l[31] = slendernessLine(QStringLiteral("LamdaX = "), s.lambdaX, s.lambdaLimit);
    l[32] = slendernessLine(QStringLiteral("LamdaY = "), s.lambdaY, s.lambdaLimit);
    // Only under SP 16 does the list grow; under the other codes it keeps exactly kMemberLineCount
    // lines.
    if (s.designCode == calc::CodeSp16) {
        const QStringList block = localCheckLines(s, compression, local);
        // Inserting at 33 onward pushes the old slots 33 to 35 behind the block. For example, a
        // five-line block gives 41 lines, with the block at 33 to 37 and the three empty lines at
        // 38 to 40.
        for (qsizetype i = 0; i < block.size(); ++i)
            l.insert(33 + i, block[i]);
    }
    return l;
}

namespace {

// The clause line printed under each element line, indented by four blanks.
QString clauseLine(const calc::Clause& clause) {
    return QStringLiteral("    по ") + catalogue::clauseText(clause);
}

// One element as the report writes it, in its ASCII names.
QString elementLine(const calc::LocalElementCheck& c) {
    // The sign follows passes(), so for these element kinds the wording agrees with the check's
    // own verdict.
    const bool over = !c.passes();
    const QString sign = over ? QStringLiteral(" > ") : QStringLiteral(" < ");
    switch (c.element) {
    // In the None case, no wall check is required, and the relation is printed as " < " regardless
    // of the values.
    case calc::LocalElement::None:
        return QStringLiteral("Стенка трубы: r/t = ") + fixed(c.value, 1, 2) +
               QStringLiteral(" < 0.5*pi*sqrt(E/Ry) = ") + fixed(c.limit, 1, 2) +
               QStringLiteral(", проверка не требуется");
    // The pipe wall's r/t ratio against its limit, with the sign chosen by the check's result.
    case calc::LocalElement::PipeRt:
        return QStringLiteral("Стенка трубы: r/t = ") + fixed(c.value, 1, 2) + sign +
               QStringLiteral("pi*sqrt(E/Ry) = ") + fixed(c.limit, 1, 2);
    case calc::LocalElement::PipeStress:
        return QStringLiteral("Стенка трубы: Sigma1 = ") + fixed(c.value, 1, 2) +
               QStringLiteral(" МПа") + sign + QStringLiteral("GammaC*psi*Ry = ") +
               fixed(c.limit, 1, 2) + QStringLiteral(" МПа");
    // Legs and flanges share one format: the effective width and Lamda_f against Lamda_uf, each
    // value with three decimals.
    case calc::LocalElement::Leg:
    case calc::LocalElement::Flange:
        return catalogue::localElementName(c.element) + QStringLiteral(", bef = ") +
               fixed(c.width, 1, 1) + QStringLiteral(" мм: Lamda_f = ") + fixed(c.value, 1, 3) +
               sign + QStringLiteral("Lamda_uf = ") + fixed(c.limit, 1, 3);
    // Stems and walls use the effective height and the Lamda_w names in the same layout.
    case calc::LocalElement::Stem:
    case calc::LocalElement::Wall:
        return catalogue::localElementName(c.element) + QStringLiteral(", hef = ") +
               fixed(c.width, 1, 1) + QStringLiteral(" мм: Lamda_w = ") + fixed(c.value, 1, 3) +
               sign + QStringLiteral("Lamda_uw = ") + fixed(c.limit, 1, 3);
    }
    // Reached only by an element value outside the cases above, which gives an empty line.
    return {};
}

} // namespace

// The block always opens with an empty line, which separates it from the slenderness lines before
// it.
QStringList localCheckLines(const core::DesignState& s, bool compression,
                            const std::optional<calc::LocalChecks>& local) {
    QStringList lines;
    lines << QString();
    // Local stability is reported only for a compressed member; a member in tension gets the
    // code's net-section note instead.
    if (compression) {
        lines << QStringLiteral("___ МЕСТНАЯ УСТОЙЧИВОСТЬ:") << QString();
        // With no local checks, or with checks that hold no stability part, a single line says the
        // check was not made.
        if (!local || !local->stability) {
            lines << QStringLiteral("Местная устойчивость не проверена: сечения нет в сортаменте");
        } else {
            const calc::LocalStability& st = *local->stability;
            // Each element contributes two lines: its check and the clause it follows.
            for (const calc::LocalElementCheck& c : st.elements())
                lines << elementLine(c) << clauseLine(*c.clause);
            // On failure, the governing element's name is given in the genitive and upper-cased
            // within the verdict line.
            lines << (st.passes()
                          ? QStringLiteral("Местная устойчивость обеспечена")
                          : QString(QStringLiteral("МЕСТНАЯ УСТОЙЧИВОСТЬ ") +
                                    catalogue::localElementGenitive(st.governingCheck().element)
                                        .toUpper() +
                                    QStringLiteral(" НЕ ОБЕСПЕЧЕНА - НЕДОПУСТИМО!")));
        }
    } else {
        lines << catalogue::netSectionNote(s.designCode);
    }
    // Filler plates are reported in tension and in compression alike, after a blank line, whenever
    // the checks hold them.
    if (local && local->fillers) {
        const calc::FillerPlates& f = *local->fillers;
        lines << QString()
              << QStringLiteral("Прокладки: ") + catalogue::fillerPlatesText(f) +
                     QStringLiteral(" (") + catalogue::clauseText(*f.clause) + QStringLiteral(")");
    }
    return lines;
}

// 8 title lines, an empty line, the table title, an empty line and the 8 head lines make 19 lines.
QStringList tableHead(const core::DesignState& s) {
    QStringList lines = titleBlock(s);
    // The table title is indented by 30 blanks.
    lines << QString()
          << QString(30, QLatin1Char(' ')) + QStringLiteral("Таблица подбора сечений стержней")
          << QString();
    lines << kTableHeadLines;
    return lines;
}

// Same grouping of section types as sectionDescription, but in the table's shorter form.
QString tableSectionText(const core::DesignState& s) {
    const QString name = s.sectionName.str();
    QString text;
    // An unknown section type leaves text empty, so the row carries an empty section text.
    switch (s.sectionType) {
    case core::SectionType::EqualAnglesT:
    case core::SectionType::EqualAnglesCross:
        text = QStringLiteral("Два уголка ") + name + QStringLiteral(" ГОСТ 8509-93");
        break;
    case core::SectionType::UnequalAnglesShortLegs:
    case core::SectionType::UnequalAnglesLongLegs:
        text = QStringLiteral("Два уголка ") + name + QStringLiteral(" ГОСТ 8510-86");
        break;
    case core::SectionType::Tee:
        text = QStringLiteral("Тавр ") + name + QStringLiteral(" ГОСТ 26020-83");
        break;
    case core::SectionType::SquareHollow:
        text = QStringLiteral("Профиль Гн. кв.") + name + QStringLiteral(" ГОСТ 30245-2003");
        break;
    case core::SectionType::RectHollowA:
    case core::SectionType::RectHollowB:
        text = QStringLiteral("Профиль Гн. пр.") + name + QStringLiteral(" ГОСТ 30245-2003");
        break;
    case core::SectionType::Pipe:
        // "Тр. D": Cyrillic "Тр", a point, a blank, a Latin D.
        text = QStringLiteral("Тр. D") + name +
               (s.catalogueVariant == core::SortPipesSeamless ? QStringLiteral(" ГОСТ 8732-78")
                                                              : QStringLiteral(" ГОСТ 10704-91"));
        break;
    default:
        break;
    }
    // The section text is limited to 70 characters before it goes into the row.
    return num::cut(text, 70);
}

// Line one names the member, its section and its steel and is not padded to the head's width; line
// two holds the numbers; line three is the ruled separator.
QStringList tableRow(const core::DesignState& s, bool compression) {
    // Columns between bars; a number wider than its column pushes the rest of
    // the line to the right, nothing is cut.
    const QStringList columns = {
        intText(signedForce(s, compression), 5),
        fixed(s.area, 7, 2),
        intText(s.effectiveLengthX / 10.0, 5), // mm -> cm
        intText(s.effectiveLengthY / 10.0, 5),
        fixed(s.ix, 5, 2),
        fixed(s.iy, 5, 2),
        fixed(s.lambdaX, 6, 1),
        fixed(s.lambdaY, 6, 1),
        fixed(s.lambdaLimit, 6, 1),
        compression ? fixed(s.phi, 5, 3) : QStringLiteral("  -  "),
        fixed(s.gammaC, 6, 2),
        fixed(s.sigma, 7, 2),
        fixed(s.ry * s.gammaC, 7, 2),
        QString(6, QLatin1Char(' ')), // unification, filled in by hand
    };
    // 14 columns, each followed by a bar, match the 14 columns of kTableRowRule.
    QString numbers = QStringLiteral("|");
    for (const QString& column : columns)
        numbers += column + QLatin1Char('|');

    // The member name, section and steel are joined in one line with no fixed widths, so this
    // line's length depends on those texts.
    return {
        QStringLiteral("|   Стержень ") + s.memberName.str() + QStringLiteral("   ") +
            tableSectionText(s) + QStringLiteral(" / ") + s.steelName.str(),
        numbers,
        kTableRowRule,
    };
}

} // namespace report
