// Steel under SP 16.13330.2017: the offered grades, the table of each section family and Ry by
// grade × family × rolled thickness. Expected values are read off src/calc/data/steels_sp16.csv
// (its line numbers are given) and checked there by eye; the compiled rows are compared with the
// file itself.
#include "calc/SteelSp16.h"
#include "core/DesignState.h"
#include "QuotedCsv.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The grades the program offers under SP 16 (Ryn ≤ 440 MPa in every row), in the dialog's order.
const QStringList kOfferedGrades = {
    QStringLiteral("C235"),   QStringLiteral("C245"),   QStringLiteral("C255"),
    QStringLiteral("C345"),   QStringLiteral("C345K"),  QStringLiteral("C355"),
    QStringLiteral("C355-1"), QStringLiteral("C355-K"), QStringLiteral("C355П"),
    QStringLiteral("C390"),   QStringLiteral("C390-1"), QStringLiteral("C390П"),
    QStringLiteral("C440")};

TEST(SteelSp16Grades, OfferedLeftOutAndStepByStep) {
    EXPECT_EQ(calc::sp16Grades(), kOfferedGrades);
    // Ryn above 440 MPa: C550 540, C590 590, C690 690 (steels_sp16.csv:68-70).
    EXPECT_EQ(
        calc::sp16GradesLeftOut(),
        QStringList({QStringLiteral("C550"), QStringLiteral("C590"), QStringLiteral("C690")}));
    // The step-by-step mode: the grades up to C390.
    QStringList stepByStep = kOfferedGrades;
    stepByStep.removeLast();
    EXPECT_EQ(calc::sp16StepByStepGrades(), stepByStep);

    // Names compare exactly: SNiP-only grades, the Cyrillic С, the "Б" grades of В.4.
    for (const char* name : {"C275", "C285", "C375", "20", "16Г2АФ", "С245", "C255Б", "C550", ""})
        EXPECT_FALSE(calc::sp16IsGrade(QString::fromUtf8(name))) << name;
    for (const QString& g : kOfferedGrades)
        EXPECT_TRUE(calc::sp16IsGrade(g)) << g.toStdString();
    EXPECT_TRUE(calc::sp16IsStepByStepGrade(QStringLiteral("C390П")));
    EXPECT_FALSE(calc::sp16IsStepByStepGrade(QStringLiteral("C440")));
}

// Angles and tees → В.5; hollow sections and pipes → В.3.
TEST(SteelSp16Tables, TableOfEachSectionType) {
    const std::map<core::SectionType, calc::Sp16Table> expected = {
        {core::SectionType::EqualAnglesT, calc::Sp16Table::V5},
        {core::SectionType::EqualAnglesCross, calc::Sp16Table::V5},
        {core::SectionType::UnequalAnglesShortLegs, calc::Sp16Table::V5},
        {core::SectionType::UnequalAnglesLongLegs, calc::Sp16Table::V5},
        {core::SectionType::Tee, calc::Sp16Table::V5},
        {core::SectionType::SquareHollow, calc::Sp16Table::V3},
        {core::SectionType::RectHollowA, calc::Sp16Table::V3},
        {core::SectionType::RectHollowB, calc::Sp16Table::V3},
        {core::SectionType::Pipe, calc::Sp16Table::V3}};
    for (const auto& [sectionType, table] : expected)
        EXPECT_EQ(calc::sp16TableOfSection(sectionType), table) << "section type " << sectionType;
    EXPECT_EQ(calc::sp16TableOfSection(core::SectionType::None), std::nullopt);
}

// Ry by grade × section type × rolled thickness; "none" is a thickness out of range.
TEST(SteelSp16Ry, ByGradeSectionAndThickness) {
    constexpr std::optional<double> none;
    const struct {
        const char* grade;
        core::SectionType sectionType;
        double t;
        std::optional<double> Ry;
        const char* source; // line of steels_sp16.csv
    } cases[] = {
        // C245 angle: В.5 от 4 до 20 → 240, св. 20 до 40 → 230.
        {"C245", core::SectionType::EqualAnglesT, 20.0, 240, ":2 upper bound included"},
        {"C245", core::SectionType::EqualAnglesT, 20.5, 230, ":3"},
        {"C245", core::SectionType::UnequalAnglesLongLegs, 4.0, 240, ":2 \"от\" bound included"},
        {"C245", core::SectionType::EqualAnglesCross, 3.9, none, "below :2"},
        {"C245", core::SectionType::Tee, 40.0, 230, ":3"},
        {"C245", core::SectionType::Tee, 40.5, none, "above :3"},
        // C255 pipe: В.3 от 2 до 3.9 → 250, от 4 до 10 → 240, nothing in between.
        {"C255", core::SectionType::Pipe, 3.9, 250, ":27"},
        {"C255", core::SectionType::Pipe, 4.0, 240, ":28"},
        {"C255", core::SectionType::Pipe, 3.95, none, "between :27 and :28"},
        {"C255", core::SectionType::Pipe, 10.5, 240, ":29"},
        {"C255", core::SectionType::Pipe, 20.5, 230, ":30"},
        // C255 angle: В.5 от 4 до 10 → 250, св. 10 до 20 → 240.
        {"C255", core::SectionType::EqualAnglesT, 10.0, 250, ":4"},
        {"C255", core::SectionType::EqualAnglesT, 10.1, 240, ":5 \"св.\" bound excluded"},
        // C345K: В.5 4–10 → 340, В.3 2–10 → 350.
        {"C345K", core::SectionType::EqualAnglesT, 4.0, 340, ":10"},
        {"C345K", core::SectionType::EqualAnglesT, 10.0, 340, ":10"},
        {"C345K", core::SectionType::EqualAnglesT, 3.0, none, "below :10"},
        {"C345K", core::SectionType::EqualAnglesT, 10.5, none, "above :10"},
        {"C345K", core::SectionType::SquareHollow, 2.0, 350, ":31"},
        {"C345K", core::SectionType::RectHollowA, 10.0, 350, ":31"},
        // C235 has sheet rows only (В.3 от 2 до 4 → 230).
        {"C235", core::SectionType::EqualAnglesT, 3.0, none, "no В.5 row"},
        {"C235", core::SectionType::Tee, 10.0, none, "no В.5 row"},
        {"C235", core::SectionType::RectHollowB, 4.0, 230, ":25"},
        {"C235", core::SectionType::Pipe, 4.5, none, "above :25"},
        // C345 has shaped rows only.
        {"C345", core::SectionType::Pipe, 5.0, none, "no В.3 row"},
        {"C345", core::SectionType::EqualAnglesT, 12.0, 320, ":8"},
        // C355 angle starts at 5 mm.
        {"C355", core::SectionType::EqualAnglesT, 4.5, none, "below :11"},
        {"C355", core::SectionType::EqualAnglesT, 16.0, 350, ":11"},
        {"C355", core::SectionType::EqualAnglesT, 16.5, 340, ":12"},
        // C390П: one В.3 row (a later amendment).
        {"C390П", core::SectionType::Pipe, 2.0, 380, ":71"},
        {"C390П", core::SectionType::EqualAnglesT, 10.0, none, "no В.5 row"},
        // C440 В.3 св. 40 до 60: Ry = Ryn = 430 as printed.
        {"C440", core::SectionType::SquareHollow, 50.0, 430, ":64"},
        // Grades not offered.
        {"C550", core::SectionType::Pipe, 10.0, none, "not offered"},
        {"C275", core::SectionType::EqualAnglesT, 10.0, none, "SNiP only"},
        {"", core::SectionType::EqualAnglesT, 10.0, none, "typed Ry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grade << " section type " << c.sectionType << " t "
                                        << c.t << " (steels_sp16.csv" << c.source << ")");
        const auto table = calc::sp16TableOfSection(c.sectionType);
        ASSERT_TRUE(table);
        EXPECT_EQ(calc::sp16Ry(QString::fromUtf8(c.grade), *table, c.t), c.Ry);
    }
}

// The Ry stored when a grade is chosen: its first row in В.5, or in В.3 without В.5 rows.
TEST(SteelSp16Ry, FirstRowOfTheGrade) {
    const struct {
        const char* grade;
        std::optional<double> Ry;
        const char* source;
    } cases[] = {
        {"C235", 230, "В.3 :25"},   {"C245", 240, "В.5 :2"},     {"C345K", 340, "В.5 :10"},
        {"C355-K", 350, "В.3 :43"}, {"C390-1", 380, "В.3 :51"},  {"C390П", 380, "В.3 :71"},
        {"C440", 430, "В.5 :21"},   {"C550", std::nullopt, "-"}, {"C275", std::nullopt, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::sp16FirstRowRy(QString::fromUtf8(c.grade)), c.Ry)
            << c.grade << " " << c.source;
}

// The rows of a grade for the grid and for the Ry dialog, with the edges of each row.
TEST(SteelSp16Rows, RowsOfAGrade) {
    const auto grid = calc::sp16GradeRows(QStringLiteral("C345K"));
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[0].table, calc::Sp16Table::V5);
    EXPECT_EQ(grid[0].Ru, 470.0);
    EXPECT_EQ(grid[1].table, calc::Sp16Table::V3);
    EXPECT_EQ(grid[1].Ryn, 355.0);

    const auto rows = calc::sp16GradeRows(QStringLiteral("C255"), calc::Sp16Table::V3);
    ASSERT_EQ(rows.size(), 4u); // :27-30
    EXPECT_TRUE(rows[1].fromIncluded);
    EXPECT_FALSE(rows[2].fromIncluded);
    EXPECT_EQ(calc::sp16RowOf(rows, 3.95), -1);
    EXPECT_EQ(calc::sp16RowOf(rows, 4.0), 1);
    // Below and above, as the wrong-choice messages of the Ry dialog need them.
    EXPECT_TRUE(rows[1].below(3.95));
    EXPECT_FALSE(rows[1].below(4.0));
    EXPECT_TRUE(rows[2].below(10.0));
    EXPECT_FALSE(rows[2].below(10.01));
    EXPECT_TRUE(rows[2].above(20.01));
    EXPECT_FALSE(rows[2].above(20.0));

    EXPECT_TRUE(calc::sp16GradeRows(QStringLiteral("C235"), calc::Sp16Table::V5).empty());
    EXPECT_TRUE(calc::sp16GradeRows(QStringLiteral("C345"), calc::Sp16Table::V3).empty());
    EXPECT_EQ(calc::sp16TableName(calc::Sp16Table::V5), QStringLiteral("В.5"));
    EXPECT_EQ(calc::sp16TableName(calc::Sp16Table::V3), QStringLiteral("В.3"));
}

// The compiled rows are the В.5 and В.3 rows of the offered grades in the data file, in order.
TEST(SteelSp16Data, CompiledRowsEqualTheDataFile) {
    const auto records = readQuotedCsv("steels_sp16.csv");
    ASSERT_FALSE(records.empty());
    const std::vector<std::string> header = {"table", "grade", "t_over", "t_from", "t_to",
                                             "Ryn",   "Run",   "Ry",     "Ru"};
    ASSERT_GE(records.front().size(), header.size());
    for (std::size_t c = 0; c < header.size(); ++c)
        ASSERT_EQ(records.front()[c], header[c]);

    const auto compiled = calc::sp16SteelTable();
    std::size_t k = 0;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const auto& f = records[r];
        ASSERT_GE(f.size(), header.size()) << "line " << r + 1;
        if (f[0] == "В.4" || !kOfferedGrades.contains(QString::fromStdString(f[1])))
            continue;
        SCOPED_TRACE(testing::Message() << "steels_sp16.csv:" << r + 1);
        ASSERT_LT(k, compiled.size());
        const calc::Sp16SteelRow& row = compiled[k++];
        EXPECT_EQ(row.table, f[0] == "В.5" ? calc::Sp16Table::V5 : calc::Sp16Table::V3);
        EXPECT_EQ(QString::fromUtf16(row.grade).toStdString(), f[1]);
        EXPECT_EQ(row.fromIncluded, f[2] == "от");
        EXPECT_EQ(row.tFrom, std::stod(f[3]));
        EXPECT_EQ(row.tTo, std::stod(f[4]));
        EXPECT_EQ(row.Ryn, std::stod(f[5]));
        EXPECT_EQ(row.Run, std::stod(f[6]));
        EXPECT_EQ(row.Ry, std::stod(f[7]));
        EXPECT_EQ(row.Ru, std::stod(f[8]));
    }
    EXPECT_EQ(k, compiled.size());
    EXPECT_EQ(k, 67u); // 23 rows of В.5, 44 of В.3
}

} // namespace
