// The batch's messages in both languages: the input checks' and why a member
// fails, written out by hand in English and in Russian; and every code has a
// Russian text of its own.

#include "batch/Messages.h"

#include <gtest/gtest.h>

namespace {

using batch::InputCode;
using batch::InputMessage;
using batch::Language;
using batch::ProblemCode;
using batch::Subject;

// Builds an InputMessage from the subject, the field (read as UTF-8), the code and the arguments.
// Everything else in InputMessage keeps its default: member number, member name, line and file. A
// case therefore sets only what its text needs.
InputMessage message(Subject subject, const char* field, InputCode code, QStringList args = {}) {
    InputMessage m;
    m.subject = subject;
    m.field = QString::fromUtf8(field);
    m.code = code;
    m.args = std::move(args);
    return m;
}

// A message about one member, with subject Member and the member's number. A null name leaves
// memberName unset, and both texts then leave the name out: member 4 reads "member 4: name: …" in
// English and "Стержень 4, поле «name»: …" in Russian.
InputMessage ofMember(int number, const char* name, const char* field, InputCode code,
                      QStringList args = {}) {
    InputMessage m = message(Subject::Member, field, code, std::move(args));
    m.member = number;
    // The null check is what the member-4 case relies on to test a text with no name.
    if (name)
        m.memberName = QString::fromUtf8(name);
    return m;
}

// Every case checks the whole text, not a part of it. In English a member name goes in double
// quotes after the number, and the subject word is followed by a colon. In Russian the name goes
// in « » and the field is written as поле «…». With an empty field, English still prints "row" for
// the CSV cell count, while Russian prints no field at all. A field that holds a non-printing byte
// is quoted and escaped in both languages, while a plain field like "extra" stays bare in English.
TEST(BatchMessageTexts, InputMessagesInBothLanguages) {
    InputMessage quote = message(Subject::Members, "", InputCode::QuoteNotClosed);
    quote.line = 3;
    // A File message starts with the file's own name instead of a subject word, and its argument
    // goes into the text as given ("256 MiB").
    InputMessage file = message(Subject::File, "", InputCode::InputTooLarge, {"256 MiB"});
    file.file = QStringLiteral("big.json");
    struct Case {
        InputMessage message;
        const char* english;
        const char* russian;
    };
    // Argument order matters per code. NotWithin takes (low, high). UnknownSteel takes (typed
    // grade, grade list, Ry low, Ry high), and its grade is escaped like a member name. NoSuchRow
    // takes (designation, section type, variant). ColumnGivenTwice takes the two column numbers.
    // NotANorms joins its arguments with commas and "or"/"или" before the last.
    const Case cases[] = {
        {ofMember(2, "В1", "force", InputCode::NotWithin, {"0", "99999.99"}),
         R"(member 2 ("В1"): force: must lie within 0 ... 99999.99)",
         "Стержень 2 «В1», поле «force»: должно лежать в пределах от 0 до 99999.99"},
        {ofMember(4, nullptr, "name", InputCode::NotAText), "member 4: name: must be a text",
         "Стержень 4, поле «name»: должно быть текстом"},
        // A quote and a backslash of the input: escaped in English, as they
        // are between « and »; a line break escaped in both.
        {ofMember(3, "В\"1\\\n", "mu_x", InputCode::NotAboveAndAtMost, {"0", "9.999"}),
         R"(member 3 ("В\"1\\\n"): mu_x: must be more than 0 and at most 9.999)",
         "Стержень 3 «В\"1\\\\n», поле «mu_x»: должно быть больше 0 и не больше 9.999"},
        {ofMember(1, "В1", "steel", InputCode::UnknownSteel, {"C\n2", "C235, C245", "200", "400"}),
         R"(member 1 ("В1"): steel: unknown steel "C\n2" (grades: C235, C245; or {"ry": 200 ... 400}))",
         "Стержень 1 «В1», поле «steel»: неизвестная сталь «C\\n2» (классы: C235, C245; или Ry "
         "от 200 до 400 МПа)"},
        {ofMember(1, "В1", "section.designation", InputCode::NoSuchRow, {"99 x 99", "1", "0"}),
         R"(member 1 ("В1"): section.designation: no row "99 x 99" in the catalogue of section type 1 (variant 0))",
         "Стержень 1 «В1», поле «section.designation»: в сортаменте типа сечения 1 (вариант 0) "
         "нет профиля «99 x 99»"},
        {ofMember(1, "a\nb", "", InputCode::CsvMoreCells),
         R"(member 1 ("a\nb"): row: more cells than column heads)",
         "Стержень 1 «a\\nb»: ячеек больше, чем заголовков столбцов"},
        {message(Subject::Passport, "norms", InputCode::NotANorms,
                 {"СНиП II-23-81*", "СП 53-102-2004", "СП 16.13330.2017"}),
         R"(passport: norms: must be "СНиП II-23-81*", "СП 53-102-2004" or "СП 16.13330.2017")",
         "Паспорт, поле «norms»: должно быть «СНиП II-23-81*», «СП 53-102-2004» или "
         "«СП 16.13330.2017»"},
        {message(Subject::Passport, "", InputCode::Missing), "passport: missing",
         "Паспорт: не задано"},
        {message(Subject::Project, "", InputCode::ProjectNotAnObject),
         "project: must be an object with a passport and members",
         "Проект: должен быть объектом JSON с паспортом (passport) и стержнями (members)"},
        {message(Subject::None, "extra", InputCode::UnknownField), "extra: unknown field",
         "Поле «extra»: неизвестное поле"},
        {message(Subject::None, "x\x1b[1m", InputCode::UnknownField),
         R"("x\x1b[1m": unknown field)", "Поле «\"x\\x1b[1m\"»: неизвестное поле"},
        {message(Subject::Members, "", InputCode::TooManyMembers, {"100000"}),
         "members: more than 100000 members; a project holds at most 100000",
         "Стержни: больше 100000 стержней; в проекте их может быть не более 100000"},
        {message(Subject::Members, "force", InputCode::ColumnGivenTwice, {"2", "13"}),
         "members: force: given more than once (columns 2 and 13 of the head line)",
         "Стержни, поле «force»: задано больше одного раза (столбцы 2 и 13 строки заголовков)"},
        {quote, "members: line 3: a quote opened here is never closed",
         "Стержни, строка 3: открытая здесь кавычка не закрыта"},
        {file, "big.json: larger than 256 MiB; not read",
         "big.json: файл больше 256 MiB; не прочитан"},
        {ofMember(2, "В1", "force", InputCode::DecimalComma),
         "member 2 (\"В1\"): force: a number with a decimal comma: use a point (a decimal comma "
         "is read where ';' separates the cells)",
         "Стержень 2 «В1», поле «force»: число с десятичной запятой: используйте точку (запятая "
         "читается как десятичный знак, когда ячейки разделены «;»)"},
        {ofMember(2, "В1", "force", InputCode::TooManyDecimals, {"2"}),
         "member 2 (\"В1\"): force: at most 2 digits after the point",
         "Стержень 2 «В1», поле «force»: не более 2 знаков после точки"},
        // An argument that looks like a place holder is not filled again.
        {ofMember(1, "%2", "name", InputCode::TooLong, {"50"}),
         R"(member 1 ("%2"): name: longer than 50 characters)",
         "Стержень 1 «%2», поле «name»: длиннее 50 символов"},
    };
    // EXPECT rather than ASSERT, so every case reports its own mismatch in both languages instead
    // of stopping at the first.
    for (const Case& c : cases) {
        EXPECT_EQ(batch::messageText(c.message, Language::English), QString::fromUtf8(c.english));
        EXPECT_EQ(batch::messageText(c.message, Language::Russian), QString::fromUtf8(c.russian));
    }
}

// A DesignProblem is a list of parts, and text() writes each part from its code and arguments and
// joins them with "; " in list order. For example, StabilityFails("1251.81", "240.00") followed by
// SlendernessFails("154.64", "120.00") gives "stability: … ; slenderness: …". LocalFails prints
// its check name as given in English ("stem", "pipe_stress"), but in Russian it replaces the name
// with words. NotWritten adds "not written" as a separate part.
TEST(BatchMessageTexts, WhyAMemberFailsInBothLanguages) {
    // Copies the braced parts into the vector that DesignProblem holds, so each case can list its
    // parts inline.
    const auto problem = [](std::initializer_list<batch::ProblemPart> parts) {
        return batch::DesignProblem{std::vector<batch::ProblemPart>(parts)};
    };
    struct Case {
        batch::DesignProblem problem;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {problem({{ProblemCode::ThicknessOutside, {"22.00", "C345K", "4", "10"}},
                  {ProblemCode::NotWritten, {}}}),
         "rolled thickness t = 22.00 mm lies outside the range of steel C345K (4 to 10 mm); not "
         "written",
         "толщина проката t = 22.00 мм вне диапазона толщин стали C345K (4 … 10 мм); в отчет не "
         "записывается"},
        {problem({{ProblemCode::StabilityFails, {"1251.81", "240.00"}},
                  {ProblemCode::SlendernessFails, {"154.64", "120.00"}}}),
         "stability: sigma = 1251.81 MPa > Ry*gammaC = 240.00 MPa; slenderness: lambda_max = "
         "154.64 > lambda_u = 120.00",
         "устойчивость: σ = 1251.81 МПа > Ry·γc = 240.00 МПа; гибкость: λmax = 154.64 > λu = "
         "120.00"},
        {problem({{ProblemCode::StrengthFails, {"300.50", "240.00"}}}),
         "strength: sigma = 300.50 MPa > Ry*gammaC = 240.00 MPa",
         "прочность: σ = 300.50 МПа > Ry·γc = 240.00 МПа"},
        {problem({{ProblemCode::NoRowStrength, {"550 x 30", "8.871"}}}),
         "no row meets the strength check sigma <= Ry*gammaC; the closest is 550 x 30 with "
         "sigma/(Ry*gammaC) = 8.871",
         "ни один профиль не проходит проверку прочности σ ≤ Ry·γc; ближайший 550 x 30, "
         "σ/(Ry·γc) = 8.871"},
        {problem({{ProblemCode::NoRowStability, {"20 x 3", "2.500"}}}),
         "no row meets the stability check sigma <= Ry*gammaC; the closest is 20 x 3 with "
         "sigma/(Ry*gammaC) = 2.500",
         "ни один профиль не проходит проверку устойчивости σ ≤ Ry·γc; ближайший 20 x 3, "
         "σ/(Ry·γc) = 2.500"},
        {problem({{ProblemCode::NoRowSlendernessStability, {"20 x 3", "1.234"}}}),
         "no row that meets the stability check meets lambda_max <= lambda_u; the closest is 20 "
         "x 3 with lambda_max/lambda_u = 1.234",
         "ни один профиль, проходящий проверку устойчивости, не проходит по гибкости λmax ≤ λu; "
         "ближайший 20 x 3, λmax/λu = 1.234"},
        {problem({{ProblemCode::NoRowSlendernessStrength, {"20 x 3", "1.234"}}}),
         "no row that meets the strength check meets lambda_max <= lambda_u; the closest is 20 "
         "x 3 with lambda_max/lambda_u = 1.234",
         "ни один профиль, проходящий проверку прочности, не проходит по гибкости λmax ≤ λu; "
         "ближайший 20 x 3, λmax/λu = 1.234"},
        {problem({{ProblemCode::NoRowInThickness, {"C390", "4", "10"}}}),
         "no row has a rolled thickness within the range of steel C390 (4 to 10 mm)",
         "нет профиля с толщиной проката в диапазоне стали C390 (4 … 10 мм)"},
        {problem({{ProblemCode::LocalFails, {"stem", "0.841", "0.694"}}}),
         "local stability: stem 0.841 > 0.694",
         "местная устойчивость стенки не обеспечена: 0.841 > 0.694"},
        {problem({{ProblemCode::StabilityFails, {"250.00", "240.00"}},
                  {ProblemCode::LocalFails, {"pipe_stress", "320.000", "309.380"}}}),
         "stability: sigma = 250.00 MPa > Ry*gammaC = 240.00 MPa; local stability: pipe_stress "
         "320.000 > 309.380",
         "устойчивость: σ = 250.00 МПа > Ry·γc = 240.00 МПа; местная устойчивость стенки трубы не "
         "обеспечена: 320.000 > 309.380"},
        {problem({{ProblemCode::NoRowLocal, {"11.5БT1", "stem", "1.023"}}}),
         "no row that meets the stability and slenderness checks meets the local stability "
         "check; the closest is 11.5БT1 with stem = 1.023 of its limit",
         "ни один профиль, проходящий проверки устойчивости и гибкости, не проходит проверку "
         "местной устойчивости; ближайший 11.5БT1 (стенка тавра, отношение к пределу 1.023)"},
        {problem({{ProblemCode::SteelWithoutRows, {"C235", "В.5"}}, {ProblemCode::NotWritten, {}}}),
         "steel C235 has no row for this section type in table В.5 of SP 16.13330.2017; not "
         "written",
         "для стали C235 нет строки этого типа сечения в таблице В.5 СП 16.13330.2017; в отчет не "
         "записывается"},
        // The catalogue's own message is Russian already.
        {problem({{ProblemCode::RowUnreadable, {"В строке сортамента нет числа"}}}),
         "В строке сортамента нет числа", "В строке сортамента нет числа"},
    };
    // Both languages for every case. The RowUnreadable case expects the same text in each, because
    // its one argument is printed as it stands.
    for (const Case& c : cases) {
        EXPECT_EQ(c.problem.text(Language::English), QString::fromUtf8(c.english));
        EXPECT_EQ(c.problem.text(Language::Russian), QString::fromUtf8(c.russian));
    }
    // cases[2] is the single StrengthFails problem. failingMemberText puts "member 3 ("В1"):
    // section: " before the problem text, and with true as the last argument the English text ends
    // in "; written with the failure shown".
    EXPECT_EQ(batch::failingMemberText(Language::English, 3, QStringLiteral("В1"), cases[2].problem,
                                       true),
              QStringLiteral("member 3 (\"В1\"): section: strength: sigma = 300.50 MPa > "
                             "Ry*gammaC = 240.00 MPa; written with the failure shown"));
    // The Russian call passes false and ends with the problem text itself. Its field is the
    // Russian word «сечение», not "section".
    EXPECT_EQ(batch::failingMemberText(Language::Russian, 3, QStringLiteral("В1"), cases[2].problem,
                                       false),
              QStringLiteral("Стержень 3 «В1», поле «сечение»: прочность: σ = 300.50 МПа > "
                             "Ry·γc = 240.00 МПа"));
}

// A code whose Russian text is missing from the translation would be shown
// in English in the project window: every code has one of its own.
TEST(BatchMessageTexts, EveryCodeHasARussianText) {
    // The same five distinct arguments go to every code, so the two languages can differ only in
    // their wording.
    const QStringList args = {"1", "2", "3", "4", "5"};
    // The loop casts integers to codes, so it relies on InputCode running from 0 with
    // TooManyDecimals as its last value. A code added after TooManyDecimals would not be checked.
    for (int code = 0; code <= int(InputCode::TooManyDecimals); ++code) {
        const InputMessage m = message(Subject::None, "", InputCode(code), args);
        // Equal texts here mean the Russian lookup fell back to the English text for this code.
        EXPECT_NE(batch::messageText(m, Language::Russian),
                  batch::messageText(m, Language::English))
            << "input code " << code;
    }
    // The same reliance holds for ProblemCode, with LocalFails as the last value.
    for (int code = 0; code <= int(ProblemCode::LocalFails); ++code) {
        if (ProblemCode(code) == ProblemCode::RowUnreadable)
            continue; // the catalogue's text, the same in both
        // A problem of one part, so each code is tested on its own text alone.
        const batch::DesignProblem p{{{ProblemCode(code), args}}};
        EXPECT_NE(p.text(Language::Russian), p.text(Language::English)) << "problem code " << code;
    }
    // Missing has a short English text, so a Russian text that still holds the English word would
    // pass the inequality check. This loop catches that case for the three subjects.
    for (const Subject subject : {Subject::Project, Subject::Passport, Subject::Members}) {
        const InputMessage m = message(subject, "", InputCode::Missing);
        EXPECT_FALSE(batch::messageText(m, Language::Russian).contains(QStringLiteral("missing")));
    }
}

// Only the Russian language gives Russian, with or without a territory (ru_RU, ru). The C locale,
// German and Ukrainian all fall to English.
TEST(BatchMessageTexts, TheLanguageOfTheLocale) {
    EXPECT_EQ(batch::languageOf(QLocale(QStringLiteral("ru_RU"))), Language::Russian);
    EXPECT_EQ(batch::languageOf(QLocale(QStringLiteral("ru"))), Language::Russian);
    EXPECT_EQ(batch::languageOf(QLocale::c()), Language::English);
    EXPECT_EQ(batch::languageOf(QLocale(QStringLiteral("de_DE"))), Language::English);
    EXPECT_EQ(batch::languageOf(QLocale(QStringLiteral("uk_UA"))), Language::English);
}

} // namespace
