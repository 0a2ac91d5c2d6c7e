/*
 * Turns one typed cell value into the member's new project-file JSON. apply switches on the
 * column, reads the text and checks it against the column's limits, then returns a refusal with a
 * message worded like the batch's checks, or the edited JSON. That JSON is Changed only when it
 * differs from the JSON given. Edits of the section go through fittedSection, so its type,
 * variant, tee series and designation stay consistent.
 */
#include "project/MemberEdit.h"

#include "common/NumberFormat.h"
#include "common/TextToReal.h"
#include "core/DesignState.h"
#include "project/DesignSeam.h"
#include "project/ProjectColumns.h"

#include <algorithm>
#include <cmath>
#include <QRegularExpression>

namespace project {

namespace {

const QString kLightest = QStringLiteral("lightest");

// A typed value the row's member cannot take, in the words of the batch's
// own checks.
batch::InputMessage fieldMessage(int row, const QJsonObject& member, const QString& field,
                                 batch::InputCode code, QStringList args = {}) {
    batch::InputMessage m;
    m.subject = batch::Subject::Member;
    // The batch numbers members from 1, while rows count from 0.
    m.member = row + 1;
    const QString name = member.value(QStringLiteral("name")).toString();
    // An unnamed member's message carries no name at all rather than an empty one.
    if (!name.isEmpty())
        m.memberName = name;
    m.field = field;
    m.code = code;
    m.args = std::move(args);
    return m;
}

batch::InputMessage limitsMessage(int row, const QJsonObject& member, const QString& field,
                                  const NumberLimits& l) {
    // Whole numbers are checked first, then an open lower bound; for example, limits 0 < v ≤ 100
    // give NotAboveAndAtMost with the arguments 0 and 100.
    const batch::InputCode code = l.whole      ? batch::InputCode::NotWhole
                                  : l.aboveMin ? batch::InputCode::NotAboveAndAtMost
                                               : batch::InputCode::NotWithin;
    return fieldMessage(row, member, field, code, {num::general(l.min), num::general(l.max)});
}

// Whether `v` has no more than `decimals` digits after the point: the number
// written with that many decimals reads back as `v` (the typed text and that
// text are read alike, to the nearest double).
bool withinDecimals(double v, int decimals) {
    double back = 0;
    // Negative decimals put no limit on the digits. Example: 2.57 with 1 decimal is written as
    // 2.6, which reads back as something other than 2.57, so it is refused.
    return decimals < 0 || (common::tryTextToReal(num::fixed(v, 0, decimals), back) && back == v);
}

bool withinLimits(double v, const NumberLimits& l) {
    // A whole-number field refuses 3.5 before the range is checked.
    if (l.whole && v != std::floor(v))
        return false;
    return (l.aboveMin ? v > l.min : v >= l.min) && v <= l.max;
}

QJsonValue numberValue(double v) {
    return QJsonValue(v);
}

void setNested(QJsonObject& object, const QString& key, const QString& inner,
               const QJsonValue& value) {
    // toObject gives an empty object when the key is missing or holds no object, so the nested
    // object is made on first use.
    QJsonObject nested = object.value(key).toObject();
    nested.insert(inner, value);
    object.insert(key, nested);
}

} // namespace

QJsonObject fittedSection(QJsonObject section) {
    // Nothing for a number outside 1 … 9: the reader says so when the member is read.
    const std::optional<core::SectionType> type =
        core::sectionTypeOfNumber(section.value(QStringLiteral("type")).toInt());
    const int variant = section.value(QStringLiteral("variant")).toInt();
    // The variant stays only when it is 0, or 1 for equal angles on a gusset, or a pipe variant
    // from SortPipesWeldedShort upward; a missing variant reads as 0 and is kept.
    const bool variantOk =
        variant == 0 || (type == core::SectionType::EqualAnglesT && variant == 1) ||
        (type == core::SectionType::Pipe && variant >= core::SortPipesWeldedShort);
    if (!variantOk)
        section.remove(QStringLiteral("variant"));
    if (type != core::SectionType::Tee)
        section.remove(QStringLiteral("tees"));
    const QString designation = section.value(QStringLiteral("designation")).toString();
    // "lightest" is never checked. An explicit designation is checked against the grid chosen from
    // the variant and tee series as corrected above.
    if (designation.trimmed() != kLightest) {
        static const QStringList tees = {QStringLiteral("all"), QStringLiteral("beam"),
                                         QStringLiteral("column"), QStringLiteral("wide")};
        // A missing or unknown series makes indexOf return -1, which is raised to 0, "all".
        const int series =
            std::max<qsizetype>(0, tees.indexOf(section.value(QStringLiteral("tees")).toString()));
        const catalogue::GridList grid = catalogue::memberGrid(
            type.value_or(core::SectionType::None),
            section.value(QStringLiteral("variant")).toInt(), catalogue::TeeSeries(series));
        if (!designationInGrid(grid, designation))
            section.insert(QStringLiteral("designation"), kLightest);
    }
    return section;
}

MemberEdit MemberEdit::apply(const QJsonObject& before, const batch::Member& member, int row,
                             int column, const QString& typed) {
    QJsonObject json = before;
    // The checks use the trimmed text; only the name stores the text exactly as typed.
    const QString text = typed.trimmed();
    const QString field = fieldName(column);
    MemberEdit refused;
    refused.outcome = Outcome::Refused;
    const auto refuseLimits = [&](const QString& name, const NumberLimits& l) {
        refused.message = limitsMessage(row, before, name, l);
        return refused;
    };
    // A typed number, or std::nullopt with the message in `refused`.
    const auto typedNumber = [&](const QString& t) -> std::optional<double> {
        double v = 0;
        if (common::tryTextToReal(t, v))
            return v;
        // An unreadable number leaves message empty and sets text instead.
        refused.text = common::ConversionError(t).message();
        return std::nullopt;
    };
    MemberEdit notTaken;
    MemberEdit unchanged;
    unchanged.outcome = Outcome::Unchanged;

    switch (column) {
    case ColName:
        json.insert(field, typed); // blanks kept, as the input dialog keeps them
        break;
    case ColForce:
    case ColLength:
    case ColMuX:
    case ColMuY:
    case ColGammaN:
    case ColGammaC:
    case ColAssumedSlenderness:
    case ColLatticeForce: {
        const NumberLimits limits = *numberLimits(column);
        // An empty cell removes an optional field instead of being read as a number.
        if (limits.optional && text.isEmpty()) {
            json.remove(field);
            break;
        }
        const std::optional<double> v = typedNumber(text);
        if (!v)
            return refused;
        // The order is: read, then range, then decimals. A value out of range gets the limits
        // message even when it also has too many decimals.
        if (!withinLimits(*v, limits))
            return refuseLimits(field, limits);
        if (!withinDecimals(*v, limits.decimals)) {
            refused.message = fieldMessage(row, before, field, batch::InputCode::TooManyDecimals,
                                           {QString::number(limits.decimals)});
            return refused;
        }
        json.insert(field, numberValue(*v));
        break;
    }
    case ColKind: {
        const bool tension = text == kindName(true);
        if (!tension && text != kindName(false)) {
            refused.message = fieldMessage(row, before, field, batch::InputCode::NotAKind);
            return refused;
        }
        // Choosing the same kind returns Unchanged and leaves the limit alone; the limit is reset
        // only when the kind really changes.
        if (tension == member.tension)
            return unchanged;
        json.insert(field, tension ? QStringLiteral("tension") : QStringLiteral("compression"));
        // The other kind has limits of its own: the additional-data dialog's
        // first choice for it (180 − 60α; 250).
        json.insert(QStringLiteral("limit"),
                    tension ? QJsonObject{{QStringLiteral("value"), 250}}
                            : QJsonObject{{QStringLiteral("rule"), int(core::Landa180Minus60a)}});
        break;
    }
    case ColSteel: {
        static const QRegularExpression typedRy(QStringLiteral(R"(^(?:Ry\s*=\s*)?(\S.*)$)"),
                                                QRegularExpression::CaseInsensitiveOption);
        // An optional "Ry =" prefix, in any case, is stripped: "ry = 240" yields "240", which is
        // stored as a typed Ry. Text that does not read as a number is stored as the steel's name,
        // for the reader to check.
        const QString rest = typedRy.match(text).captured(1);
        double ry = 0;
        if (!rest.isEmpty() && common::tryTextToReal(rest, ry)) {
            if (!withinLimits(ry, kTypedRyLimits))
                return refuseLimits(QStringLiteral("steel.ry"), kTypedRyLimits);
            json.insert(field, QJsonObject{{QStringLiteral("ry"), ry}});
        } else {
            json.insert(field, text);
        }
        break;
    }
    case ColLimit: {
        int rule = 0;
        // For a tension member Landa120 is never matched, so its name falls through to the number
        // reading and is refused.
        for (int r = core::Landa180Minus60a; r <= core::Landa220; ++r)
            if (text == limitRuleName(r) && !(member.tension && r == core::Landa120))
                rule = r;
        if (rule > 0) {
            json.insert(field, QJsonObject{{QStringLiteral("rule"), rule}});
        } else {
            const std::optional<double> v = typedNumber(text);
            if (!v)
                return refused;
            if (!withinLimits(*v, kTypedLimitLimits))
                return refuseLimits(QStringLiteral("limit.value"), kTypedLimitLimits);
            json.insert(field, QJsonObject{{QStringLiteral("value"), *v}});
        }
        break;
    }
    case ColSectionType: {
        // The type number is the choice's position counted from 1; an unknown text gives -1 + 1 =
        // 0 and is refused with the range 1 … 9.
        const int type = int(choices(member, column).indexOf(text)) + 1;
        if (type <= 0) {
            refused.message = fieldMessage(row, before, QStringLiteral("section.type"),
                                           batch::InputCode::NotWhole,
                                           {QStringLiteral("1"), QStringLiteral("9")});
            return refused;
        }
        setNested(json, QStringLiteral("section"), QStringLiteral("type"), type);
        json.insert(QStringLiteral("section"),
                    fittedSection(json.value(QStringLiteral("section")).toObject()));
        break;
    }
    case ColVariant: {
        // The variants follow the order of the cell's choices, so the choice's position picks the
        // variant number.
        const std::vector<int>& variants = variantsOfType(member.sectionType);
        const int i = int(choices(member, column).indexOf(text));
        if (i < 0)
            return notTaken;
        if (variantName(member.sectionType, member.catalogueVariant) == text)
            return unchanged; // variant 2 shows as 0: no change
        setNested(json, QStringLiteral("section"), QStringLiteral("variant"), variants[i]);
        json.insert(QStringLiteral("section"),
                    fittedSection(json.value(QStringLiteral("section")).toObject()));
        break;
    }
    case ColTees: {
        // In the same order as the cell's tee choices and fittedSection's series list.
        static const char* const names[] = {"all", "beam", "column", "wide"};
        const int i = int(choices(member, column).indexOf(text));
        if (i < 0)
            return notTaken;
        setNested(json, QStringLiteral("section"), QStringLiteral("tees"),
                  QString::fromLatin1(names[i]));
        json.insert(QStringLiteral("section"),
                    fittedSection(json.value(QStringLiteral("section")).toObject()));
        break;
    }
    case ColDesignation:
        setNested(json, QStringLiteral("section"), QStringLiteral("designation"),
                  text == lightestName() || text.isEmpty() ? kLightest : text);
        break;
    default:
        return notTaken;
    }
    MemberEdit changed;
    // A handled edit can still end Unchanged, for example when the force typed equals the stored
    // force.
    changed.outcome = json == before ? Outcome::Unchanged : Outcome::Changed;
    changed.json = json;
    return changed;
}

} // namespace project
