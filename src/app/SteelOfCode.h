#pragma once
// The steel of the additional data under each design code (designCode): the grades offered,
// the Ry stored when one is chosen, the grade carried over when the project's code changes,
// and the reference grid of the grades under SP 16.13330.2017 (tables В.5 and В.3).

#include <array>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

namespace app {

// The grades the dialog offers under the code: under SNiP II-23-81* and SP 53-102-2004 the ten
// of calc/SteelTable.h whatever the mode; under SP 16.13330.2017 sp16Grades(), only
// sp16StepByStepGrades() in the step-by-step mode.
QStringList steelGradesOfCode(int code, bool stepByStep);

// The Ry stored when the grade is chosen under the code: the Ry of its first thickness range
// (under SP 16 sp16FirstRowRy). No value for a grade the code does not know.
std::optional<double> firstRangeRy(int code, const QString& grade);

// The steel of the design state after a change of the project's code.
struct CodeSteel {
    QString name; // empty for a typed-in Ry
    double ry = 0;
    bool replaced = false; // the grade is not one of the code's: the first offered grade taken
};
// A grade the new code knows is kept with that code's Ry; a typed-in Ry (empty name) is kept as
// it is; any other grade gives way to the first grade the code offers, with its Ry, never a
// grade whose Ry the code does not give.
CodeSteel steelUnderCode(int code, bool stepByStep, const QString& grade, double ry);

// What the engineer is told when the grade gave way: "Сталь C275 не предусмотрена нормами
// СП 16.13330.2017. Принята сталь C235 (Ry = 230 МПа); ..."
QString steelReplacedText(const QString& grade, const QString& norms, const CodeSteel& taken);

// The steel grid under SP 16.13330.2017: the rows of each grade in В.5, then in В.3, in the
// columns of the SNiP grid (Сталь, Толщина, Ryn, Run, Ry, Ru), and a last row "Прочее" for a
// typed-in Ry.
struct Sp16GridRow {
    std::array<QString, 6> cells;
    int grade; // index into the grades given, -1 for "Прочее"
};
std::vector<Sp16GridRow> sp16SteelGrid(const QStringList& grades);

} // namespace app
