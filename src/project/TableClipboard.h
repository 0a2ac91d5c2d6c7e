#pragma once
// The member table on the clipboard, in the form spreadsheets exchange cells:
// tab-separated text, one line per row. A copy carries the column titles and
// the texts the table shows (numbers with a point); a paste reads the rows a
// spreadsheet copies and lays them onto the table's columns from the current
// cell. Plain logic: which rows the cells go to and how they are checked is
// MemberPaste's and the window's.

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace project {

// Rows of cells as tab-separated text: cells joined by tabs, every row ended
// by "\n". A cell holding a tab, a line break or a quote is put in quotes with
// its quotes doubled, as spreadsheets write such a cell.
QString tabSeparated(const QList<QStringList>& rows);

// The rows of tab-separated text as spreadsheets copy them: lines end with
// "\r\n", "\n" or "\r"; a cell that begins with a quote runs to its closing
// quote (a doubled quote inside stands for one; tabs and line breaks inside
// are the cell's), a quote elsewhere is an ordinary character. The line break
// after the last row adds no empty row. Empty text: no rows.
QList<QStringList> parseTabSeparated(const QString& text);

// A pasted value and the table column it goes to; `row` counts the rows of
// values from 0 (the first goes to the current cell's row).
struct PasteCell {
    int row = 0;
    int column = 0;
    QString text;
    bool operator==(const PasteCell&) const = default;
};

struct PasteLayout {
    int rows = 0;                 // rows of values (a heading line not counted)
    std::vector<PasteCell> cells; // the values for input columns, row by row
    QString refusal;              // why the text is not pasted there; empty when it is
};

// Lays pasted rows onto the table: `columns` are the table's columns from the
// current cell rightwards in the order shown (hidden ones left out). When the
// text has more than one line and its first line holds only column titles, that
// line is a heading: it is left out, and each title must stand over its own
// column, else the paste is refused (the values would land in other fields).
// Values that fall on result columns are left out: the design gives those. A
// row wider than `columns` (a non-empty value past the last one) is refused;
// so is a paste without a value for any input column.
PasteLayout layOutPaste(const QList<QStringList>& pasted, const QList<int>& columns);

} // namespace project
