/*
 * Maps a design code to its steel grades and their Ry, and builds the SP 16 reference grid. Every
 * code other than calc::CodeSp16 uses the single steelChoices() list, matched by its UTF-8 name.
 * SP 16 goes to the calc/SteelSp16 functions. steelUnderCode relies on steelGradesOfCode and
 * firstRangeRy agreeing, so that a grade found in the list also has an Ry.
 */
#include "SteelOfCode.h"

#include "calc/Phi.h"
#include "calc/SteelSp16.h"
#include "calc/SteelTable.h"
#include "common/NumberFormat.h"

namespace app {

QStringList steelGradesOfCode(int code, bool stepByStep) {
    if (code == calc::CodeSp16)
        return stepByStep ? calc::sp16StepByStepGrades() : calc::sp16Grades();
    QStringList grades;
    for (const calc::SteelChoice& c : calc::steelChoices())
        grades << QString::fromUtf8(c.name);
    return grades;
}

std::optional<double> firstRangeRy(int code, const QString& grade) {
    if (code == calc::CodeSp16)
        return calc::sp16FirstRowRy(grade);
    for (const calc::SteelChoice& c : calc::steelChoices())
        if (QString::fromUtf8(c.name) == grade)
            return c.ry;
    return std::nullopt;
}

CodeSteel steelUnderCode(int code, bool stepByStep, const QString& grade, double ry) {
    if (grade.isEmpty())
        return {QString(), ry, false};
    // The optional is read without a check: a grade in the code's list is expected to have a
    // first-range Ry. An empty grade has already returned with the typed-in Ry unchanged.
    if (steelGradesOfCode(code, stepByStep).contains(grade))
        return {grade, *firstRangeRy(code, grade), false};
    // A grade the code does not list is replaced by the first offered grade and that grade's Ry,
    // with replaced set so the caller can show steelReplacedText.
    const QString first = steelGradesOfCode(code, stepByStep).front();
    return {first, *firstRangeRy(code, first), true};
}

QString steelReplacedText(const QString& grade, const QString& norms, const CodeSteel& taken) {
    return QStringLiteral("Сталь ") + grade + QStringLiteral(" не предусмотрена нормами ") + norms +
           QStringLiteral(". Принята сталь ") + taken.name + QStringLiteral(" (Ry = ") +
           num::intText(taken.ry) +
           QStringLiteral(" МПа); выберите сталь в дополнительных данных (Таблица 3).");
}

namespace {

// "От   4 до 20", "Св. 20 до 40", "От   2 до 3.9": the bounds as the table gives them.
QString thicknessText(const calc::Sp16SteelRow& row) {
    const QString to = QStringLiteral(" до ") + num::general(row.tTo);
    if (row.fromIncluded)
        return QStringLiteral("От ") + num::padLeft(num::general(row.tFrom), 3) + to;
    return QStringLiteral("Св. ") + num::general(row.tFrom) + to;
}

} // namespace

std::vector<Sp16GridRow> sp16SteelGrid(const QStringList& grades) {
    std::vector<Sp16GridRow> grid;
    for (int g = 0; g < grades.size(); ++g)
        for (const calc::Sp16SteelRow& row : calc::sp16GradeRows(grades[g]))
            grid.push_back({{grades[g] + QStringLiteral(" (") + calc::sp16TableName(row.table) +
                                 QStringLiteral(")"),
                             thicknessText(row), num::intText(row.Ryn), num::intText(row.Run),
                             num::intText(row.Ry), num::intText(row.Ru)},
                            g});
    // The closing row has grade -1 and only its first cell filled; it stands for a typed-in Ry.
    grid.push_back({{QStringLiteral("Прочее")}, -1});
    return grid;
}

} // namespace app
