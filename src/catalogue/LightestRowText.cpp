/*
 * Builds the message shown when no row of a catalogue passes the checks. It starts with a fixed
 * sentence and adds one clause for the criterion that ruled the rows out, naming the closest
 * section and its ratio to the limit. The name of the check switches between strength for tension
 * and stability otherwise.
 */
#include "LightestRowText.h"

#include "catalogue/LocalCheckTexts.h"
#include "catalogue/SteelThickness.h"
#include "common/NumberFormat.h"

namespace catalogue {

QString lightestRowMissingText(const NoAdequateRow& why) {
    QString text = QStringLiteral("Ни одно сечение этого сортамента не проходит проверку. ");
    const QString check =
        why.tension ? QStringLiteral("прочности") : QStringLiteral("устойчивости");
    switch (why.criterion) {
    // None adds no clause, so only the opening sentence is returned.
    case NoAdequateRow::None:
        break;
    case NoAdequateRow::Thickness:
        // When the steel has no thickness rows at all, steelWithoutRowsText supplies the
        // explanation instead of a quoted thickness range.
        if (!why.steelHasRows) {
            text += steelWithoutRowsText(why.steel, why.sectionType);
            break;
        }
        text += QStringLiteral("Толщина проката ни одного сечения не входит в диапазон толщин "
                               "стали %1 (от %2 до %3 мм).")
                    .arg(why.steel, num::general(why.minThickness), num::general(why.maxThickness));
        break;
    case NoAdequateRow::Stress:
        text += QStringLiteral("Условие %1 σ ≤ Ry·γc не выполняется ни для одного сечения; "
                               "ближе всех %2 (σ / (Ry·γc) = %3).")
                    .arg(check, why.closest, num::fixed(why.ratio, 0, 3));
        break;
    case NoAdequateRow::Slenderness:
        text += QStringLiteral("Сечения, удовлетворяющие условию %1, не удовлетворяют условию "
                               "гибкости λmax ≤ λu; ближе всех %2 (λmax / λu = %3).")
                    .arg(check, why.closest, num::fixed(why.ratio, 0, 3));
        break;
    case NoAdequateRow::Local:
        // The element name is lower-cased so that it reads correctly inside the sentence.
        text += QStringLiteral("Сечения, удовлетворяющие условиям %1 и гибкости, не проходят "
                               "проверку местной устойчивости; ближе всех %2 (%3, отношение "
                               "к предельному значению %4).")
                    .arg(check, why.closest, localElementName(why.element).toLower(),
                         num::fixed(why.ratio, 0, 3));
        break;
    }
    return text;
}

} // namespace catalogue
