#include "app/Startup.h"
#include "calc/SteelTable.h"
#include "catalogue/SteelThickness.h"
#include "common/FileWriter.h"
#include "common/WholeNumber.h"
#include "report/PassportNames.h"
#include "tools/HelpContents.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct NameCase {
    const char* typed;
    const char* fileName;
    const char* tabFileName;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.typed;
}

class PassportNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PassportNamesTest, DerivesReportAndTableNames) {
    const NameCase& c = GetParam();
    const report::PassportFileNames names = report::passportFileNames(QString::fromUtf8(c.typed));
    EXPECT_EQ(names.fileName, QString::fromUtf8(c.fileName));
    EXPECT_EQ(names.tabFileName, QString::fromUtf8(c.tabFileName));
}

INSTANTIATE_TEST_SUITE_P(
    Names, PassportNamesTest,
    ::testing::Values(NameCase{"Noname", "Noname.txt", "Noname_Tab.txt"},
                      // the stored name shown again keeps its ending
                      NameCase{"Noname.txt", "Noname.txt", "Noname_Tab.txt"},
                      // upper-case ending kept; the search for ".txt" is case-sensitive
                      NameCase{"Report.TXT", "Report.TXT", "Report.TXT_Tab.txt"},
                      // the first ".txt" is the one removed
                      NameCase{"a.txtb", "a.txtb.txt", "ab.txt_Tab.txt"},
                      NameCase{"", "Noname.txt", "Noname_Tab.txt"},
                      // ten characters plus ".txt" fit the 15 of the report name
                      NameCase{"abcdefghij", "abcdefghij.txt", "abcdefghij_Tab.txt"},
                      NameCase{"Ферма-1", "Ферма-1.txt", "Ферма-1_Tab.txt"},
                      // a longer stored name is cut to 15 before ".txt" is looked for
                      NameCase{"abcdefghijklmnopq", "abcdefghijklmno", "abcdefghijklmno_Tab.txt"}));

TEST(SteelTable, EveryGridRowChecksTheGradeWhoseFirstRowItIsIn) {
    const auto& choices = calc::steelChoices();
    for (int i = 0; i < int(choices.size()); ++i) {
        const int first = choices[i].gridRow;
        EXPECT_EQ(calc::steelChoiceOfGridRow(first), i) << choices[i].name;
        // the first row of a grade names it and carries its stored Ry
        EXPECT_EQ(calc::steelGridCell(0, first), QString::fromUtf8(choices[i].name));
        EXPECT_EQ(calc::steelGridCell(4, first), QString::number(choices[i].ry)) << choices[i].name;
    }
    for (int row = 1; row < calc::steelGridDataRows; ++row) {
        const int choice = calc::steelChoiceOfGridRow(row);
        ASSERT_GE(choice, 0) << row;
        EXPECT_EQ(calc::steelGridCell(0, row), QString::fromUtf8(choices[choice].name)) << row;
    }
    EXPECT_EQ(calc::steelChoiceOfGridRow(21), -1);
    EXPECT_EQ(calc::steelGridCell(0, 21), QStringLiteral("Прочее"));
    EXPECT_EQ(calc::steelGridCell(1, 1), QStringLiteral("От   2 до 20"));
}

// The grid is reference text, not read by any calculation: its values are
// checked against a relation of the printed table itself. For the steels after
// GOST 27772-88 (rows 1 to 18) every design resistance of the printed table is
// the standard one divided by 1.025 and rounded to 5 MPa. Rows 2 (C235 over
// 20 mm: Ryn 235 with Ry 220) and 15 (C345K: Run 490, Ru 350) broke it by
// misprints; a printed copy (SP 53-102-2004) reads Ryn 225, Run 470, Ru 460.
TEST(SteelTable, DesignResistancesAreTheStandardOnesOver1025RoundedTo5) {
    const auto over1025 = [](int standard) { return int(std::lround(standard / 1.025 / 5) * 5); };
    for (int row = 1; row <= 18; ++row) {
        const int ryn = calc::steelGridCell(2, row).toInt();
        const int run = calc::steelGridCell(3, row).toInt();
        EXPECT_EQ(calc::steelGridCell(4, row).toInt(), over1025(ryn)) << "Ry, row " << row;
        EXPECT_EQ(calc::steelGridCell(5, row).toInt(), over1025(run)) << "Ru, row " << row;
    }
}

// The grid shows the thickness ranges and Ry that the Ry-by-thickness step
// applies: a grade's first range includes its lower bound ("От"), the later
// ones exclude it ("Св."). Steel 20 read "Св. 4 до 36", although 4 mm is in
// its range. 16Г2АФ's single range reads "Св. 6 до 9" as designed; no printed
// copy was at hand to check it, so only its bounds and Ry are compared.
TEST(SteelTable, GridRowsShowTheRangesOfTheRyByThicknessStep) {
    static const QRegularExpression range(QStringLiteral("^(От|Св\\.) +(\\d+) до (\\d+)$"));
    int row = 1;
    for (const calc::SteelThicknessRule& rule : calc::steelThicknessRules()) {
        for (int i = 0; i < int(rule.ranges.size()); ++i, ++row) {
            const calc::ThicknessRange& r = rule.ranges[std::size_t(i)];
            EXPECT_EQ(calc::steelGridCell(0, row), rule.steel) << row;
            const QRegularExpressionMatch m = range.match(calc::steelGridCell(1, row));
            ASSERT_TRUE(m.hasMatch()) << row;
            if (rule.steel != QStringLiteral("16Г2АФ")) {
                EXPECT_EQ(m.captured(1), i == 0 ? QStringLiteral("От") : QStringLiteral("Св."))
                    << row;
            }
            EXPECT_EQ(m.captured(2).toDouble(), r.from) << row;
            EXPECT_EQ(m.captured(3).toDouble(), r.to) << row;
            EXPECT_EQ(calc::steelGridCell(4, row).toDouble(), r.Ry) << row;
        }
    }
    EXPECT_EQ(row, calc::steelGridDataRows);
}

// The help's copy of the grid (topic "Шаг 4") says what the dialog shows.
TEST(SteelTable, TheHelpCopyEqualsTheGrid) {
    const QString html = tools::helpTopicHtml(QStringLiteral("Step4"));
    static const QRegularExpression tableRow(
        QStringLiteral("<tr><td>([^<]*)</td><td>([^<]*)</td><td>(\\d+)</td><td>(\\d+)</td>"
                       "<td>(\\d+)</td><td>(\\d+)</td></tr>"));
    int row = 0;
    for (auto it = tableRow.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++row;
        for (int column = 0; column < calc::steelGridColumns; ++column) {
            // The help writes the range in lower case with single blanks.
            QString grid = calc::steelGridCell(column, row).simplified();
            if (column == 1)
                grid = grid.left(1).toLower() + grid.mid(1);
            EXPECT_EQ(m.captured(column + 1), grid) << "row " << row << ", column " << column;
        }
    }
    EXPECT_EQ(row, calc::steelGridDataRows - 1); // all but "Прочее"
}

TEST(SteelTable, C345KStoresTheRyOfC345) {
    EXPECT_EQ(calc::steelChoices()[6].ry, calc::steelChoices()[5].ry);
    EXPECT_EQ(calc::steelChoices()[6].ry, 335);
}

TEST(WholeNumber, ReadsDigitsWithBlanksAroundOnly) {
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{" 90", true, 90}, {"120", true, 120}, {"  0", true, 0},
                 {"   ", false, 0}, {"9 0", false, 0},  {"", false, 0}};
    for (const auto& c : cases) {
        int value = -1;
        EXPECT_EQ(common::tryTextToWhole(QString::fromUtf8(c.text), value), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, -1) << c.text;
    }
}

class HelpContentsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }
    QTemporaryDir dir;
    QString previous;
};

TEST_F(HelpContentsFileTest, WrittenAsTwentyTwoWindows1251LinesWithCrLf) {
    ASSERT_TRUE(app::writeHelpContentsFileIfMissing().ok());
    QFile file(QStringLiteral("Kelvor.CNT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(":Base  Kelvor.HLP\r\n:Title Kelvor Help\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 22);
    EXPECT_EQ(bytes.count('\n'), 22);
    EXPECT_TRUE(
        bytes.endsWith("1 \xCB\xE8\xF2\xE5\xF0\xE0\xF2\xF3\xF0\xE0=Step16\r\n")); // Литература
    EXPECT_TRUE(bytes.contains(
        common::toWindows1251(QStringLiteral("2 Шаг 7. Задание толщины фасонки=Step7\r\n"))));
}

TEST_F(HelpContentsFileTest, ExistingFileIsNeverRewritten) {
    {
        QFile file(QStringLiteral("Kelvor.CNT"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("my own contents\n");
    }
    EXPECT_TRUE(app::writeHelpContentsFileIfMissing().ok());
    QFile file(QStringLiteral("Kelvor.CNT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("my own contents\n"));
}

TEST(DecimalSeparator, InjectedSourceOverridesTheSystemLocale) {
    app::setDecimalSeparatorSource([] { return QChar(u','); });
    EXPECT_EQ(app::regionalDecimalSeparator(), QChar(u','));
    app::setDecimalSeparatorSource({});
    EXPECT_NE(app::regionalDecimalSeparator(), QChar());
}

} // namespace
