#include "MemosSp16.h"

#include "TablesSp16.h"

#include <QStringList>
#include <vector>

namespace calc {

namespace {

// Text columns of an entry (its label included) before the dot leader and the value.
constexpr int kTextWidth = 64;

// `text` broken at blanks into lines of at most `width` characters (a longer word keeps its
// own line); the first line starts with `label`, the others with as many blanks.
QStringList wrapped(const QString& text, const QString& label, int width) {
    QStringList lines;
    QString line = label;
    bool first = true;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!first && line.size() + 1 + word.size() > width) {
            lines << line;
            line = QString(label.size(), u' ') + word;
        } else {
            line += (first ? QString() : QStringLiteral(" ")) + word;
        }
        first = false;
    }
    lines << line;
    return lines;
}

// One case of a table: its text after the label, wrapped to `width`, and, when `values` is not
// empty, a dot leader on the last line up to two columns past `width`, a blank and the values.
QString entry(const QString& label, const QString& text, const QString& values,
              int width = kTextWidth) {
    QStringList lines = wrapped(text, label, width);
    if (!values.isEmpty())
        lines.last() = (lines.last() + u' ').leftJustified(width + 2, u'.') + u' ' + values;
    return lines.join(u'\n') + u'\n';
}

// The number of a row label: "1a" → "1", "note 5" → "5".
QString rowNumber(const char16_t* row) {
    QString number;
    for (const QChar c : QString::fromUtf16(row)) {
        if (c.isDigit())
            number += c;
        else if (!number.isEmpty())
            break;
    }
    return number;
}

bool isNote(const char16_t* row) {
    return QString::fromUtf16(row).startsWith(QStringLiteral("note"));
}

// The label of a table row: " 2. " on the first row of a number, blanks on the rows after it
// (the cases the code lists under one number).
QString rowLabel(const QString& number, QString& lastNumber) {
    const QString label = QStringLiteral(" ") + number + QStringLiteral(". ");
    if (number == lastNumber)
        return QString(label.size(), u' ');
    lastNumber = number;
    return label;
}

// A note's text as a sentence.
QString sentence(const char16_t* text) {
    QString s = QString::fromUtf16(text);
    return s.endsWith(u'.') ? s : s + u'.';
}

bool isWholeNumber(const QString& s) {
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

QString gammaNMemoSp16() {
    // ГОСТ 27751-2014 "Надежность строительных конструкций и оснований. Основные положения",
    // table 2, its note and 10.3 as printed (the 2019 edition); the value column with the
    // program's decimal point.
    QString text =
        QStringLiteral("  ГОСТ 27751-2014 \"Надежность строительных конструкций и оснований.\n"
                       "  Основные положения\"\n"
                       "\n"
                       "  Таблица 2 - Минимальные значения коэффициента надежности\n"
                       "  по ответственности\n"
                       "\n");
    // The value column: two past the text width of the rows below, and a blank.
    text += QStringLiteral("  Класс сооружений   Уровень ответственности").leftJustified(53) +
            QStringLiteral("γn\n\n");
    text += entry(QStringLiteral("  КС-3               "), QStringLiteral("Повышенный"),
                  QStringLiteral("1.1"), 50);
    text += entry(QStringLiteral("  КС-2               "), QStringLiteral("Нормальный"),
                  QStringLiteral("1.0"), 50);
    text += entry(QStringLiteral("  КС-1               "), QStringLiteral("Пониженный"),
                  QStringLiteral("0.8"), 50);
    text += u'\n';
    text += entry(QStringLiteral("  Примечание - "),
                  QStringLiteral("Для зданий высотой более 250 м и большепролетных сооружений "
                                 "(без промежуточных опор) с пролетом более 120 м коэффициент "
                                 "надежности по ответственности следует принимать не менее 1,2 "
                                 "(γn = 1,2)."),
                  QString());
    text += u'\n';
    text += entry(QStringLiteral("  10.3 "),
                  QStringLiteral("На коэффициент надежности по ответственности следует умножать "
                                 "эффекты воздействия (нагрузочные эффекты), определяемые при "
                                 "расчете на основные сочетания нагрузок по первой группе "
                                 "предельных состояний (см. 4.1.2)."),
                  QString());
    text += u'\n';
    text +=
        entry(QStringLiteral("  "),
              QStringLiteral("В программе на γn умножается расчетное усилие: N·γn."), QString());
    return text;
}

QString gammaCMemoSp16() {
    QString text = QStringLiteral(
        "          Э Л Е М Е Н Т Ы    К О Н С Т Р У К Ц И Й            Коэффициент\n"
        "        (фрагмент таблицы 1 СП 16.13330.2017)                 условий работы\n"
        "                                                                   γc\n"
        "\n");
    // Rows 1 to 5: the members the program designs and the factors it offers.
    const QStringList rows = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5")};
    QString lastNumber;
    for (const Sp16GammaCRow& row : sp16GammaCTable()) {
        const QString number = rowNumber(row.row);
        if (isNote(row.row) || !rows.contains(number) || QString::fromUtf16(row.row) != number)
            continue;
        if (!lastNumber.isEmpty() && number != lastNumber)
            text += u'\n';
        text += entry(rowLabel(number, lastNumber), QString::fromUtf16(row.members),
                      QString::fromUtf16(row.gammaC));
    }
    text += QStringLiteral("\n Примечания:\n");
    for (const Sp16GammaCRow& row : sp16GammaCTable()) {
        const QString number = rowNumber(row.row);
        if (isNote(row.row) && (number == u"1" || number == u"5"))
            text += entry(QStringLiteral("    ") + number + QStringLiteral(". "),
                          sentence(row.members), QString());
    }
    return text;
}

QString compressionLimitsMemoSp16() {
    QString text = QStringLiteral(
        "          ЭЛЕМЕНТЫ  КОНСТРУКЦИЙ                           Предельная гибкость\n"
        "        (таблица 32 СП 16.13330.2017)                      сжатых элементов\n"
        "\n");
    QString lastNumber;
    for (const Sp16LimitRow& row : sp16LimitTable()) {
        if (row.kind != Sp16LimitKind::Compression)
            continue;
        const QString number = rowNumber(row.row);
        if (!lastNumber.isEmpty() && number != lastNumber)
            text += u'\n';
        text += entry(rowLabel(number, lastNumber), QString::fromUtf16(row.members),
                      QString::fromUtf16(row.lambdaU));
    }
    for (const Sp16LimitRow& row : sp16LimitTable()) {
        if (row.kind != Sp16LimitKind::CompressionNote)
            continue;
        // The data file follows the quoted note with a remark of its own after a semicolon.
        const QString note = QString::fromUtf16(row.members).section(u';', 0, 0);
        text += u'\n';
        text += entry(QStringLiteral(" Примечание. "), note + u'.', QString());
        text +=
            entry(QStringLiteral(" "), QStringLiteral("В программе α = N/(φ·A·Ry·γc)."), QString());
    }
    return text;
}

QString tensionLimitsMemoSp16() {
    constexpr int textWidth = 48;
    const auto columns = [](const QString& dynamic, const QString& statical,
                            const QString& cranes) {
        return dynamic.rightJustified(5) + statical.rightJustified(13) + cranes.rightJustified(13);
    };
    const auto heading = [](const QString& left, const QString& dynamic, const QString& statical,
                            const QString& cranes) {
        return left.leftJustified(44) + dynamic.rightJustified(12) + statical.rightJustified(13) +
               cranes.rightJustified(13) + u'\n';
    };
    QString text = QString(44, u' ') +
                   QStringLiteral("Предельная гибкость растянутых элементов\n") +
                   QString(44, u' ') + QStringLiteral("при воздействии на конструкции нагрузок\n") +
                   heading(QString(), QStringLiteral("Динамических"), QStringLiteral("Статических"),
                           QStringLiteral("От кранов и")) +
                   heading(QStringLiteral("          ЭЛЕМЕНТЫ  КОНСТРУКЦИЙ"), QString(), QString(),
                           QStringLiteral("ж/д составов")) +
                   QStringLiteral("        (таблица 33 СП 16.13330.2017)\n\n");

    // The table gives one line per row and load case; the memo one entry per row.
    struct Row {
        QString number;
        QString members;
        QString dynamic, statical, cranes;
    };
    std::vector<Row> rows;
    for (const Sp16LimitRow& row : sp16LimitTable()) {
        if (row.kind != Sp16LimitKind::Tension)
            continue;
        const QString number = rowNumber(row.row);
        if (rows.empty() || rows.back().number != number)
            rows.push_back({number, QString::fromUtf16(row.members), {}, {}, {}});
        const QString value = QString::fromUtf16(row.lambdaU);
        if (row.loadCase == Sp16LoadCase::Dynamic)
            rows.back().dynamic = value;
        else if (row.loadCase == Sp16LoadCase::Static)
            rows.back().statical = value;
        else if (row.loadCase == Sp16LoadCase::Cranes)
            rows.back().cranes = value;
    }
    for (const Row& row : rows)
        text += entry(QStringLiteral("    ") + row.number + QStringLiteral(". "), row.members,
                      columns(row.dynamic, row.statical, row.cranes), textWidth);

    text += QStringLiteral("\n Примечания:\n");
    for (const Sp16LimitRow& row : sp16LimitTable()) {
        if (row.kind != Sp16LimitKind::TensionNote)
            continue;
        // A note with a limit of its own shows it as the rows do; "no limit" is said by the
        // note's text itself.
        const QString value = QString::fromUtf16(row.lambdaU);
        text +=
            entry(QStringLiteral("    ") + rowNumber(row.row) + QStringLiteral(". "),
                  isWholeNumber(value) ? QString::fromUtf16(row.members) : sentence(row.members),
                  isWholeNumber(value) ? value : QString());
    }
    return text;
}

} // namespace calc
