/*
 * Converts rows of cells to and from the tab-separated text spreadsheets exchange, and lays a
 * parsed paste onto the table's columns. tabSeparated quotes only cells that need it and
 * parseTabSeparated reads such quotes back. layOutPaste takes parseTabSeparated's rows with the
 * shown columns from the current cell: it checks a heading line against the column titles, refuses
 * rows wider than those columns, and keeps only values that land on input columns.
 */
#include "project/TableClipboard.h"

#include "project/ProjectColumns.h"

#include <algorithm>

namespace project {

namespace {

QString quotedIfNeeded(const QString& cell) {
    // Only a tab, a line break or a quote forces quotes. Example: ab"c becomes "ab""c".
    const bool plain = std::none_of(cell.begin(), cell.end(), [](QChar c) {
        return c == u'\t' || c == u'\n' || c == u'\r' || c == u'"';
    });
    if (plain)
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool isColumnTitle(const QString& text) {
    // An exact match, without trimming, against the titles of all ColumnCount member columns.
    for (int c = 0; c < ColumnCount; ++c)
        if (columnTitle(c) == text)
            return true;
    return false;
}

// A line of column titles only (blanks between them allowed).
bool isHeading(const QStringList& line) {
    bool any = false;
    for (const QString& cell : line) {
        const QString title = cell.trimmed();
        if (title.isEmpty())
            continue;
        if (!isColumnTitle(title))
            return false;
        any = true;
    }
    // A line with only blanks is no heading: `any` stays false.
    return any;
}

bool blank(const QStringList& line) {
    return std::all_of(line.begin(), line.end(),
                       [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

QString tooWide(qsizetype pasted, qsizetype shown) {
    return QStringLiteral("Вставляемые строки шире таблицы: столбцов в буфере обмена — %1, в "
                          "таблице от текущей ячейки вправо — %2. Выделите ячейку левее или "
                          "покажите скрытые столбцы.")
        .arg(pasted)
        .arg(shown);
}

// The columns of a line that hold something: one past the last non-blank.
qsizetype usedWidth(const QStringList& line) {
    // Example: "a", "", " " gives 1, so the empty cells a spreadsheet adds at a row's end do not
    // count against the table's width.
    qsizetype width = line.size();
    while (width > 0 && line[width - 1].trimmed().isEmpty())
        --width;
    return width;
}

} // namespace

QString tabSeparated(const QList<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += QLatin1Char('\t');
            text += quotedIfNeeded(row[i]);
        }
        // The last row is ended too; parseTabSeparated adds no empty row for that break.
        text += QLatin1Char('\n');
    }
    return text;
}

QList<QStringList> parseTabSeparated(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    // Tells the end of the text whether a row without a final break is still pending.
    bool lineOpen = false; // something read since the last line break
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        // A quote opens a quoted cell only at the cell's start; further into a cell it falls to
        // the ordinary character case below.
        if (c == u'"' && cell.isEmpty()) {
            // A quoted cell: up to the quote not doubled. Without one the
            // quote is an ordinary character.
            QString quoted;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                if (text[j] == u'"') {
                    if (j + 1 < n && text[j + 1] == u'"') {
                        quoted += u'"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                quoted += text[j++];
            }
            lineOpen = true;
            // Example: "a""b"x then a tab gives the cell a"bx.
            if (closed) {
                cell = quoted;
                i = j;
                // Whatever follows the closing quote up to the next tab or
                // line break belongs to the cell.
                while (i < n && text[i] != u'\t' && text[i] != u'\n' && text[i] != u'\r')
                    cell += text[i++];
                continue;
            }
            // No closing quote: only the opening quote goes into the cell, and reading resumes
            // after it as unquoted text; the cell is no longer empty, so later quotes count as
            // ordinary.
            cell += c;
            ++i;
            continue;
        }
        if (c == u'\t') {
            row << cell;
            cell.clear();
            lineOpen = true;
            ++i;
            continue;
        }
        if (c == u'\n' || c == u'\r') {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            lineOpen = false;
            // "\r\n" is one break. Example: a, \r\n, \r\n, b gives the rows [a], [""], [b].
            i += c == u'\r' && i + 1 < n && text[i + 1] == u'\n' ? 2 : 1;
            continue;
        }
        cell += c;
        lineOpen = true;
        ++i;
    }
    if (lineOpen) {
        row << cell;
        rows << row;
    }
    return rows;
}

PasteLayout layOutPaste(const QList<QStringList>& pasted, const QList<int>& columns) {
    PasteLayout out;
    // Empty text or only blank lines: refused.
    if (pasted.isEmpty() || std::all_of(pasted.begin(), pasted.end(), blank)) {
        out.refusal = QStringLiteral("В буфере обмена нет значений для вставки.");
        return out;
    }
    qsizetype first = 0;
    // A single line is never a heading, so one pasted title is pasted as a value.
    if (pasted.size() > 1 && isHeading(pasted.front())) {
        const QStringList& heading = pasted.front();
        if (usedWidth(heading) > columns.size()) {
            out.refusal = tooWide(usedWidth(heading), columns.size());
            return out;
        }
        for (qsizetype j = 0; j < heading.size(); ++j) {
            const QString title = heading[j].trimmed();
            // Blank titles are skipped before columns[j] is read, which matters past the table's
            // width; the width check above keeps every non-blank title in range.
            if (title.isEmpty() || columnTitle(columns[j]) == title)
                continue;
            out.refusal = QStringLiteral("Столбец «%1» из буфера обмена пришелся бы на столбец "
                                         "«%2» таблицы. Выделите ячейку, с которой столбцы "
                                         "совпадут, и вставьте снова.")
                              .arg(title, columnTitle(columns[j]));
            return out;
        }
        first = 1;
    }
    // Blank lines count, so a line after a blank one goes one member lower, and that blank line's
    // member is left unchanged.
    out.rows = int(pasted.size() - first);
    for (qsizetype i = first; i < pasted.size(); ++i) {
        const QStringList& line = pasted[i];
        if (usedWidth(line) > columns.size()) {
            // A refused layout carries no cells.
            out.cells.clear();
            out.refusal = tooWide(usedWidth(line), columns.size());
            return out;
        }
        if (blank(line))
            continue; // a row without values leaves its member as it is
        for (qsizetype j = 0; j < line.size() && j < columns.size(); ++j)
            if (isInputColumn(columns[j]))
                out.cells.push_back({int(i - first), columns[j], line[j]});
    }
    // Set even when rows is not zero; the refusal alone tells that nothing goes into the table.
    if (out.cells.empty())
        out.refusal = QStringLiteral("Значения из буфера обмена пришлись бы только на столбцы "
                                     "результатов. Исходные данные вставляются с ячейки "
                                     "столбца исходных данных.");
    return out;
}

} // namespace project
