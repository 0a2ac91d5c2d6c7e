// The reference texts under SP 16.13330.2017: every quoted row of the data files the memo shows
// is there with its value, nothing of the files' own remarks leaks in, and the γn choices agree
// with the quoted table of ГОСТ 27751-2014.
#include "calc/MemosSp16.h"
#include "calc/GammaNSp16.h"
#include "QuotedCsv.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The memo with its line breaks and indents collapsed to single blanks, as the rows' texts are
// in the data files.
QString flat(const QString& memo) {
    return memo.simplified();
}

// Whether the flat memo holds `text`, its dot leader and the `values` (blank-separated).
bool hasEntry(const QString& memo, const QString& text, const QStringList& values) {
    QString pattern = QRegularExpression::escape(text.simplified()) + QStringLiteral(" \\.+");
    for (const QString& v : values)
        pattern += QStringLiteral(" ") + QRegularExpression::escape(v);
    return QRegularExpression(pattern).match(flat(memo)).hasMatch();
}

QString cell(const std::vector<std::string>& record, std::size_t column) {
    return QString::fromStdString(record[column]);
}

// What no memo may show: the data files' English remarks and markers.
void expectQuotedOnly(const QString& memo, const char* name) {
    for (const char* marker : {"[", "the ", "Table", "note", "lost", "PDF", "any", "loads"})
        EXPECT_FALSE(memo.contains(QString::fromUtf8(marker))) << name << ": " << marker;
    for (const QString& line : memo.split(u'\n'))
        EXPECT_LE(line.size(), 84) << name << ": " << line.toStdString();
}

TEST(MemosSp16, GammaC) {
    const QString memo = calc::gammaCMemoSp16();
    expectQuotedOnly(memo, "γc");
    const auto records = readQuotedCsv("gamma_c_sp16.csv");
    ASSERT_FALSE(records.empty());
    const std::size_t row = csvColumn(records[0], "row");
    const std::size_t members = csvColumn(records[0], "members");
    const std::size_t value = csvColumn(records[0], "gamma_c");
    int shown = 0;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const QString id = cell(records[r], row);
        SCOPED_TRACE(id.toStdString());
        if (QStringList({"1", "2", "3", "4", "5"}).contains(id)) {
            EXPECT_TRUE(hasEntry(memo, cell(records[r], members), {cell(records[r], value)}));
            ++shown;
        } else if (id == u"note 1" || id == u"note 5") {
            EXPECT_TRUE(flat(memo).contains(cell(records[r], members)));
        } else {
            EXPECT_FALSE(flat(memo).contains(cell(records[r], members).simplified()));
        }
    }
    EXPECT_EQ(shown, 9); // rows 1 and 3 to 5, and the five cases of row 2
}

TEST(MemosSp16, CompressionLimits) {
    const QString memo = calc::compressionLimitsMemoSp16();
    expectQuotedOnly(memo, "compression");
    const auto records = readQuotedCsv("limits_sp16.csv");
    ASSERT_FALSE(records.empty());
    const std::size_t table = csvColumn(records[0], "table");
    const std::size_t members = csvColumn(records[0], "members");
    const std::size_t value = csvColumn(records[0], "lambda_u");
    int shown = 0;
    for (std::size_t r = 1; r < records.size(); ++r) {
        if (records[r][table] != "Table 32 (compression)")
            continue;
        EXPECT_TRUE(hasEntry(memo, cell(records[r], members), {cell(records[r], value)}))
            << "line " << r + 1;
        ++shown;
    }
    EXPECT_EQ(shown, 9);
    // The note on α as quoted, and the program's formula for it.
    EXPECT_TRUE(flat(memo).contains(
        QStringLiteral("α - коэффициент, принимаемый не менее 0,5 (в соответствующих случаях "
                       "вместо φ следует принимать φe).")));
    EXPECT_TRUE(flat(memo).contains(QStringLiteral("α = N/(φ·A·Ry·γc)")));
}

TEST(MemosSp16, TensionLimits) {
    const QString memo = calc::tensionLimitsMemoSp16();
    expectQuotedOnly(memo, "tension");
    const auto records = readQuotedCsv("limits_sp16.csv");
    ASSERT_FALSE(records.empty());
    const std::size_t table = csvColumn(records[0], "table");
    const std::size_t row = csvColumn(records[0], "row");
    const std::size_t members = csvColumn(records[0], "members");
    const std::size_t loadCase = csvColumn(records[0], "load_case");
    const std::size_t value = csvColumn(records[0], "lambda_u");
    // Each row of table 33 is three lines of the file (dynamic, static, cranes) and one entry
    // of the memo with the three values in that order.
    int rows = 0;
    for (std::size_t r = 1; r + 2 < records.size(); ++r) {
        if (records[r][table] != "Table 33 (tension)" || records[r][loadCase].rfind("dynamic", 0))
            continue;
        ASSERT_EQ(records[r + 1][loadCase], "static loads");
        ASSERT_EQ(records[r + 2][loadCase].rfind("loads from cranes", 0), 0u);
        EXPECT_TRUE(hasEntry(
            memo, cell(records[r], members),
            {cell(records[r], value), cell(records[r + 1], value), cell(records[r + 2], value)}))
            << "row " << records[r][row];
        ++rows;
    }
    EXPECT_EQ(rows, 8);
    int notes = 0;
    for (std::size_t r = 1; r < records.size(); ++r) {
        if (records[r][table] != "Table 33 notes")
            continue;
        EXPECT_TRUE(flat(memo).contains(cell(records[r], members))) << records[r][row];
        ++notes;
    }
    EXPECT_EQ(notes, 6);
    // Notes 2 and 5 carry limits of their own.
    EXPECT_TRUE(hasEntry(memo, QStringLiteral("при статических нагрузках"), {"500"}));
    EXPECT_TRUE(hasEntry(memo, QStringLiteral("при кранах групп режимов работы 1К-6К"), {"200"}));
}

// Each γn choice names a class of ГОСТ 27751-2014 table 2 whose memo row has the same value.
TEST(MemosSp16, GammaNChoicesAgreeWithTheQuotedTable) {
    const QString memo = calc::gammaNMemoSp16();
    expectQuotedOnly(memo, "γn");
    EXPECT_TRUE(memo.contains(QStringLiteral("ГОСТ 27751-2014")));
    EXPECT_TRUE(memo.contains(QStringLiteral("Таблица 2")));
    EXPECT_TRUE(flat(memo).contains(QStringLiteral("не менее 1,2")));
    for (const calc::GammaNChoice& choice : calc::kGammaNChoicesSp16) {
        const QString caption = QString::fromUtf16(choice.caption);
        SCOPED_TRACE(caption.toStdString());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^(КС-\\d) \\((\\S+)\\) = (\\d\\.\\d)$"))
                .match(caption);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(3).toDouble(), choice.gammaN);
        const QString level = m.captured(2);
        EXPECT_TRUE(hasEntry(
            memo, m.captured(1) + QStringLiteral(" ") + level.left(1).toUpper() + level.mid(1),
            {m.captured(3)}));
    }
}

} // namespace
