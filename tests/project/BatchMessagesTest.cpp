// The batch's messages as the project window shows them: each problem the
// project file's checks report for a broken member or passport, the CSV
// reader's, in Russian with the fields named by the window's columns.
// Expected texts are written out by hand.

#include "project/BatchMessages.h"
#include "batch/BatchProject.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using project::russianMessage;

// A member that loads without any problem; each case below breaks exactly one of its fields, so
// exactly one message is expected.
QJsonObject validMember() {
    return QJsonDocument::fromJson(R"({"name": "В1", "force": 250, "length": 2850, "mu_x": 1,
        "mu_y": 1, "kind": "compression", "gamma_n": 1.0, "gamma_c": 0.95, "steel": "C245",
        "limit": {"rule": 1}, "section": {"type": 1, "designation": "lightest"}})")
        .object();
}

// A passport with norms and a report file name the passport checks accept.
QJsonObject validPassport() {
    return QJsonObject{{"norms", "СНиП II-23-81*"}, {"file", "F"}};
}

// The messages of loading a project of one member.
batch::InputMessages problemsOf(const QJsonObject& member,
                                const QJsonObject& passport = validPassport()) {
    // A project of this single member, so the member number in every label is 1; it is serialized
    // because loadProjectJson takes bytes.
    const QJsonObject root{{"passport", passport}, {"members", QJsonArray{member}}};
    return batch::loadProjectJson(QJsonDocument(root).toJson()).errors;
}

// Returns a copy of the member with one key replaced, or removed when the value is undefined,
// which is how cases build a missing field.
QJsonObject with(QJsonObject member, const char* key, const QJsonValue& value) {
    if (value.isUndefined())
        member.remove(QString::fromUtf8(key));
    else
        member.insert(QString::fromUtf8(key), value);
    return member;
}

// The valid member with its section replaced, for cases that break only the section.
QJsonObject section(const QJsonObject& s) {
    return with(validMember(), "section", s);
}

// The field in each message is named by the window's column title, not the JSON key: "force"
// becomes «N, кН» and "length" becomes «L, мм».
TEST(BatchMessages, EveryMemberCheckReadsInRussian) {
    struct Case {
        QJsonObject member;
        const char* russian;
    };
    // A steel given as an object with an Ry out of range is reported under «Ry», but a steel of
    // the wrong JSON type under «Сталь»; a limit rule on a tension member is reported under
    // «Предел λ (правило)»; an unknown key such as "colour" is named as typed.
    const Case cases[] = {
        {with(validMember(), "force", -1), "«N, кН»: должно лежать в пределах от 0 до 99999.99"},
        {with(validMember(), "force", "abc"), "«N, кН»: должно быть числом"},
        {with(validMember(), "length", 0), "«L, мм»: должно быть больше 0 и не больше 99999.99"},
        {with(validMember(), "gamma_n", 2), "«γn»: должно лежать в пределах от 0.5 до 1.5"},
        {with(validMember(), "kind", QJsonValue(QJsonValue::Undefined)), "«Усилие»: не задано"},
        {with(validMember(), "kind", "pull"),
         "«Усилие»: должно быть \"compression\" (сжатие) или \"tension\" (растяжение)"},
        {with(validMember(), "steel", QJsonObject{{"ry", 150}}),
         "«Ry»: должно быть целым числом от 200 до 400"},
        {with(validMember(), "steel", 5),
         "«Сталь»: должно быть классом стали или Ry от 200 до 400 МПа"},
        {with(validMember(), "assumed_slenderness", 250),
         "«λ зад.»: должно быть целым числом от 0 до 200"},
        {with(validMember(), "limit", QJsonObject{}),
         "«Предел λ»: должно быть правилом 1 … 4 или значением от 120 до 400"},
        {with(validMember(), "limit", QJsonObject{{"value", 100}}),
         "«Предел λ (значение)»: должно быть целым числом от 120 до 400"},
        {with(with(validMember(), "kind", "tension"), "limit", QJsonObject{{"rule", 1}}),
         "«Предел λ (правило)»: правило задается только для сжатого стержня; растянутому "
         "задайте значение от 120 до 400"},
        {with(validMember(), "lattice_force", -5),
         "«Nреш, кН»: должно лежать в пределах от 0 до 99999.99"},
        {with(validMember(), "colour", "red"), "«colour»: неизвестное поле"},
        {with(validMember(), "section", QJsonValue(QJsonValue::Undefined)), "«сечение»: не задано"},
        {section({{"type", 3}, {"variant", 1}, {"designation", "lightest"}}),
         "«Сортамент»: для типа сечения 3 допустим только 0"},
        {section({{"type", 9}, {"variant", 1}, {"designation", "lightest"}}),
         "«Сортамент»: для типа сечения 9 допустимы 0, 2, 3 или 4"},
        {section({{"type", 1}, {"tees", "beam"}, {"designation", "lightest"}}),
         "«Тавры»: задается только для тавров (тип сечения 5)"},
        {section({{"type", 5}, {"tees", "huge"}, {"designation", "lightest"}}),
         "«Тавры»: должно быть \"all\" (все), \"beam\" (балочные), \"column\" (колонные) или "
         "\"wide\" (широкополочные)"},
        {section({{"type", 1}, {"designation", "99 x 99"}}),
         "«Сечение»: в сортаменте типа сечения 1 (вариант 0) нет профиля «99 x 99»"},
        {section({{"type", 12}, {"designation", "lightest"}}),
         "«Тип сечения»: должно быть целым числом от 1 до 9"},
        {with(validMember(), "name", QString(51, QLatin1Char('x'))),
         "«Стержень»: длиннее 50 символов"},
        {with(validMember(), "name", "В\n1"),
         "«Стержень»: не должно содержать переводов строки и управляющих символов"},
        {with(validMember(), "name", "В1 ✓"),
         "«Стержень»: содержит символы, которых нет в кодировке Windows-1251"},
    };
    // Exactly one problem is required, so a broken field must not set off a second check as well.
    for (const Case& c : cases) {
        const batch::InputMessages problems = problemsOf(c.member);
        ASSERT_EQ(problems.size(), 1u) << c.russian;
        // A broken name is the label's name, its line break shown as "\n".
        QString expected = QString::fromUtf8(c.russian);
        // The label repeats the member's name as loaded, even when that name is the broken field.
        QString name = c.member.value(QStringLiteral("name")).toString();
        // A line break in the name is shown as the two characters backslash and n, so "В\n1"
        // appears as «В\n1» in the label.
        name.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
        // Every member message starts with the member's number and name, then the field, as in
        // "Стержень 1 «В1», поле ".
        const QString label = QStringLiteral("Стержень 1 «%1», поле ").arg(name);
        EXPECT_EQ(russianMessage(problems.front()), label + expected);
    }
}

// Only the start of the grade list, C235, and the closing alternative of an Ry value are checked,
// not the grades in between.
TEST(BatchMessages, UnknownSteelNamesTheGradesInRussian) {
    const batch::InputMessages problems = problemsOf(with(validMember(), "steel", "C999"));
    ASSERT_EQ(problems.size(), 1u);
    const QString russian = russianMessage(problems.front());
    EXPECT_TRUE(russian.startsWith(
        QStringLiteral("Стержень 1 «В1», поле «Сталь»: неизвестная сталь «C999» (классы: C235, ")))
        << russian.toStdString();
    EXPECT_TRUE(russian.endsWith(QStringLiteral("; или Ry от 200 до 400 МПа)")));
}

// Passport and project problems carry no member label, except a member that is not an object,
// which is labelled by its number alone.
TEST(BatchMessages, PassportAndProjectChecksReadInRussian) {
    struct Case {
        QByteArray json;
        const char* russian;
    };
    // The norms must be one of three named codes; the report file must be a bare name, so "a/b" is
    // refused; an empty or missing member list is refused; an unknown top-level key is named after
    // "Поле"; a root that is not an object gets its own message.
    const Case cases[] = {
        {R"({"passport": {"norms": "EN 1993"}, "members": [)" +
             QJsonDocument(validMember()).toJson() + "]}",
         "Паспорт, поле «нормы»: должно быть «СНиП II-23-81*», «СП 53-102-2004» или "
         "«СП 16.13330.2017»"},
        {R"({"passport": {"norms": "СНиП II-23-81*", "file": "a/b"}, "members": [)" +
             QJsonDocument(validMember()).toJson() + "]}",
         "Паспорт, поле «файл отчета»: должно быть именем файла, а не путем к нему"},
        {R"({"passport": {"norms": "СНиП II-23-81*"}, "members": []})",
         "Стержни: должны быть непустым списком"},
        {R"({"passport": {"norms": "СНиП II-23-81*"}})", "Стержни: не задано"},
        {R"({"passport": {"norms": "СНиП II-23-81*"}, "members": [5]})",
         "Стержень 1, поле «стержень»: должно быть объектом JSON"},
        {R"({"passport": {"norms": "СНиП II-23-81*"}, "extra": 1, "members": [)" +
             QJsonDocument(validMember()).toJson() + "]}",
         "Поле «extra»: неизвестное поле"},
        {R"([1, 2])", "Проект: должен быть объектом JSON с паспортом (passport) и стержнями "
                      "(members)"},
    };
    for (const Case& c : cases) {
        // The loader returns its messages in errors, and each case must produce exactly one.
        const batch::InputMessages problems = batch::loadProjectJson(c.json).errors;
        ASSERT_EQ(problems.size(), 1u) << c.russian;
        EXPECT_EQ(russianMessage(problems.front()), QString::fromUtf8(c.russian));
    }
    // Text that stops in the middle is not valid JSON at all.
    const batch::InputMessages broken = batch::loadProjectJson("{\"passport\": ").errors;
    ASSERT_EQ(broken.size(), 1u);
    // The parse error names the line and column; only the text up to the column number is
    // compared.
    EXPECT_TRUE(russianMessage(broken.front())
                    .startsWith(QStringLiteral("Проект: не является правильным текстом JSON "
                                               "(строка 1, столбец ")))
        << russianMessage(broken.front()).toStdString();
}

// Messages from the CSV reader use the same labels and field names as the JSON checks.
TEST(BatchMessages, CsvChecksReadInRussian) {
    struct Case {
        QByteArray csv;
        const char* russian;
    };
    // Empty text has no header line; a header with no rows has no member; a row with three cells
    // under two headers is too long; a section given both as one cell and as section.* cells is
    // refused.
    const Case cases[] = {
        {"", "Стержни: в файле CSV нет строки заголовков"},
        {"name,force\n", "Стержни: в файле CSV нет ни одного стержня"},
        {"name,force\nВ1,1,2\n", "Стержень 1 «В1»: ячеек больше, чем заголовков столбцов"},
        {"name,section,section.type\nВ1,x,1\n",
         "Стержень 1 «В1», поле «сечение»: задано и одной ячейкой, и ячейками section.*"},
    };
    for (const Case& c : cases) {
        batch::InputMessages errors;
        batch::csvMembers(c.csv, errors);
        // Only the first message is compared, so a case may produce further ones.
        ASSERT_FALSE(errors.empty()) << c.russian;
        EXPECT_EQ(russianMessage(errors.front()), QString::fromUtf8(c.russian));
    }
}

// The labels and fields of messages that do not come from one member's
// checks: the row of the window in place of the member checked alone, the
// CSV file's lines and columns, and the fields the columns do not show.
TEST(BatchMessages, LabelsLinesAndColumns) {
    using batch::InputCode;
    using batch::Subject;
    // Builds a message by hand for the label cases that the loader's own checks do not produce.
    const auto message = [](Subject subject, const char* field, InputCode code,
                            QStringList args = {}) {
        batch::InputMessage m;
        m.subject = subject;
        m.field = QString::fromUtf8(field);
        m.code = code;
        m.args = std::move(args);
        // Only a Member subject gets a number and name; the name contains a colon and a blank, and
        // the label still shows it between guillemets as it is.
        if (subject == Subject::Member) {
            m.member = 1;
            m.memberName = QStringLiteral("А: Б");
        }
        return m;
    };
    // A Members message with a line set gets ", строка 4" after "Стержни" instead of a field.
    batch::InputMessage line = message(Subject::Members, "", InputCode::QuoteNotClosed);
    line.line = 4;
    // Dotted keys such as section.type and limit.rule map to their column titles; ColumnGivenTwice
    // turns its two arguments into header columns; TooManyMembers uses its single argument twice;
    // a Subject::None field with a line break is quoted and escaped.
    const std::pair<batch::InputMessage, const char*> cases[] = {
        {line, "Стержни, строка 4: открытая здесь кавычка не закрыта"},
        {message(Subject::Members, "name", InputCode::ColumnGivenTwice,
                 {QStringLiteral("1"), QStringLiteral("3")}),
         "Стержни, поле «Стержень»: задано больше одного раза (столбцы 1 и 3 строки "
         "заголовков)"},
        {message(Subject::Members, "", InputCode::TooManyMembers, {QStringLiteral("100000")}),
         "Стержни: больше 100000 стержней; в проекте их может быть не более 100000"},
        {message(Subject::Member, "section.type", InputCode::GivenTwice, {QStringLiteral("12")}),
         "Стержень 1 «А: Б», поле «Тип сечения»: задано больше одного раза (строка 12)"},
        {message(Subject::Member, "limit.rule", InputCode::Missing),
         "Стержень 1 «А: Б», поле «Предел λ (правило)»: не задано"},
        {message(Subject::Passport, "organisation", InputCode::TooLong, {QStringLiteral("50")}),
         "Паспорт, поле «организация»: длиннее 50 символов"},
        {message(Subject::None, "a\nb", InputCode::UnknownField),
         "Поле «\"a\\nb\"»: неизвестное поле"},
    };
    // Each hand-built message must render exactly its text.
    for (const auto& [m, russian] : cases)
        EXPECT_EQ(russianMessage(m), QString::fromUtf8(russian));
    // The row of the window in place of the member checked alone.
    EXPECT_EQ(russianMessage(message(Subject::Member, "force", InputCode::NotWithin,
                                     {QStringLiteral("0"), QStringLiteral("99999.99")}),
                             7),
              QStringLiteral("Стержень 7 «А: Б», поле «N, кН»: должно лежать в пределах от 0 до "
                             "99999.99"));
}

} // namespace
