/*
 * Wraps the compiled-in SP 16 tables as Qt lookups. The grade lists are rebuilt from the UTF-16
 * name arrays on each call, and the step-by-step list filters them by the strength number parsed
 * from the name. Ry is found by selecting a grade's rows in one table and taking the first row
 * that contains the thickness. sp16TableOfSection decides which table a section type reads.
 */
#include "SteelSp16.h"

#include "core/DesignState.h"

namespace calc {

namespace {

// The strength number of a grade name: "C390П" → 390.
int strengthOf(const QString& grade) {
    int value = 0;
    // Only the first run of digits counts. For "C355-1" the loop stops at '-' after 355, so the
    // trailing 1 is never appended.
    for (const QChar c : grade) {
        if (c.isDigit())
            value = value * 10 + c.digitValue();
        else if (value > 0)
            break;
    }
    return value;
}

// The highest grade of the step-by-step mode, which covers the course's scope.
constexpr int kStepByStepMaxStrength = 390;

} // namespace

QStringList sp16Grades() {
    QStringList grades;
    for (const char16_t* g : sp16SteelGrades())
        grades << QString::fromUtf16(g);
    return grades;
}

bool sp16IsGrade(const QString& grade) {
    // Each call builds the full grade list anew and compares the names exactly.
    return sp16Grades().contains(grade);
}

QStringList sp16GradesLeftOut() {
    QStringList grades;
    for (const char16_t* g : sp16SteelGradesLeftOut())
        grades << QString::fromUtf16(g);
    return grades;
}

QStringList sp16StepByStepGrades() {
    QStringList grades;
    // C390-1 and C390П parse to 390 and pass; C440 parses to 440 and is dropped.
    for (const QString& g : sp16Grades())
        if (strengthOf(g) <= kStepByStepMaxStrength)
            grades << g;
    return grades;
}

bool sp16IsStepByStepGrade(const QString& grade) {
    return sp16StepByStepGrades().contains(grade);
}

std::optional<Sp16Table> sp16TableOfSection(core::SectionType sectionType) {
    switch (sectionType) {
    case core::SectionType::EqualAnglesT:
    case core::SectionType::EqualAnglesCross:
    case core::SectionType::UnequalAnglesShortLegs:
    case core::SectionType::UnequalAnglesLongLegs:
    case core::SectionType::Tee:
        return Sp16Table::V5; // shaped rolled products
    case core::SectionType::SquareHollow:
    case core::SectionType::RectHollowA:
    case core::SectionType::RectHollowB: // bent from sheet: the resistance of the sheet
    case core::SectionType::Pipe:
        return Sp16Table::V3;
    // Any other section type has no SP 16 table, so ryByThickness finds no rows and reports the
    // thickness as out of range.
    default:
        return std::nullopt;
    }
}

QString sp16TableName(Sp16Table table) {
    // Any value other than V5 is named В.3.
    return table == Sp16Table::V5 ? QStringLiteral("В.5") : QStringLiteral("В.3");
}

std::vector<Sp16SteelRow> sp16GradeRows(const QString& grade, Sp16Table table) {
    std::vector<Sp16SteelRow> rows;
    // Rows keep the order of sp16SteelTable, so a grade's rows come out in the data file's order.
    for (const Sp16SteelRow& row : sp16SteelTable())
        if (row.table == table && QStringView(row.grade) == grade)
            rows.push_back(row);
    return rows;
}

std::vector<Sp16SteelRow> sp16GradeRows(const QString& grade) {
    // В.5 rows come first, which is why sp16FirstRowRy takes the В.5 row when the grade has one.
    std::vector<Sp16SteelRow> rows = sp16GradeRows(grade, Sp16Table::V5);
    for (const Sp16SteelRow& row : sp16GradeRows(grade, Sp16Table::V3))
        rows.push_back(row);
    return rows;
}

std::optional<double> sp16FirstRowRy(const QString& grade) {
    const std::vector<Sp16SteelRow> rows = sp16GradeRows(grade);
    if (rows.empty())
        return std::nullopt;
    return rows.front().Ry;
}

int sp16RowOf(const std::vector<Sp16SteelRow>& rows, double t) {
    // The first match wins. Where neighbouring rows touch, contains() decides which of them owns
    // the shared bound.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].contains(t))
            return int(i);
    return -1;
}

std::optional<double> sp16Ry(const QString& grade, Sp16Table table, double t) {
    const std::vector<Sp16SteelRow> rows = sp16GradeRows(grade, table);
    const int i = sp16RowOf(rows, t);
    if (i < 0)
        return std::nullopt;
    return rows[std::size_t(i)].Ry;
}

} // namespace calc
