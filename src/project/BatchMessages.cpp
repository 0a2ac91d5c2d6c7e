#include "project/BatchMessages.h"

#include "catalogue/LocalCheckTexts.h"
#include "project/ProjectColumns.h"

#include <functional>
#include <QRegularExpression>
#include <vector>

namespace project {

namespace {

using Match = QRegularExpressionMatch;

struct Pattern {
    QRegularExpression re;
    std::function<QString(const Match&)> russian;
};

// A text of the input as the batch quotes it ("В1" or "В\"1"), in Russian
// quotes.
QString guillemets(QString text) {
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))) {
        text = text.mid(1, text.size() - 2);
        text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
        text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    }
    return QStringLiteral("«") + text + QStringLiteral("»");
}

QString check(const QString& word, bool genitive) {
    if (word == QStringLiteral("strength"))
        return genitive ? QStringLiteral("прочности") : QStringLiteral("прочность");
    return genitive ? QStringLiteral("устойчивости") : QStringLiteral("устойчивость");
}

// An element of the local checks by its name in the batch's messages.
calc::LocalElement elementFromKey(const QString& key) {
    using calc::LocalElement;
    for (const LocalElement e :
         {LocalElement::Leg, LocalElement::Stem, LocalElement::Flange, LocalElement::Wall,
          LocalElement::PipeRt, LocalElement::PipeStress})
        if (key == QLatin1String(calc::localElementKey(e)))
            return e;
    return LocalElement::None;
}

QString elementOfKey(const QString& key) {
    return localElementName(elementFromKey(key));
}

Pattern pattern(const char* re, std::function<QString(const Match&)> russian) {
    return {QRegularExpression(QStringLiteral("^") + QString::fromUtf8(re) + QStringLiteral("$"),
                               QRegularExpression::DotMatchesEverythingOption),
            std::move(russian)};
}

Pattern fixedText(const char* re, const char* russian) {
    const QString text = QString::fromUtf8(russian);
    return pattern(re, [text](const Match&) { return text; });
}

// What is wrong with a field, in the batch's words; the first pattern that
// matches the whole text wins, so the specific ones come first.
const std::vector<Pattern>& whatPatterns() {
    static const std::vector<Pattern> list = [] {
        std::vector<Pattern> p;
        p.push_back(fixedText("unknown field", "неизвестное поле"));
        p.push_back(fixedText("missing", "не задано"));
        p.push_back(fixedText("must be a number", "должно быть числом"));
        p.push_back(fixedText("must be a text", "должно быть текстом"));
        p.push_back(pattern(R"re(more than (\d+) members; a project holds at most (\d+))re",
                            [](const Match& m) {
                                return QStringLiteral("больше %1 стержней; в проекте их может быть "
                                                      "не более %2")
                                    .arg(m.captured(1), m.captured(2));
                            }));
        p.push_back(pattern(R"re(must be a whole number (\S+) \.\.\. (\S+))re", [](const Match& m) {
            return QStringLiteral("должно быть целым числом от %1 до %2")
                .arg(m.captured(1), m.captured(2));
        }));
        p.push_back(pattern(R"re(longer than (\d+) characters)re", [](const Match& m) {
            return QStringLiteral("длиннее %1 символов").arg(m.captured(1));
        }));
        p.push_back(fixedText("must not hold line breaks or control characters",
                              "не должно содержать переводов строки и управляющих символов"));
        p.push_back(fixedText("cannot be written in Windows-1251",
                              "содержит символы, которых нет в кодировке Windows-1251"));
        p.push_back(
            pattern(R"re(must be a grade or \{"ry": (\S+) \.\.\. (\S+)\})re", [](const Match& m) {
                return QStringLiteral("должно быть классом стали или Ry от %1 до %2 МПа")
                    .arg(m.captured(1), m.captured(2));
            }));
        p.push_back(pattern(
            R"re(unknown steel (.*) \(grades: (.*); or \{"ry": (\S+) \.\.\. (\S+)\}\))re",
            [](const Match& m) {
                return QStringLiteral("неизвестная сталь %1 (классы: %2; или Ry "
                                      "от %3 до %4 МПа)")
                    .arg(guillemets(m.captured(1)), m.captured(2), m.captured(3), m.captured(4));
            }));
        p.push_back(
            pattern(R"re(must be \{"rule": 1 \.\.\. 4\} or \{"value": (\S+) \.\.\. (\S+)\})re",
                    [](const Match& m) {
                        return QStringLiteral("должно быть правилом 1 … 4 или значением "
                                              "от %1 до %2")
                            .arg(m.captured(1), m.captured(2));
                    }));
        p.push_back(pattern(R"re(must be \{"value": (\S+) \.\.\. (\S+)\})re", [](const Match& m) {
            return QStringLiteral("должно быть значением от %1 до %2")
                .arg(m.captured(1), m.captured(2));
        }));
        p.push_back(pattern(R"re(a rule applies to compression only; a member in tension takes )re"
                            R"re(\{"value": (\S+) \.\.\. (\S+)\})re",
                            [](const Match& m) {
                                return QStringLiteral("правило задается только для сжатого "
                                                      "стержня; растянутому задайте значение от "
                                                      "%1 до %2")
                                    .arg(m.captured(1), m.captured(2));
                            }));
        p.push_back(fixedText("must be an object with a passport and members",
                              "должен быть объектом JSON с паспортом (passport) и стержнями "
                              "(members)"));
        p.push_back(fixedText("must be an object", "должно быть объектом JSON"));
        p.push_back(pattern(R"re(type (\d+) takes only 0)re", [](const Match& m) {
            return QStringLiteral("для типа сечения %1 допустим только 0").arg(m.captured(1));
        }));
        p.push_back(pattern(R"re(type (\d+) takes (.+) or (\d+))re", [](const Match& m) {
            return QStringLiteral("для типа сечения %1 допустимы %2 или %3")
                .arg(m.captured(1), m.captured(2), m.captured(3));
        }));
        p.push_back(fixedText("only for type 5", "задается только для тавров (тип сечения 5)"));
        p.push_back(fixedText(R"re(must be "all", "beam", "column" or "wide")re",
                              "должно быть \"all\" (все), \"beam\" (балочные), \"column\" "
                              "(колонные) или \"wide\" (широкополочные)"));
        p.push_back(
            pattern(R"re(no row (.*) in the catalogue of section type (\d+) \(variant (\d+)\))re",
                    [](const Match& m) {
                        return QStringLiteral("в сортаменте типа сечения %2 (вариант %3) "
                                              "нет профиля %1")
                            .arg(guillemets(m.captured(1)), m.captured(2), m.captured(3));
                    }));
        p.push_back(fixedText("must be 0 or more", "должно быть не меньше 0"));
        p.push_back(fixedText("must be more than 0", "должно быть больше 0"));
        p.push_back(fixedText(R"re(must be "compression" or "tension")re",
                              "должно быть \"compression\" (сжатие) или \"tension\" "
                              "(растяжение)"));
        p.push_back(pattern(R"re(must lie within (\S+) \.\.\. (\S+))re", [](const Match& m) {
            return QStringLiteral("должно лежать в пределах от %1 до %2")
                .arg(m.captured(1), m.captured(2));
        }));
        p.push_back(pattern(R"re(must be more than (\S+) and at most (\S+))re", [](const Match& m) {
            return QStringLiteral("должно быть больше %1 и не больше %2")
                .arg(m.captured(1), m.captured(2));
        }));
        p.push_back(pattern(R"re(must be "([^"]*)", "([^"]*)" or "([^"]*)")re", [](const Match& m) {
            return QStringLiteral("должно быть «%1», «%2» или «%3»")
                .arg(m.captured(1), m.captured(2), m.captured(3));
        }));
        p.push_back(pattern(R"re(must be "([^"]*)" or "([^"]*)")re", [](const Match& m) {
            return QStringLiteral("должно быть «%1» или «%2»").arg(m.captured(1), m.captured(2));
        }));
        p.push_back(fixedText("must be a file name, not a path",
                              "должно быть именем файла, а не путем к нему"));
        p.push_back(pattern(R"re(not valid JSON at character (\d+): (.*))re", [](const Match& m) {
            return QStringLiteral("не является правильным текстом JSON (символ %1: %2)")
                .arg(m.captured(1), m.captured(2));
        }));
        p.push_back(fixedText("given both in the project file and as a CSV file",
                              "заданы и в файле проекта, и в файле CSV"));
        p.push_back(fixedText("must be a non-empty list", "должны быть непустым списком"));
        p.push_back(
            fixedText("the CSV file has no header line", "в файле CSV нет строки заголовков"));
        p.push_back(
            fixedText("more cells than column heads", "ячеек больше, чем заголовков столбцов"));
        p.push_back(
            pattern(R"re(given both as a cell and as (\S+)\.\* cells)re", [](const Match& m) {
                return QStringLiteral("задано и одной ячейкой, и ячейками %1.*").arg(m.captured(1));
            }));
        p.push_back(fixedText("the CSV file lists no member", "в файле CSV нет ни одного стержня"));
        p.push_back(pattern(R"re(given more than once \(line (\d+)\))re", [](const Match& m) {
            return QStringLiteral("задано больше одного раза (строка %1)").arg(m.captured(1));
        }));
        p.push_back(
            pattern(R"re(given more than once \(columns (\d+) and (\d+) of the head line\))re",
                    [](const Match& m) {
                        return QStringLiteral("задано больше одного раза (столбцы %1 и "
                                              "%2 строки заголовков)")
                            .arg(m.captured(1), m.captured(2));
                    }));
        p.push_back(
            fixedText("a quote opened here is never closed", "открытая здесь кавычка не закрыта"));
        return p;
    }();
    return list;
}

// Why a member fails, in the batch's words.
const std::vector<Pattern>& problemPatterns() {
    static const std::vector<Pattern> list = [] {
        std::vector<Pattern> p;
        p.push_back(pattern(R"re(rolled thickness t = (\S+) mm lies outside the range of steel )re"
                            R"re((\S+) \((\S+) to (\S+) mm\); not written)re",
                            [](const Match& m) {
                                return QStringLiteral("толщина проката t = %1 мм вне диапазона "
                                                      "толщин стали %2 (%3 … %4 мм); в отчет не "
                                                      "записывается")
                                    .arg(m.captured(1), m.captured(2), m.captured(3),
                                         m.captured(4));
                            }));
        p.push_back(pattern(R"re(no row has a rolled thickness within the range of steel (\S+) )re"
                            R"re(\((\S+) to (\S+) mm\))re",
                            [](const Match& m) {
                                return QStringLiteral("нет профиля с толщиной проката в "
                                                      "диапазоне стали %1 (%2 … %3 мм)")
                                    .arg(m.captured(1), m.captured(2), m.captured(3));
                            }));
        p.push_back(
            pattern(R"re(no row meets the (strength|stability) check sigma <= Ry\*gammaC; )re"
                    R"re(the closest is (.*) with sigma/\(Ry\*gammaC\) = (\S+))re",
                    [](const Match& m) {
                        return QStringLiteral("ни один профиль не проходит проверку %1 "
                                              "σ ≤ Ry·γc; ближайший %2, σ/(Ry·γc) = %3")
                            .arg(check(m.captured(1), true), m.captured(2), m.captured(3));
                    }));
        p.push_back(pattern(R"re(no row that meets the (strength|stability) check meets )re"
                            R"re(lambda_max <= lambda_u; the closest is (.*) with )re"
                            R"re(lambda_max/lambda_u = (\S+))re",
                            [](const Match& m) {
                                return QStringLiteral("ни один профиль, проходящий проверку %1, "
                                                      "не проходит по гибкости λmax ≤ λu; "
                                                      "ближайший %2, λmax/λu = %3")
                                    .arg(check(m.captured(1), true), m.captured(2), m.captured(3));
                            }));
        p.push_back(
            pattern(R"re((strength|stability): sigma = (\S+) MPa > Ry\*gammaC = (\S+) MPa)re",
                    [](const Match& m) {
                        return QStringLiteral("%1: σ = %2 МПа > Ry·γc = %3 МПа")
                            .arg(check(m.captured(1), false), m.captured(2), m.captured(3));
                    }));
        p.push_back(pattern(R"re(no row that meets the stability and slenderness checks meets )re"
                            R"re(the local stability check; the closest is (.*) with (\w+) = )re"
                            R"re((\S+) of its limit)re",
                            [](const Match& m) {
                                return QStringLiteral("ни один профиль, проходящий проверки "
                                                      "устойчивости и гибкости, не проходит "
                                                      "проверку местной устойчивости; ближайший "
                                                      "%1 (%2, отношение к пределу %3)")
                                    .arg(m.captured(1), elementOfKey(m.captured(2)).toLower(),
                                         m.captured(3));
                            }));
        p.push_back(pattern(R"re(local stability: (\w+) (\S+) > (\S+))re", [](const Match& m) {
            return QStringLiteral("местная устойчивость %1 не обеспечена: %2 > %3")
                .arg(localElementGenitive(elementFromKey(m.captured(1))), m.captured(2),
                     m.captured(3));
        }));
        p.push_back(pattern(R"re(slenderness: lambda_max = (\S+) > lambda_u = (\S+))re",
                            [](const Match& m) {
                                return QStringLiteral("гибкость: λmax = %1 > λu = %2")
                                    .arg(m.captured(1), m.captured(2));
                            }));
        return p;
    }();
    return list;
}

bool translate(const std::vector<Pattern>& patterns, const QString& text, QString& out) {
    for (const Pattern& p : patterns) {
        const Match m = p.re.match(text);
        if (m.hasMatch()) {
            out = p.russian(m);
            return true;
        }
    }
    return false;
}

QString russianLabel(const QString& label, int memberNumber) {
    static const QRegularExpression member(QStringLiteral(R"re(^member (\d+)(?: \((.*)\))?$)re"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const Match m = member.match(label);
    if (m.hasMatch()) {
        const QString number = memberNumber > 0 ? QString::number(memberNumber) : m.captured(1);
        QString name = m.captured(2);
        if (name.isEmpty())
            return QStringLiteral("Стержень ") + number;
        return QStringLiteral("Стержень %1 %2").arg(number, guillemets(name));
    }
    if (label == QStringLiteral("passport"))
        return QStringLiteral("Паспорт");
    if (label == QStringLiteral("project"))
        return QStringLiteral("Проект");
    if (label == QStringLiteral("members"))
        return QStringLiteral("Стержни");
    return label;
}

bool isLabel(const QString& text) {
    static const QRegularExpression member(QStringLiteral(R"re(^member \d+( \(.*\))?$)re"),
                                           QRegularExpression::DotMatchesEverythingOption);
    return text == QStringLiteral("passport") || text == QStringLiteral("project") ||
           text == QStringLiteral("members") || member.match(text).hasMatch();
}

} // namespace

QString russianField(const QString& field) {
    for (int c = ColName; c < ColTaken; ++c)
        if (fieldName(c) == field)
            return columnTitle(c);
    static const std::pair<const char*, const char*> others[] = {
        {"steel.ry", "Ry"},
        {"limit.rule", "Предел λ (правило)"},
        {"limit.value", "Предел λ (значение)"},
        {"section", "сечение"},
        {"member", "стержень"},
        {"norms", "нормы"},
        {"file", "файл отчета"},
        {"shifr", "шифр"},
        {"author", "исполнитель"},
        {"organisation", "организация"},
    };
    for (const auto& [english, russian] : others)
        if (field == QLatin1String(english))
            return QString::fromUtf8(russian);
    return field;
}

QString russianMessage(const QString& message, int memberNumber) {
    // "label: field: what", "label: what" or "field: what"; the label (a
    // member's name may hold ": ") and the field are what comes before the
    // text the patterns know.
    for (qsizetype at = message.indexOf(QStringLiteral(": ")); at >= 0;
         at = message.indexOf(QStringLiteral(": "), at + 1)) {
        QString what;
        if (!translate(whatPatterns(), message.mid(at + 2), what))
            continue;
        const QString head = message.left(at);
        if (isLabel(head))
            return russianLabel(head, memberNumber) + QStringLiteral(": ") + what;
        const qsizetype split = head.lastIndexOf(QStringLiteral(": "));
        if (split >= 0 && isLabel(head.left(split))) {
            const QString label = russianLabel(head.left(split), memberNumber);
            const QString field = head.mid(split + 2);
            // A place in the CSV file rather than a field.
            static const QRegularExpression line(QStringLiteral(R"re(^line (\d+)$)re"));
            if (field == QStringLiteral("row"))
                return label + QStringLiteral(": ") + what;
            if (const Match m = line.match(field); m.hasMatch())
                return label + QStringLiteral(", строка ") + m.captured(1) + QStringLiteral(": ") +
                       what;
            return label + QStringLiteral(", поле «") + russianField(field) +
                   QStringLiteral("»: ") + what;
        }
        return QStringLiteral("Поле «") + russianField(head) + QStringLiteral("»: ") + what;
    }
    return message;
}

QString russianProblem(const QString& problem) {
    QString whole;
    if (translate(problemPatterns(), problem, whole))
        return whole;
    // A section that fails both checks: "stability: ...; slenderness: ...".
    QStringList parts = problem.split(QStringLiteral("; "));
    for (QString& part : parts) {
        QString russian;
        if (!translate(problemPatterns(), part, russian))
            return problem; // already Russian (a row that cannot be read) or unknown
        part = russian;
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace project
