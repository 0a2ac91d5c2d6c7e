#pragma once
// Steel under SP 16.13330.2017: the grades the program offers and their design resistance Ry
// by the table of the section family and the rolled thickness (tables В.5 and В.3 of the code,
// compiled in from src/calc/data/steels_sp16.csv; see TablesSp16.h for the row record).
//
// Grade names are compared exactly, as the data file spells them and as SteelName stores them:
// Latin C and K, Cyrillic П ("C345K", "C355-K", "C355П").

#include "core/SectionType.h"
#include "TablesSp16.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

namespace calc {

// The grades offered under SP 16 (Ryn ≤ 440 MPa in every row): C235, C245, C255, C345, C345K,
// C355, C355-1, C355-K, C355П, C390, C390-1, C390П, C440 — in that order.
QStringList sp16Grades();
bool sp16IsGrade(const QString& grade);

// The grades of tables В.5 and В.3 that are not offered (they need the Ru/γu route of
// formula (5)): C550, C590, C690.
QStringList sp16GradesLeftOut();

// The grades the step-by-step mode offers: those up to C390 (C390-1 and C390П included).
QStringList sp16StepByStepGrades();
bool sp16IsStepByStepGrade(const QString& grade);

// The table Ry is read from for a section type: angles and tees → В.5; square
// and rectangular hollow sections and round pipes → В.3. No value for any other code.
std::optional<Sp16Table> sp16TableOfSection(core::SectionType sectionType);

// "В.5" or "В.3".
QString sp16TableName(Sp16Table table);

// The rows of a grade in one table, in the order of the table (thickness rising). Empty when
// the grade has no row there (C235 in В.5; C345 in В.3) or is not offered.
std::vector<Sp16SteelRow> sp16GradeRows(const QString& grade, Sp16Table table);

// The rows of a grade for the steel grid: those of В.5, then those of В.3.
std::vector<Sp16SteelRow> sp16GradeRows(const QString& grade);

// The Ry stored when the grade is chosen: that of its first row in В.5 where it has rows
// there, otherwise of its first row in В.3. No value for a grade that is not offered.
std::optional<double> sp16FirstRowRy(const QString& grade);

// Index of the row that holds the rolled thickness t (mm), or -1 when none does.
int sp16RowOf(const std::vector<Sp16SteelRow>& rows, double t);

// Ry of the grade in the table at the rolled thickness t (mm). No value when the grade has no
// row in the table or t lies in none of its rows (lower bounds "от" included, "св." excluded,
// upper bounds included) — a thickness out of the grade's range.
std::optional<double> sp16Ry(const QString& grade, Sp16Table table, double t);

} // namespace calc
