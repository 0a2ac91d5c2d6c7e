// The batch's messages in Russian: each problem the project file's checks
// report for a broken member or passport, the CSV reader's, and why a member
// fails. Expected texts are written out by hand.

#include "project/BatchMessages.h"
#include "batch/BatchProject.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using project::russianMessage;
using project::russianProblem;

QJsonObject validMember() {
    return QJsonDocument::fromJson(R"({"name": "В1", "force": 250, "length": 2850, "mu_x": 1,
        "mu_y": 1, "kind": "compression", "gamma_n": 1.0, "gamma_c": 0.95, "steel": "C245",
        "limit": {"rule": 1}, "section": {"type": 1, "designation": "lightest"}})")
        .object();
}

QJsonObject validPassport() {
    return QJsonObject{{"norms", "СНиП II-23-81*"}, {"file", "F"}};
}

// The messages of loading a project of one member.
QStringList problemsOf(const QJsonObject& member, const QJsonObject& passport = validPassport()) {
    const QJsonObject root{{"passport", passport}, {"members", QJsonArray{member}}};
    return batch::loadProjectJson(QJsonDocument(root).toJson()).errors;
}

QJsonObject with(QJsonObject member, const char* key, const QJsonValue& value) {
    if (value.isUndefined())
        member.remove(QString::fromUtf8(key));
    else
        member.insert(QString::fromUtf8(key), value);
    return member;
}

QJsonObject section(const QJsonObject& s) {
    return with(validMember(), "section", s);
}

TEST(BatchMessages, EveryMemberCheckReadsInRussian) {
    struct Case {
        QJsonObject member;
        const char* russian;
    };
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
    for (const Case& c : cases) {
        const QStringList problems = problemsOf(c.member);
        ASSERT_EQ(problems.size(), 1) << c.russian;
        // A broken name is the label's name, its line break shown as "\n".
        QString expected = QString::fromUtf8(c.russian);
        QString name = c.member.value(QStringLiteral("name")).toString();
        name.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
        const QString label = QStringLiteral("Стержень 1 «%1», поле ").arg(name);
        EXPECT_EQ(russianMessage(problems.front()), label + expected)
            << problems.front().toStdString();
    }
}

TEST(BatchMessages, UnknownSteelNamesTheGradesInRussian) {
    const QStringList problems = problemsOf(with(validMember(), "steel", "C999"));
    ASSERT_EQ(problems.size(), 1);
    const QString russian = russianMessage(problems.front());
    EXPECT_TRUE(russian.startsWith(
        QStringLiteral("Стержень 1 «В1», поле «Сталь»: неизвестная сталь «C999» (классы: C235, ")))
        << russian.toStdString();
    EXPECT_TRUE(russian.endsWith(QStringLiteral("; или Ry от 200 до 400 МПа)")));
}

TEST(BatchMessages, PassportAndProjectChecksReadInRussian) {
    struct Case {
        QByteArray json;
        const char* russian;
    };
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
        const QStringList problems = batch::loadProjectJson(c.json).errors;
        ASSERT_EQ(problems.size(), 1) << c.russian;
        EXPECT_EQ(russianMessage(problems.front()), QString::fromUtf8(c.russian))
            << problems.front().toStdString();
    }
    const QStringList broken = batch::loadProjectJson("{\"passport\": ").errors;
    ASSERT_EQ(broken.size(), 1);
    EXPECT_TRUE(russianMessage(broken.front())
                    .startsWith(QStringLiteral("Проект: не является правильным текстом JSON "
                                               "(символ ")))
        << broken.front().toStdString();
}

TEST(BatchMessages, CsvChecksReadInRussian) {
    struct Case {
        QByteArray csv;
        const char* russian;
    };
    const Case cases[] = {
        {"", "Стержни: в файле CSV нет строки заголовков"},
        {"name,force\n", "Стержни: в файле CSV нет ни одного стержня"},
        {"name,force\nВ1,1,2\n", "Стержень 1 «В1»: ячеек больше, чем заголовков столбцов"},
        {"name,section,section.type\nВ1,x,1\n",
         "Стержень 1 «В1», поле «сечение»: задано и одной ячейкой, и ячейками section.*"},
    };
    EXPECT_EQ(russianMessage(QStringLiteral(
                  "members: more than 100000 members; a project holds at most 100000")),
              QStringLiteral("Стержни: больше 100000 стержней; в проекте их может быть не более "
                             "100000"));
    for (const Case& c : cases) {
        QStringList errors;
        batch::csvMembers(c.csv, errors);
        ASSERT_FALSE(errors.isEmpty()) << c.russian;
        EXPECT_EQ(russianMessage(errors.front()), QString::fromUtf8(c.russian))
            << errors.front().toStdString();
    }
}

// The forms of the messages that quote the input, and messages the checks
// give for a file's text and for CSV columns.
TEST(BatchMessages, QuotedLabelsLinesAndColumns) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(member 2 ("В1"): force: must lie within 0 ... 99999.99)",
         "Стержень 2 «В1», поле «N, кН»: должно лежать в пределах от 0 до 99999.99"},
        {R"(member 3 ("В\"1"): mu_x: must be more than 0 and at most 9.999)",
         "Стержень 3 «В\"1», поле «μx»: должно быть больше 0 и не больше 9.999"},
        {R"(member 4: name: must be a text)", "Стержень 4, поле «Стержень»: должно быть текстом"},
        {R"(member 3 ("В1"): section.type: given more than once (line 12))",
         "Стержень 3 «В1», поле «Тип сечения»: задано больше одного раза (строка 12)"},
        {"members: line 4: a quote opened here is never closed",
         "Стержни, строка 4: открытая здесь кавычка не закрыта"},
        {"members: name: given more than once (columns 1 and 3 of the head line)",
         "Стержни, поле «Стержень»: задано больше одного раза (столбцы 1 и 3 строки "
         "заголовков)"},
        {"members: given both in the project file and as a CSV file",
         "Стержни: заданы и в файле проекта, и в файле CSV"},
        // A name that holds ": " stays whole.
        {"member 5 (А: Б): force: must be 0 or more",
         "Стержень 5 «А: Б», поле «N, кН»: должно быть не меньше 0"},
    };
    for (const auto& [english, russian] : cases)
        EXPECT_EQ(russianMessage(QString::fromUtf8(english)), QString::fromUtf8(russian));
    // The row of the window in place of the member checked alone.
    EXPECT_EQ(russianMessage(QStringLiteral("member 1 (В1): force: must be 0 or more"), 7),
              QStringLiteral("Стержень 7 «В1», поле «N, кН»: должно быть не меньше 0"));
    // Unknown to the table: shown as the batch gives it.
    EXPECT_EQ(russianMessage(QStringLiteral("member 1 (В1): force: is odd")),
              QStringLiteral("member 1 (В1): force: is odd"));
}

TEST(BatchMessages, WhyAMemberFailsReadsInRussian) {
    const std::pair<const char*, const char*> cases[] = {
        {"rolled thickness t = 22.00 mm lies outside the range of steel C345K (4 to 10 mm); not "
         "written",
         "толщина проката t = 22.00 мм вне диапазона толщин стали C345K (4 … 10 мм); в отчет не "
         "записывается"},
        {"stability: sigma = 1251.81 MPa > Ry*gammaC = 240.00 MPa; slenderness: lambda_max = "
         "154.64 > lambda_u = 120.00",
         "устойчивость: σ = 1251.81 МПа > Ry·γc = 240.00 МПа; гибкость: λmax = 154.64 > λu = "
         "120.00"},
        {"strength: sigma = 300.50 MPa > Ry*gammaC = 240.00 MPa",
         "прочность: σ = 300.50 МПа > Ry·γc = 240.00 МПа"},
        {"no row meets the strength check sigma <= Ry*gammaC; the closest is 550 x 30 with "
         "sigma/(Ry*gammaC) = 8.871",
         "ни один профиль не проходит проверку прочности σ ≤ Ry·γc; ближайший 550 x 30, "
         "σ/(Ry·γc) = 8.871"},
        {"no row that meets the stability check meets lambda_max <= lambda_u; the closest is 20 "
         "x 3 with lambda_max/lambda_u = 1.234",
         "ни один профиль, проходящий проверку устойчивости, не проходит по гибкости λmax ≤ λu; "
         "ближайший 20 x 3, λmax/λu = 1.234"},
        {"no row has a rolled thickness within the range of steel C390 (4 to 10 mm)",
         "нет профиля с толщиной проката в диапазоне стали C390 (4 … 10 мм)"},
        {"local stability: stem 0.841 > 0.694",
         "местная устойчивость стенки не обеспечена: 0.841 > 0.694"},
        {"stability: sigma = 250.00 MPa > Ry*gammaC = 240.00 MPa; local stability: pipe_stress "
         "320.000 > 309.380",
         "устойчивость: σ = 250.00 МПа > Ry·γc = 240.00 МПа; местная устойчивость стенки трубы не "
         "обеспечена: 320.000 > 309.380"},
        {"no row that meets the stability and slenderness checks meets the local stability "
         "check; the closest is 11.5БT1 with stem = 1.023 of its limit",
         "ни один профиль, проходящий проверки устойчивости и гибкости, не проходит проверку "
         "местной устойчивости; ближайший 11.5БT1 (стенка тавра, отношение к пределу 1.023)"},
        // The catalogue's own message is Russian already.
        {"В строке сортамента нет числа", "В строке сортамента нет числа"},
    };
    for (const auto& [english, russian] : cases)
        EXPECT_EQ(russianProblem(QString::fromUtf8(english)), QString::fromUtf8(russian));
}

} // namespace
