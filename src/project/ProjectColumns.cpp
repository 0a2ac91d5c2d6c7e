/*
 * Describes each column of the member table and turns a batch::Member into the texts its cells
 * show. kColumns, indexed by column number, gives each column's file field, title and tool tip.
 * The naming functions map section types, catalogue variants, tee series, limit rules and the
 * force kind to display texts. inputText, choices and editorKind use those names to show a
 * member's input cells, list a cell's choices and pick the kind of editor. The results of
 * numberLimits depend only on the column.
 */
#include "project/ProjectColumns.h"

#include "common/NumberFormat.h"
#include "core/DesignState.h"

namespace project {

namespace {

// One entry per column, at the column's own index in kColumns. A result column has an empty field,
// so only input columns name a field of the project file.
struct ColumnInfo {
    const char* field; // of the project file; empty for the results
    const char* title;
    const char* toolTip;
};

// clang-format off
const ColumnInfo kColumns[ColumnCount] = {
    {"name", "Стержень", "Название стержня (до 50 символов)"},
    {"force", "N, кН", "Продольная сила по модулю, кН"},
    {"length", "L, мм", "Геометрическая длина стержня, мм"},
    {"mu_x", "μx", "Коэффициент расчетной длины в плоскости фермы"},
    {"mu_y", "μy", "Коэффициент расчетной длины из плоскости фермы"},
    {"kind", "Усилие", "Сжатие или растяжение"},
    {"gamma_n", "γn", "Коэффициент надежности по назначению"},
    {"gamma_c", "γc", "Коэффициент условий работы"},
    {"steel", "Сталь", "Класс стали или введенное Ry, МПа"},
    {"limit", "Предел λ", "Предельная гибкость: правило для сжатых стержней или значение"},
    {"assumed_slenderness", "λ зад.", "Задаваемая гибкость сжатого стержня для первого приближения"},
    {"lattice_force", "Nреш, кН", "Максимальное усилие в стержнях решетки для толщины фасонки "
                                  "(пусто — по усилию стержня)"},
    {"section.type", "Тип сечения", "Тип сечения стержня"},
    {"section.variant", "Сортамент", "Сортамент (ГОСТ) и его вариант"},
    {"section.tees", "Тавры", "Серия тавров"},
    {"section.designation", "Сечение", "Профиль сортамента или «подобрать» — самый легкий "
                                       "проходящий"},
    {"", "Принято", "Принятое сечение"},
    {"", "Масса, кг", "Масса стали стержня (оба уголка пары)"},
    {"", "Ry, МПа", "Расчетное сопротивление стали по толщине проката"},
    {"", "φ", "Коэффициент продольного изгиба"},
    {"", "σ, МПа", "Напряжение в стержне"},
    {"", "Ry·γc, МПа", "Расчетное сопротивление с коэффициентом условий работы"},
    {"", "σ/(Ry·γc)", "Использование сечения: до 1 проходит"},
    {"", "λmax", "Наибольшая гибкость стержня"},
    {"", "λu", "Предельная гибкость"},
    {"", "Местн. уст.", "Местная устойчивость: гибкость определяющего элемента (полки, стенки) "
                        "к предельной, до 1 проходит"},
    {"", "Прокладки", "Прокладки пары или креста уголков: наибольший шаг, мм × наименьшее "
                      "число"},
    {"", "Итог", "Проходит ли сечение: устойчивость или прочность, гибкость, местная "
                 "устойчивость"},
};
// clang-format on

QString number(double value) {
    // Every number shown in an input cell goes through this formatter.
    return num::general(value);
}

} // namespace

QString columnTitle(int column) {
    // A column outside 0..ColumnCount-1 gets an empty title instead of a read past the table.
    return column >= 0 && column < ColumnCount ? QString::fromUtf8(kColumns[column].title)
                                               : QString();
}

QString columnToolTip(int column) {
    return column >= 0 && column < ColumnCount ? QString::fromUtf8(kColumns[column].toolTip)
                                               : QString();
}

QString fieldName(int column) {
    // kColumns is read only for a column that isInputColumn accepts. Any other column gets an
    // empty name.
    return isInputColumn(column) ? QString::fromLatin1(kColumns[column].field) : QString();
}

QString sectionTypeName(core::SectionType sectionType) {
    // The short names that the section-type cell and its choice list show. None, or any type not
    // listed, gets an empty text.
    switch (sectionType) {
    case core::SectionType::EqualAnglesT:
        return QStringLiteral("2∟ тавром");
    case core::SectionType::EqualAnglesCross:
        return QStringLiteral("2∟ крестом");
    case core::SectionType::UnequalAnglesShortLegs:
        return QStringLiteral("2∟ узкими полками");
    case core::SectionType::UnequalAnglesLongLegs:
        return QStringLiteral("2∟ широкими полками");
    case core::SectionType::Tee:
        return QStringLiteral("тавр");
    case core::SectionType::SquareHollow:
        return QStringLiteral("профиль квадратный");
    case core::SectionType::RectHollowA:
        return QStringLiteral("профиль ▯");
    case core::SectionType::RectHollowB:
        return QStringLiteral("профиль ▭");
    case core::SectionType::Pipe:
        return QStringLiteral("труба");
    default:
        return {};
    }
}

QString sectionTypeDescription(core::SectionType sectionType) {
    switch (sectionType) {
    case core::SectionType::EqualAnglesT:
        return QStringLiteral("Два равнополочных уголка, составленные тавром на фасонке");
    case core::SectionType::EqualAnglesCross:
        return QStringLiteral("Два равнополочных уголка крестом");
    case core::SectionType::UnequalAnglesShortLegs:
        return QStringLiteral("Два неравнополочных уголка, узкими полками к фасонке");
    case core::SectionType::UnequalAnglesLongLegs:
        return QStringLiteral("Два неравнополочных уголка, широкими полками к фасонке");
    case core::SectionType::Tee:
        return QStringLiteral("Тавр по ГОСТ 26020-83");
    case core::SectionType::SquareHollow:
        return QStringLiteral("Профиль гнутый замкнутый сварной квадратный");
    case core::SectionType::RectHollowA:
        return QStringLiteral("Профиль гнутый замкнутый сварной прямоугольный, длинная сторона "
                              "вертикально");
    case core::SectionType::RectHollowB:
        return QStringLiteral("Профиль гнутый замкнутый сварной прямоугольный, повернутый на 90°");
    case core::SectionType::Pipe:
        return QStringLiteral("Труба");
    default:
        return {};
    }
}

// The lists are function statics, so the returned reference stays valid for callers. Only
// EqualAnglesT and Pipe have more than one variant. Every other type gets just SortDefault,
// EqualAnglesCross included, so editorKind gives the cross's variant cell no choice.
const std::vector<int>& variantsOfType(core::SectionType sectionType) {
    static const std::vector<int> angles = {core::SortDefault, core::SortEqualAngles8509};
    // Variant 2 reads the same abridged list as 0; a file may hold it, the
    // editor offers 0.
    static const std::vector<int> pipes = {core::SortDefault, core::SortPipesSeamless,
                                           core::SortPipesWeldedFull};
    static const std::vector<int> one = {core::SortDefault};
    if (sectionType == core::SectionType::EqualAnglesT)
        return angles;
    if (sectionType == core::SectionType::Pipe)
        return pipes;
    return one;
}

QString variantName(core::SectionType sectionType, int sortVariant) {
    // Both angle pairs share the 8509-93 names. Any variant other than SortEqualAngles8509 reads
    // as the abridged list.
    if (sectionType == core::SectionType::EqualAnglesT ||
        sectionType == core::SectionType::EqualAnglesCross)
        return sortVariant == core::SortEqualAngles8509 ? QStringLiteral("8509-93 полный")
                                                        : QStringLiteral("8509-93 сокращ.");
    // Any pipe variant other than seamless or welded-full, SortDefault included, reads as the
    // abridged 10704-91 list.
    if (sectionType == core::SectionType::Pipe) {
        switch (sortVariant) {
        case core::SortPipesSeamless:
            return QStringLiteral("8732-78 бесшовные");
        case core::SortPipesWeldedFull:
            return QStringLiteral("10704-91 полный");
        default:
            return QStringLiteral("10704-91 сокращ.");
        }
    }
    // The remaining types each have a single catalogue name. None gets an empty text.
    switch (sectionType) {
    case core::SectionType::UnequalAnglesShortLegs:
    case core::SectionType::UnequalAnglesLongLegs:
        return QStringLiteral("8510-86");
    case core::SectionType::Tee:
        return QStringLiteral("26020-83");
    case core::SectionType::SquareHollow:
    case core::SectionType::RectHollowA:
    case core::SectionType::RectHollowB:
        return QStringLiteral("30245-2003");
    default:
        return {};
    }
}

QString teeSeriesName(catalogue::TeeSeries tees) {
    // All, and any value not listed, shows as "все".
    switch (tees) {
    case catalogue::TeeSeries::Beam:
        return QStringLiteral("балочные");
    case catalogue::TeeSeries::Column:
        return QStringLiteral("колонные");
    case catalogue::TeeSeries::Wide:
        return QStringLiteral("широкополочные");
    default:
        return QStringLiteral("все");
    }
}

QString limitRuleName(int rule) {
    // Only the four rules have names. LandaTypedIn and other values give an empty text, which is
    // why inputText shows the number for a typed-in limit.
    switch (rule) {
    case core::Landa180Minus60a:
        return QStringLiteral("180 − 60α");
    case core::Landa120:
        return QStringLiteral("120");
    case core::Landa210Minus60a:
        return QStringLiteral("210 − 60α");
    case core::Landa220:
        return QStringLiteral("220");
    default:
        return {};
    }
}

QString kindName(bool tension) {
    return tension ? QStringLiteral("растяжение") : QStringLiteral("сжатие");
}

QString lightestName() {
    return QStringLiteral("подобрать");
}

// Only numeric input columns have limits. The name, choice and open-editor columns get nullopt.
// The γc and assumed-slenderness entries pass no last argument, so that field keeps its default.
std::optional<NumberLimits> numberLimits(int column) {
    // The member input dialog's masks "99999.99" and "9.999", the spin edit of
    // γn, the largest γc offered, the up-down control of the assumed
    // slenderness.
    switch (column) {
    case ColForce:
        return NumberLimits{0, false, 99999.99, false, false, 2};
    case ColLength:
        return NumberLimits{0, true, 99999.99, false, false, 2};
    case ColMuX:
    case ColMuY:
        return NumberLimits{0, true, 9.999, false, false, 3};
    case ColGammaN:
        return NumberLimits{0.5, false, 1.5, false, false, 2};
    case ColGammaC:
        return NumberLimits{0, true, 1.05, false, false};
    case ColAssumedSlenderness:
        return NumberLimits{0, false, 200, true, false};
    case ColLatticeForce:
        return NumberLimits{0, false, 99999.99, false, true, 2};
    default:
        return std::nullopt;
    }
}

// Builds a cell's text from the member. Cells that do not apply to the member show "—" rather than
// a value.
QString inputText(const batch::Member& m, int column) {
    switch (column) {
    case ColName:
        return m.name;
    case ColForce:
        return number(m.force);
    case ColLength:
        return number(m.length);
    case ColMuX:
        return number(m.muX);
    case ColMuY:
        return number(m.muY);
    case ColKind:
        return kindName(m.tension);
    case ColGammaN:
        return number(m.gammaN);
    case ColGammaC:
        return number(m.gammaC);
    case ColSteel:
        // A member without a steel name shows its typed-in Ry as "Ry = " followed by the formatted
        // value.
        return m.steelName.isEmpty() ? QStringLiteral("Ry = %1").arg(number(m.ry)) : m.steelName;
    case ColLimit:
        // Tension members and typed-in limits show the number lambdaLimit. A compressed member
        // with a rule shows the rule's name.
        if (m.tension || m.limitRule == core::LandaTypedIn)
            return number(m.lambdaLimit);
        return limitRuleName(m.limitRule);
    case ColAssumedSlenderness:
        // Assumed slenderness applies only to compression. It is an integer, so it bypasses the
        // general number formatter.
        return m.tension ? QStringLiteral("—") : QString::number(m.assumedSlenderness);
    case ColLatticeForce:
        // An absent lattice force leaves the cell empty, which the tool tip reads as "take the
        // member's own force".
        return m.latticeForce ? number(*m.latticeForce) : QString();
    case ColSectionType:
        return sectionTypeName(m.sectionType);
    case ColVariant:
        return variantName(m.sectionType, m.catalogueVariant);
    case ColTees:
        return m.sectionType == core::SectionType::Tee ? teeSeriesName(m.tees)
                                                       : QStringLiteral("—");
    case ColDesignation:
        // A member set to pick the lightest section shows "подобрать" instead of its stored
        // designation.
        return m.lightest ? lightestName() : m.designation;
    default:
        return {};
    }
}

// The texts a choice cell offers. Columns without choices get an empty list.
QStringList choices(const batch::Member& m, int column) {
    QStringList list;
    switch (column) {
    case ColKind:
        // Compression comes first and tension second, the same order as kindName(false) and
        // kindName(true).
        list << kindName(false) << kindName(true);
        break;
    case ColGammaC: // the choices of the additional-data dialog
        list << QStringLiteral("1.05") << QStringLiteral("1") << QStringLiteral("0.95")
             << QStringLiteral("0.9") << QStringLiteral("0.8");
        break;
    case ColLimit:
        if (m.tension) {
            // A tension member gets fixed values from 150 to 400 in steps of 50, that is 150, 200,
            // 250, 300, 350 and 400.
            for (int v = 150; v <= 400; v += 50)
                list << QString::number(v);
        } else {
            // A compressed member gets every rule value from Landa180Minus60a through Landa220, in
            // enum order.
            for (int rule = core::Landa180Minus60a; rule <= core::Landa220; ++rule)
                list << limitRuleName(rule);
        }
        break;
    case ColSectionType:
        // The types numbered 1 to 9 by core::sectionTypeOfNumber. The result is dereferenced
        // without a check, so each of these numbers must give a type.
        for (int number = 1; number <= 9; ++number)
            list << sectionTypeName(*core::sectionTypeOfNumber(number));
        break;
    case ColVariant:
        for (int v : variantsOfType(m.sectionType))
            list << variantName(m.sectionType, v);
        break;
    case ColTees:
        // "все" is listed first, then the beam, column and wide series.
        for (catalogue::TeeSeries t : {catalogue::TeeSeries::All, catalogue::TeeSeries::Beam,
                                       catalogue::TeeSeries::Column, catalogue::TeeSeries::Wide})
            list << teeSeriesName(t);
        break;
    default:
        break;
    }
    return list;
}

// Picks a cell's editor from its column and, for some columns, from the member's tension flag or
// section type.
EditorKind editorKind(const batch::Member& m, int column) {
    switch (column) {
    case ColName:
        return EditorKind::Text;
    case ColForce:
    case ColLength:
    case ColMuX:
    case ColMuY:
    case ColGammaN:
    case ColLatticeForce:
        return EditorKind::Number;
    case ColAssumedSlenderness:
        // A tension member's assumed-slenderness cell, which shows "—", gets no editor.
        return m.tension ? EditorKind::None : EditorKind::Number;
    case ColKind:
    case ColSectionType:
        return EditorKind::Choice;
    case ColVariant:
        // Only EqualAnglesT and Pipe have more than one variant, so only they get a variant
        // choice.
        return variantsOfType(m.sectionType).size() > 1 ? EditorKind::Choice : EditorKind::None;
    case ColTees:
        return m.sectionType == core::SectionType::Tee ? EditorKind::Choice : EditorKind::None;
    // These four return Open, although γc and the limit also have choice lists and γc has number
    // limits.
    case ColGammaC:
    case ColSteel:
    case ColLimit:
    case ColDesignation:
        return EditorKind::Open;
    // Result columns and any unknown column get no editor.
    default:
        return EditorKind::None;
    }
}

} // namespace project
