#pragma once
// The texts of the Ry-by-thickness step, and the rule as the automatic mode
// applies it to the design state. The grades and their thickness ranges
// (SNiP II-23-81*, table 51*) are design-code data in calc/SteelGrades.h.

#include "calc/SteelGrades.h"
#include "calc/TablesSp16.h"
#include "core/SectionType.h"

#include <QString>

namespace core {
struct DesignState;
}

namespace catalogue {

// Caption of the radio button of range i of a grade, as the dialog stores it:
// "t от  2    до 20  - Ry = 230 МПа", "t св. 20  до 40  - Ry = 220 МПа".
QString rangeCaption(const calc::SteelThicknessRule& rule, int i);

// Under SP 16.13330.2017, the caption of a row of the grade's table, bounds as
// the table gives them: "t от 4 до 20 - Ry = 240 МПа", "t св. 20 до 40 - Ry =
// 230 МПа", "t от 2 до 3.9 - Ry = 250 МПа".
QString sp16RangeCaption(const calc::Sp16SteelRow& row);
// The tab of the grade under SP 16: "C-245 (В.5)".
QString sp16GradeTabCaption(const QString& steel, calc::Sp16Table table);

// "Максимальная толщина проката t = 20.00 мм" (cut to 50 characters).
QString thicknessLineText(double tst);

// Wrong range confirmed in the dialog: kind 1 (t above the first range),
// kind 2 (t at or below the last range), kind 3 (a middle range).
QString wrongRangeText(int kind, double bound, double tst);

// Thickness outside the grade: below its minimum or above its maximum.
QString thicknessBelowMinText(double tst, double min, const QString& steel);
QString thicknessAboveMaxText(double tst, double max, const QString& steel);

// "Толщина проката выходит за рамки толщины для стали C275. Измените сталь, ..."
QString thicknessOutOfGradeText(const QString& steel);

// Under SP 16.13330.2017, a grade that has no row in the table of the section
// family (C345 for a pipe): "У стали C345 нет строк в таблице В.3 СП
// 16.13330.2017 для труб: ..." — no thickness of any row fits it.
QString steelWithoutRowsText(const QString& steel, core::SectionType sectionType);
// Whether that is so for the steel and section type under `code`.
bool steelWithoutRows(int code, core::SectionType sectionType, const QString& steel);

// calc::ryByThickness on the design state `s` (by designCode and sectionType): Ry
// becomes the Ry of the range of SteelName that holds Tst; a thickness outside
// the grade leaves Ry. A steel without a rule (a typed-in Ry) changes nothing.
// Returns whether the thickness lies within the grade.
bool applyAutomaticThicknessRule(core::DesignState& s);

} // namespace catalogue
