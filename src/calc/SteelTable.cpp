/*
 * Holds the dialog's steel choices and the reference grid as fixed tables, read through
 * bounds-checked accessors. Each choice carries the Ry of its first thickness range and the
 * 1-based grid row where its ranges begin. rowChoice maps each grid row back to its choice, so
 * choices, grid and rowChoice must be changed together when a grade is added or moved.
 */
#include "SteelTable.h"

namespace calc {

namespace {

// Each Ry matches the Ry column of the grade's first grid row. For example, C345 starts at row 12,
// whose Ry is 335.
const std::array<SteelChoice, 10> choices{{
    {"C235", 230, 1},
    {"C245", 240, 3},
    {"C255", 250, 5},
    {"C275", 270, 8},
    {"C285", 280, 10},
    {"C345", 335, 12},
    {"C345K", 335, 15},
    {"C375", 365, 16},
    {"20", 225, 19},
    {"16Г2АФ", 400, 20},
}};

// Сталь, thickness range, Ryn, Run, Ry, Ru (MPa). The thickness texts keep
// their inner blanks as designed. A grade's first range includes its lower
// bound ("От"), later ones exclude it ("Св."), as the Ry-by-thickness step
// takes them.
const char* const grid[steelGridDataRows][steelGridColumns] = {
    {"C235", "От   2 до 20", "235", "360", "230", "350"},
    {"C235", "Св. 20 до 40", "225", "360", "220", "350"},
    {"C245", "От   2 до 20", "245", "370", "240", "360"},
    {"C245", "Св. 20 до 30", "235", "370", "230", "360"},
    {"C255", "От   4 до 10", "255", "380", "250", "370"},
    {"C255", "Св. 10 до 20", "245", "370", "240", "360"},
    {"C255", "Св. 20 до 40", "235", "370", "230", "360"},
    {"C275", "От   2 до 10", "275", "390", "270", "380"},
    {"C275", "Св. 10 до 20", "275", "380", "270", "370"},
    {"C285", "От   4 до 10", "285", "400", "280", "390"},
    {"C285", "Св. 10 до 20", "275", "390", "270", "380"},
    {"C345", "От   2 до 10", "345", "490", "335", "480"},
    {"C345", "Св. 10 до 20", "325", "470", "315", "460"},
    {"C345", "Св. 20 до 40", "305", "460", "300", "450"},
    {"C345K", "От   4 до 10", "345", "470", "335", "460"},
    {"C375", "От   2 до 10", "375", "510", "365", "500"},
    {"C375", "Св. 10 до 20", "355", "490", "345", "480"},
    {"C375", "Св. 20 до 40", "335", "480", "325", "470"},
    {"20", "От   4 до 36", "245", "410", "225", "375"},
    {"16Г2АФ", "Св. 6 до 9", "440", "590", "400", "535"},
    {"Прочее", "", "", "", "", ""},
};

// Choice of each grid row (index into choices), -1 for "Прочее".
const int rowChoice[steelGridDataRows] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4,
                                          5, 5, 5, 6, 7, 7, 7, 8, 9, -1};

} // namespace

const std::array<SteelChoice, 10>& steelChoices() {
    return choices;
}

QString steelGridHeading(int column) {
    static const char* const headings[steelGridColumns] = {"Сталь",    "Толщина, мм", "Ryn, МПа",
                                                           "Run, МПа", "Ry, МПа",     "Ru, МПа"};
    // A column outside 0…5 gives an empty heading instead of reading past the array.
    return column >= 0 && column < steelGridColumns ? QString::fromUtf8(headings[column])
                                                    : QString();
}

QString steelGridCell(int column, int row) {
    // Rows are 1-based as the grid shows them, so row 1 reads grid[0]. Anything outside rows 1…21
    // or the six columns gives an empty string.
    if (column < 0 || column >= steelGridColumns || row < 1 || row > steelGridDataRows)
        return {};
    // The cells are decoded as UTF-8 because grade names and thickness texts hold Cyrillic
    // characters.
    return QString::fromUtf8(grid[row - 1][column]);
}

int steelChoiceOfGridRow(int row) {
    // A row outside 1…21 also gives -1, the same value as the "Прочее" row.
    return row >= 1 && row <= steelGridDataRows ? rowChoice[row - 1] : -1;
}

} // namespace calc
