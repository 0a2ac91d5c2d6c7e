/*
 * Formats the Russian texts of the Ry-by-thickness step and applies calc's thickness rule to the
 * design state. The texts cover the dialog's range captions, its thickness line, and the
 * wrong-range and out-of-grade messages. Caption and message functions only format the numbers and
 * names passed in, through the num helpers. Decisions about ranges, tables and spans come from
 * calc::ryByThickness, calc::steelThicknessSpan and calc::sp16TableOfSection.
 * applyAutomaticThicknessRule is the only function here that writes state.
 */
#include "SteelThickness.h"

#include "calc/Phi.h"
#include "calc/SteelSp16.h"
#include "common/NumberFormat.h"
#include "core/DesignState.h"

namespace catalogue {

namespace {

// A thickness bound of a message: a whole number padded to `width` as
// fixed(bound, width, 0) writes it, a bound with decimals (3.9) in full.
QString boundText(double bound, int width) {
    // Exact equality with the half-even rounding tests for a whole number. 20 goes through fixed
    // with no decimals. 3.9 differs from its rounding, so general keeps its decimals, padded to
    // the same width.
    if (bound == double(num::roundHalfEven(bound)))
        return num::fixed(bound, width, 0);
    return num::padLeft(num::general(bound), width);
}

} // namespace

// Only range 0 uses "от", with its lower bound given width 2 as in "t от  2". Later ranges use
// "св.". Bounds and Ry are written as integers. i must be a valid index into rule.ranges.
QString rangeCaption(const calc::SteelThicknessRule& rule, int i) {
    const calc::ThicknessRange& r = rule.ranges[std::size_t(i)];
    const QString ry = QStringLiteral("  - Ry = %1 МПа").arg(num::intText(r.Ry));
    if (i == 0)
        return QStringLiteral("t от %1    до %2").arg(num::intText(r.from, 2), num::intText(r.to)) +
               ry;
    return QStringLiteral("t св. %1  до %2").arg(num::intText(r.from), num::intText(r.to)) + ry;
}

// fromIncluded chooses between "от" and "св.". The bounds go through general, so a fractional
// bound such as 3.9 keeps its decimals.
QString sp16RangeCaption(const calc::Sp16SteelRow& row) {
    return QStringLiteral("t ") +
           (row.fromIncluded ? QStringLiteral("от ") : QStringLiteral("св. ")) +
           num::general(row.tFrom) + QStringLiteral(" до ") + num::general(row.tTo) +
           QStringLiteral(" - Ry = ") + num::intText(row.Ry) + QStringLiteral(" МПа");
}

// Inserts a hyphen after the steel's first character, so "C245" becomes "C-245". The table name is
// then appended in parentheses.
QString sp16GradeTabCaption(const QString& steel, calc::Sp16Table table) {
    return QString(steel).insert(1, u'-') + QStringLiteral(" (") + calc::sp16TableName(table) +
           QStringLiteral(")");
}

// The whole sentence, including the formatted thickness with 2 decimals, is cut to 50 characters.
QString thicknessLineText(double tst) {
    return num::cut(QStringLiteral("Максимальная толщина проката t = ") + num::fixed(tst, 2, 2) +
                        QStringLiteral(" мм"),
                    50);
}

// kind 1 states t above the bound with ">". kind 2 states t at or below it with "<=". Any other
// kind gives the bare sentence and ignores both numbers.
QString wrongRangeText(int kind, double bound, double tst) {
    // Each number is cut to 7 characters before it is placed in the sentence.
    const QString t = num::cut(num::fixed(tst, 3, 2), 7);
    const QString b = num::cut(boundText(bound, 3), 7);
    switch (kind) {
    case 1:
        return QStringLiteral("Ry выбрано неверно! tmax = ") + t + QStringLiteral(" мм > ") + b +
               QStringLiteral(" мм.");
    case 2:
        return QStringLiteral("Ry выбрано неверно! tmax = ") + t + QStringLiteral(" мм <= ") + b +
               QStringLiteral(" мм.");
    default:
        return QStringLiteral("Ry выбрано неверно!");
    }
}

namespace {

// Builds the sentence from a comparison word and a bound word. The bound goes through boundText
// with width 2, so whole and fractional bounds are written as in the range messages.
QString outsideGradeText(double tst, const char* relation, const char* which, double bound,
                         const QString& steel) {
    return QStringLiteral("Максимальная толщина выбранного Вами проката t=") +
           num::fixed(tst, 2, 2) + QStringLiteral(" мм ") + QString::fromUtf8(relation) +
           QStringLiteral(" ") + QString::fromUtf8(which) + QStringLiteral(" толщины (") +
           boundText(bound, 2) + QStringLiteral(" мм) для проката из стали ") + steel +
           QStringLiteral(". Измените толщину проката или класс стали.");
}

} // namespace

// "меньше … минимальной" for a thickness below the grade's smallest bound. The next function uses
// the "больше … максимальной" pair for the upper bound.
QString thicknessBelowMinText(double tst, double min, const QString& steel) {
    return outsideGradeText(tst, "меньше", "минимальной", min, steel);
}

QString thicknessAboveMaxText(double tst, double max, const QString& steel) {
    return outsideGradeText(tst, "больше", "максимальной", max, steel);
}

QString thicknessOutOfGradeText(const QString& steel) {
    return QStringLiteral("Толщина проката выходит за рамки толщины для стали ") + steel +
           QStringLiteral(". Измените сталь, тип сечения или толщину проката.");
}

namespace {

// The section family of a table of SP 16, in the genitive plural.
QString familyGenitive(core::SectionType sectionType) {
    switch (sectionType) {
    case core::SectionType::EqualAnglesT:
    case core::SectionType::EqualAnglesCross:
    case core::SectionType::UnequalAnglesShortLegs:
    case core::SectionType::UnequalAnglesLongLegs:
        return QStringLiteral("уголков");
    case core::SectionType::Tee:
        return QStringLiteral("тавров");
    case core::SectionType::SquareHollow:
    case core::SectionType::RectHollowA:
    case core::SectionType::RectHollowB:
        return QStringLiteral("гнутых замкнутых профилей");
    case core::SectionType::Pipe:
        return QStringLiteral("труб");
    default:
        return QStringLiteral("этого типа сечения");
    }
}

} // namespace

// The table name appears only when sp16TableOfSection finds one for the section type. Otherwise
// the sentence goes straight from "в таблице" to the code name. Types without a family word get
// "этого типа сечения".
QString steelWithoutRowsText(const QString& steel, core::SectionType sectionType) {
    const std::optional<calc::Sp16Table> table = calc::sp16TableOfSection(sectionType);
    return QStringLiteral("У стали ") + steel + QStringLiteral(" нет строк в таблице ") +
           (table ? calc::sp16TableName(*table) + QStringLiteral(" ") : QString()) +
           QStringLiteral("СП 16.13330.2017 для ") + familyGenitive(sectionType) +
           QStringLiteral(": расчетное сопротивление по толщине проката для нее не задано. "
                          "Выберите другую сталь или другой тип сечения.");
}

// Holds only under SP 16. It is true when a span exists for the steel and section but has no rows.
// A missing span gives false.
bool steelWithoutRows(int code, core::SectionType sectionType, const QString& steel) {
    if (code != calc::CodeSp16)
        return false;
    const auto span = calc::steelThicknessSpan(code, sectionType, steel);
    return span && !span->rows;
}

// ds.ry is passed to ryByThickness and then always overwritten with the result. Any case that
// keeps Ry therefore depends on ryByThickness returning the value it received.
bool applyAutomaticThicknessRule(core::DesignState& ds) {
    const calc::RyByThickness r =
        calc::ryByThickness(ds.designCode, ds.sectionType, ds.steelName, ds.rolledThickness, ds.ry);
    ds.ry = r.Ry;
    return r.inRange;
}

} // namespace catalogue
