// The member table's clipboard text: rows written as tab-separated text the
// way spreadsheets write them, the text spreadsheets copy read back (line
// breaks of either system, quoted cells), and pasted rows laid onto the
// table's columns from the current cell: a heading line checked against the
// columns it lands on, result columns left out, rows wider than the table
// refused.

#include "project/TableClipboard.h"
#include "project/ProjectColumns.h"

#include <gtest/gtest.h>

namespace project {

// Declared in namespace project so GoogleTest finds it by argument-dependent lookup and prints a
// failing PasteCell as row, column title and text, rather than as raw bytes.
void PrintTo(const PasteCell& c, std::ostream* os) {
    *os << "{" << c.row << ", " << columnTitle(c.column).toStdString() << ", \""
        << c.text.toStdString() << "\"}";
}

} // namespace project

namespace {

using namespace project;

using Rows = QList<QStringList>;

// Each case names itself in `what`, which is streamed after the assertion so a failure says which
// case broke.
TEST(TableClipboard, RowsAreWrittenAsSpreadsheetsWriteThem) {
    struct Case {
        const char* what;
        Rows rows;
        QString text;
    };
    // Only cells holding a tab, a line break or a quote get quotes. An empty row list gives empty
    // text, not a lone line break.
    const Case cases[] = {
        {"plain cells", {{"В1", "250"}, {"Р2", "120"}}, "В1\t250\nР2\t120\n"},
        {"empty cells keep their places", {{"", "1", ""}}, "\t1\t\n"},
        {"a tab inside is quoted", {{"a\tb", "c"}}, "\"a\tb\"\tc\n"},
        {"a line break inside is quoted", {{"a\nb"}}, "\"a\nb\"\n"},
        {"quotes are doubled inside quotes", {{"труба \"57\""}}, "\"труба \"\"57\"\"\"\n"},
        {"no rows, no text", {}, ""},
    };
    // EXPECT_EQ rather than ASSERT_EQ, so one failing case does not stop the rest from running.
    for (const Case& c : cases)
        EXPECT_EQ(tabSeparated(c.rows), c.text) << c.what;
}

TEST(TableClipboard, TheTextSpreadsheetsCopyIsReadIntoRows) {
    struct Case {
        const char* what;
        QString text;
        Rows rows;
    };
    // Each line break ends a row, but a final break adds no empty row: "" gives no rows while "\n"
    // gives one row with one empty cell. A closing quote ends quoting and later characters still
    // join the cell, so "\"ab\"c" reads as abc. A quote that does not open a cell, or is never
    // closed, is kept as a plain character.
    const Case cases[] = {
        {"Windows line breaks", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"Linux line breaks", "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
        {"old Mac line breaks", "a\rb\r", {{"a"}, {"b"}}},
        {"no line break after the last row", "a\tb\nc\td", {{"a", "b"}, {"c", "d"}}},
        {"an empty line in between", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"an empty last cell", "a\t\n", {{"a", ""}}},
        {"one empty cell", "\n", {{""}}},
        {"a quoted tab", "\"x\ty\"\tz\n", {{"x\ty", "z"}}},
        {"a quoted line break", "\"one\r\ntwo\"\t2\n", {{"one\r\ntwo", "2"}}},
        {"doubled quotes", "\"say \"\"57 x 3\"\"\"\n", {{"say \"57 x 3\""}}},
        {"a quote inside a cell is a character", "5\"\t6\n", {{"5\"", "6"}}},
        {"a quote never closed is a character", "\"open\tb\n", {{"\"open", "b"}}},
        {"text after the closing quote stays", "\"ab\"c\td\n", {{"abc", "d"}}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseTabSeparated(c.text), c.rows) << c.what;
}

// The round trip covers a doubled quote, a line break inside a cell and a row of three empty
// cells. That row is written as two tabs and a line break and must come back as three cells, not
// one.
TEST(TableClipboard, WrittenRowsReadBackTheSame) {
    const Rows rows = {{"Стержень", "N, кН", "Сечение"},
                       {"В1 \"опорный\"", "250", "100 x 7"},
                       {"две\nстроки", "", "подобрать"},
                       {"", "", ""}};
    EXPECT_EQ(parseTabSeparated(tabSeparated(rows)), rows);
}

TEST(TableClipboard, PastedRowsAreLaidOntoTheColumnsFromTheCurrentCell) {
    // The table's visible columns from the current cell rightward. A paste narrower than this uses
    // only the leading ones.
    const QList<int> fromForce = {ColForce, ColLength, ColMuX, ColMuY};
    struct Case {
        const char* what;
        Rows pasted;
        QList<int> columns;
        int rows;
        std::vector<PasteCell> cells;
    };
    // Rows are counted from the first value line, so the heading case yields 1 row. A blank middle
    // row still counts toward `rows` (3) but emits no cells, so 400 lands on row 2. Trailing blank
    // cells do not widen a row, while a blank cell before a value is kept as an empty value.
    const Case cases[] = {
        {"values go to the columns in turn",
         {{"300", "2500"}, {"310", "2600"}},
         fromForce,
         2,
         {{0, ColForce, "300"},
          {0, ColLength, "2500"},
          {1, ColForce, "310"},
          {1, ColLength, "2600"}}},
        {"a heading over its own columns is left out",
         {{"N, кН", "L, мм"}, {"300", "2500"}},
         fromForce,
         1,
         {{0, ColForce, "300"}, {0, ColLength, "2500"}}},
        {"a single line of titles is a value (refused later as not a number)",
         {{"N, кН"}},
         fromForce,
         1,
         {{0, ColForce, "N, кН"}}},
        {"hidden columns are passed over",
         {{"В1", "2500"}},
         {ColName, ColLength},
         1,
         {{0, ColName, "В1"}, {0, ColLength, "2500"}}},
        {"values on result columns are left out",
         {{"100 x 7", "90 x 6", "22.2"}},
         {ColDesignation, ColTaken, ColSteelMass},
         1,
         {{0, ColDesignation, "100 x 7"}}},
        {"blank cells at the end of a row do not make it wider",
         {{"300", "", ""}},
         {ColForce},
         1,
         {{0, ColForce, "300"}}},
        {"a row without values leaves its member, the next row goes below it",
         {{"300"}, {""}, {"400"}},
         {ColForce},
         3,
         {{0, ColForce, "300"}, {2, ColForce, "400"}}},
        {"an empty value is a value (the optional lattice force cleared)",
         {{"", "1"}},
         {ColLatticeForce, ColSectionType},
         1,
         {{0, ColLatticeForce, ""}, {0, ColSectionType, "1"}}},
    };
    for (const Case& c : cases) {
        const PasteLayout layout = layOutPaste(c.pasted, c.columns);
        // An empty refusal marks an accepted paste; `rows` and `cells` are checked only alongside
        // it.
        EXPECT_EQ(layout.refusal, QString()) << c.what;
        EXPECT_EQ(layout.rows, c.rows) << c.what;
        EXPECT_EQ(layout.cells, c.cells) << c.what;
    }
}

TEST(TableClipboard, PastesThatWouldLandWrongAreRefused) {
    struct Case {
        const char* what;
        Rows pasted;
        QList<int> columns;
        QString refusal;
    };
    // The "only blanks" case holds a cell of one space, so whitespace-only cells count as empty. A
    // heading line counts toward the width: two heading cells against the single ColVerdict column
    // are refused for width before any title is compared. "N, кН" landing on ColLength is refused
    // because the title does not match the column it would fill.
    const Case cases[] = {
        {"nothing to paste", {}, {ColForce}, "В буфере обмена нет значений для вставки."},
        {"only blanks", {{"", " "}, {""}}, {ColForce}, "В буфере обмена нет значений для вставки."},
        {"a heading over other columns",
         {{"N, кН", "L, мм"}, {"300", "2500"}},
         {ColLength, ColMuX},
         "Столбец «N, кН» из буфера обмена пришелся бы на столбец «L, мм» таблицы. Выделите "
         "ячейку, с которой столбцы совпадут, и вставьте снова."},
        {"wider than the table",
         {{"100 x 7", "90 x 6", "x"}},
         {ColDesignation, ColTaken},
         "Вставляемые строки шире таблицы: столбцов в буфере обмена — 3, в таблице от текущей "
         "ячейки вправо — 2. Выделите ячейку левее или покажите скрытые столбцы."},
        {"a heading wider than the table",
         {{"Итог", "Стержень"}, {"a", "b"}},
         {ColVerdict},
         "Вставляемые строки шире таблицы: столбцов в буфере обмена — 2, в таблице от текущей "
         "ячейки вправо — 1. Выделите ячейку левее или покажите скрытые столбцы."},
        {"results only",
         {{"90 x 6", "22.2"}},
         {ColTaken, ColSteelMass},
         "Значения из буфера обмена пришлись бы только на столбцы результатов. Исходные данные "
         "вставляются с ячейки столбца исходных данных."},
    };
    for (const Case& c : cases) {
        const PasteLayout layout = layOutPaste(c.pasted, c.columns);
        EXPECT_EQ(layout.refusal, c.refusal) << c.what;
        // A refused paste carries no cells at all, so nothing is partly applied.
        EXPECT_TRUE(layout.cells.empty()) << c.what;
    }
}

} // namespace
