// A value typed into a member's cell: the member's JSON after it, or the
// message that refuses it, for every input column. Expected values are
// written out by hand.

#include "project/MemberEdit.h"
#include "batch/ProjectJson.h"
#include "project/BatchMessages.h"
#include "project/ProjectColumns.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

using project::MemberEdit;
using Outcome = MemberEdit::Outcome;

const char* const kMember =
    R"({"name": "В1", "force": 250, "length": 2850, "mu_x": 1, "mu_y": 1, "kind": "compression",
        "gamma_n": 1, "gamma_c": 0.95, "steel": "C245", "limit": {"rule": 1},
        "lattice_force": 100, "section": {"type": 1, "variant": 1, "designation": "63 x 5"}})";

QJsonObject memberJson() {
    return QJsonDocument::fromJson(kMember).object();
}

batch::Member checkedMember(const QJsonObject& json) {
    const QJsonObject root{{"passport", QJsonObject{{"norms", "СНиП II-23-81*"}}},
                           {"members", QJsonArray{json}}};
    const batch::Loaded loaded = batch::loadProjectJson(QJsonDocument(root).toJson());
    EXPECT_TRUE(loaded.errors.empty());
    return loaded.project.members.at(0);
}

// The member, edited in row 3 (index 2) of the window.
MemberEdit edit(int column, const QString& typed) {
    const QJsonObject before = memberJson();
    return MemberEdit::apply(before, checkedMember(before), 2, column, typed);
}

QJsonValue parsed(const char* json) {
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0);
}

TEST(MemberEdit, TypedValuesChangeTheirFields) {
    struct Case {
        int column;
        QString typed;
        const char* key;
        const char* value; // JSON; null: the key is removed
    };
    const Case cases[] = {
        {project::ColName, QStringLiteral(" В2 "), "name", R"(" В2 ")"}, // blanks kept
        {project::ColForce, QStringLiteral("300"), "force", "300"},
        {project::ColForce, QStringLiteral(" 0 "), "force", "0"},
        {project::ColMuY, QStringLiteral("0.7"), "mu_y", "0.7"},
        {project::ColGammaN, QStringLiteral("0.95"), "gamma_n", "0.95"},
        {project::ColAssumedSlenderness, QStringLiteral("120"), "assumed_slenderness", "120"},
        {project::ColLatticeForce, QString(), "lattice_force", nullptr},
        {project::ColSteel, QStringLiteral("C255"), "steel", R"("C255")"},
        {project::ColSteel, QStringLiteral("Ry = 240"), "steel", R"({"ry": 240})"},
        {project::ColSteel, QStringLiteral("260"), "steel", R"({"ry": 260})"},
        {project::ColLimit, QStringLiteral("150"), "limit", R"({"value": 150})"},
        {project::ColLimit, QStringLiteral("210 − 60α"), "limit", R"({"rule": 3})"},
        // Tension takes a typed limit: the other kind's first choice.
        {project::ColKind, QStringLiteral("растяжение"), "limit", R"({"value": 250})"},
        // A type that does not take variant 1 or the row: both dropped.
        {project::ColSectionType, project::sectionTypeName(core::SectionType::Pipe), "section",
         R"({"type": 9, "designation": "lightest"})"},
        {project::ColDesignation, QStringLiteral("подобрать"), "section",
         R"({"type": 1, "variant": 1, "designation": "lightest"})"},
        {project::ColDesignation, QString(), "section",
         R"({"type": 1, "variant": 1, "designation": "lightest"})"},
        {project::ColDesignation, QStringLiteral("75 x 6"), "section",
         R"({"type": 1, "variant": 1, "designation": "75 x 6"})"},
    };
    for (const Case& c : cases) {
        const MemberEdit e = edit(c.column, c.typed);
        ASSERT_EQ(e.outcome, Outcome::Changed) << c.key << " " << c.typed.toStdString();
        const QString key = QString::fromLatin1(c.key);
        if (c.value)
            EXPECT_EQ(e.json.value(key), parsed(c.value)) << c.key << " " << c.typed.toStdString();
        else
            EXPECT_FALSE(e.json.contains(key)) << c.key;
        // Nothing else changes but the limit that goes with the kind.
        QJsonObject others = e.json, before = memberJson();
        for (const char* k : {c.key, "limit", "kind"}) {
            others.remove(QString::fromLatin1(k));
            before.remove(QString::fromLatin1(k));
        }
        EXPECT_EQ(others, before) << c.key;
    }
}

TEST(MemberEdit, ValuesTheFieldCannotTakeAreRefusedInTheBatchsWords) {
    struct Case {
        int column;
        QString typed;
        const char* russian;
    };
    const Case cases[] = {
        {project::ColForce, QStringLiteral("-1"),
         "Стержень 3 «В1», поле «N, кН»: должно лежать в пределах от 0 до 99999.99"},
        {project::ColLength, QStringLiteral("0"),
         "Стержень 3 «В1», поле «L, мм»: должно быть больше 0 и не больше 99999.99"},
        {project::ColAssumedSlenderness, QStringLiteral("90.5"),
         "Стержень 3 «В1», поле «λ зад.»: должно быть целым числом от 0 до 200"},
        {project::ColSteel, QStringLiteral("Ry = 500"),
         "Стержень 3 «В1», поле «Ry»: должно быть целым числом от 200 до 400"},
        {project::ColLimit, QStringLiteral("100"),
         "Стержень 3 «В1», поле «Предел λ (значение)»: должно быть целым числом от 120 до 400"},
        {project::ColKind, QStringLiteral("pull"),
         "Стержень 3 «В1», поле «Усилие»: должно быть \"compression\" (сжатие) или \"tension\" "
         "(растяжение)"},
        {project::ColSectionType, QStringLiteral("балка"),
         "Стержень 3 «В1», поле «Тип сечения»: должно быть целым числом от 1 до 9"},
    };
    for (const Case& c : cases) {
        const MemberEdit e = edit(c.column, c.typed);
        ASSERT_EQ(e.outcome, Outcome::Refused) << c.russian;
        ASSERT_TRUE(e.message.has_value()) << c.russian;
        EXPECT_EQ(project::russianMessage(*e.message), QString::fromUtf8(c.russian));
    }
    // A number that cannot be read says so in the program's own words.
    const MemberEdit text = edit(project::ColForce, QStringLiteral("abc"));
    EXPECT_EQ(text.outcome, Outcome::Refused);
    EXPECT_FALSE(text.message.has_value());
    EXPECT_TRUE(text.text.contains(QStringLiteral("abc"))) << text.text.toStdString();
}

// The decimals of each dialog's field: N, L and Nреш 2 (mask "99999.99"), μ 3
// ("9.999"), γn 2 (its spin edit); one more is refused, and the same value
// written otherwise (an exponent, trailing zeros) is not. γc, chosen from a
// list in its dialog, has no such limit.
TEST(MemberEdit, MoreDecimalsThanTheDialogsFieldAreRefused) {
    struct Case {
        int column;
        const char* typed;
        int decimals; // refused with this number; 0: taken
    };
    const Case cases[] = {
        {project::ColForce, "1500.257", 2},    {project::ColForce, "1500.25", 0},
        {project::ColForce, "1.500257e3", 2},  {project::ColForce, "150025e-2", 0},
        {project::ColForce, "1500.250000", 0}, {project::ColForce, "0.001", 2},
        {project::ColLength, "2850.125", 2},   {project::ColLatticeForce, "100.001", 2},
        {project::ColMuX, "0.7071", 3},        {project::ColMuY, "0.707", 0},
        {project::ColGammaN, "0.955", 2},      {project::ColGammaN, "0.95", 0},
        {project::ColGammaC, "0.875", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const MemberEdit e = edit(c.column, QString::fromUtf8(c.typed));
        if (c.decimals == 0) {
            EXPECT_EQ(e.outcome, Outcome::Changed);
            continue;
        }
        ASSERT_EQ(e.outcome, Outcome::Refused);
        ASSERT_TRUE(e.message.has_value());
        EXPECT_EQ(project::russianMessage(*e.message),
                  QStringLiteral("Стержень 3 «В1», поле «%1»: не более %2 знаков после точки")
                      .arg(project::columnTitle(c.column))
                      .arg(c.decimals));
    }
}

TEST(MemberEdit, TheSameValueAndValuesNotOfferedChangeNothing) {
    const std::pair<int, QString> unchanged[] = {
        {project::ColKind, QStringLiteral("сжатие")},
        {project::ColForce, QStringLiteral("250")},
        {project::ColSteel, QStringLiteral("C245")},
        // A tee series for an angle pair: the section drops it again.
        {project::ColTees, QStringLiteral("балочные")},
    };
    for (const auto& [column, typed] : unchanged)
        EXPECT_EQ(edit(column, typed).outcome, Outcome::Unchanged) << typed.toStdString();
    const std::pair<int, QString> notTaken[] = {
        {project::ColVariant, QStringLiteral("нет такого")},
        {project::ColVerdict, QStringLiteral("проходит")},
        {project::ColTaken, QStringLiteral("63 x 5")},
    };
    for (const auto& [column, typed] : notTaken)
        EXPECT_EQ(edit(column, typed).outcome, Outcome::NotTaken) << typed.toStdString();
}

} // namespace
