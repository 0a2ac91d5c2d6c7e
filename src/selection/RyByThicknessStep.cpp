#include "RyByThicknessStep.h"

#include "calc/Phi.h"
#include "calc/SteelSp16.h"
#include "catalogue/RyByThicknessDialog.h"
#include "catalogue/SteelThickness.h"
#include "common/Modal.h"
#include "common/StepContext.h"
#include "core/DesignState.h"

namespace selection {

RyByThicknessStep::RyByThicknessStep(common::StepContext& context, core::DesignState& state,
                                     catalogue::RyByThicknessDialog& dialog)
    : context_(context), state_(state), dialog_(dialog) {}

namespace {

// Compares the thickness with the grade's bounds and says so when outside;
// true when it is outside.
bool outsideGradeBounds(QWidget* parent, const QString& steel, double thickness, double min,
                        double max) {
    if (thickness < min) {
        common::Modal::inform(parent, catalogue::thicknessBelowMinText(thickness, min, steel));
        return true;
    }
    if (thickness > max) {
        common::Modal::inform(parent, catalogue::thicknessAboveMaxText(thickness, max, steel));
        return true;
    }
    return false;
}

// The wrong-range message of kind 1, 2 or 3.
void informWrongRange(QWidget* parent, int kind, double bound, double thickness) {
    common::Modal::inform(parent, catalogue::wrongRangeText(kind, bound, thickness));
}

// Index of a grade among the tabs of the dialog, or -1.
int gradeTab(const QString& steel) {
    const auto& rules = calc::steelThicknessRules();
    for (int g = 0; g < calc::kSteelGradesWithTab; ++g)
        if (rules[std::size_t(g)].steel == steel)
            return g;
    return -1;
}

// One pass over the ranges of the confirmed grade: a range that holds Tst sets
// Ry; a checked range that does not hold it is rejected with its message.
// Returns false when the user must choose again.
bool acceptConfirmedRange(core::DesignState& ds, QWidget* parent,
                          const catalogue::RyByThicknessDialog& dialog, int grade,
                          const calc::SteelThicknessRule& rule) {
    const int count = int(rule.ranges.size());
    for (int i = 0; i < count; ++i) {
        const calc::ThicknessRange& r = rule.ranges[std::size_t(i)];
        const bool holds = rule.inRange(i, ds.rolledThickness);
        // A grade of one range (C345K) has nothing to confirm.
        const bool checked = count > 1 && dialog.rangeChecked(grade, i);
        if (checked && !holds) {
            if (i == 0)
                informWrongRange(parent, 1, r.to, ds.rolledThickness);
            else if (i == count - 1)
                informWrongRange(parent, 2, r.from, ds.rolledThickness);
            else
                informWrongRange(parent, 3, r.from, ds.rolledThickness);
            return false;
        }
        if (holds)
            ds.ry = r.Ry;
    }
    return true;
}

} // namespace

void RyByThicknessStep::confirmSp16Row() {
    core::DesignState& ds = state_;
    QWidget* parent = context_.parentWindow();
    const QString steel = ds.steelName;
    if (steel.isEmpty()) {
        // A typed-in Ry: nothing to confirm, as under the other codes.
        dialog_.prepare(catalogue::thicknessLineText(ds.rolledThickness), steel);
        common::Modal::exec(dialog_);
        return;
    }
    const std::optional<calc::Sp16Table> table = calc::sp16TableOfSection(ds.sectionType);
    const std::vector<calc::Sp16SteelRow> rows =
        table ? calc::sp16GradeRows(steel, *table) : std::vector<calc::Sp16SteelRow>();
    if (rows.empty()) {
        // No row of the grade in the family's table (C235 for an angle): no
        // thickness of this section fits the grade.
        common::Modal::inform(parent, catalogue::steelWithoutRowsText(steel, ds.sectionType));
        context_.sectionTypes(); // another section, or another steel
        return;
    }
    QStringList captions;
    for (const calc::Sp16SteelRow& row : rows)
        captions << catalogue::sp16RangeCaption(row);
    dialog_.prepareRows(catalogue::thicknessLineText(ds.rolledThickness),
                        catalogue::sp16GradeTabCaption(steel, *table), captions);
    const int count = int(rows.size());
    for (;;) {
        if (common::Modal::exec(dialog_) != QDialog::Accepted)
            return;
        QString outside;
        if (rows.front().below(ds.rolledThickness))
            outside =
                catalogue::thicknessBelowMinText(ds.rolledThickness, rows.front().tFrom, steel);
        else if (rows.back().above(ds.rolledThickness))
            outside = catalogue::thicknessAboveMaxText(ds.rolledThickness, rows.back().tTo, steel);
        const int holding = calc::sp16RowOf(rows, ds.rolledThickness);
        if (outside.isEmpty() && holding < 0)
            outside =
                catalogue::thicknessOutOfGradeText(steel); // between two rows (C255, В.3: 3.9 … 4)
        if (!outside.isEmpty()) {
            common::Modal::inform(parent, outside);
            context_.sectionTypes();
            return;
        }
        // A grade of one row (C345K) has nothing to confirm.
        const int checked = count > 1 ? dialog_.checkedRow() : holding;
        if (checked == holding) {
            ds.ry = rows[std::size_t(holding)].Ry;
            return;
        }
        if (checked == 0)
            informWrongRange(parent, 1, rows.front().tTo, ds.rolledThickness);
        else if (checked == count - 1)
            informWrongRange(parent, 2, rows.back().tFrom, ds.rolledThickness);
        else
            informWrongRange(parent, 3, rows[std::size_t(std::max(checked, 0))].tFrom,
                             ds.rolledThickness);
    }
}

void RyByThicknessStep::confirmRange() {
    const core::DesignState& ds = state_;
    if (ds.designCode == calc::CodeSp16) {
        confirmSp16Row();
        return;
    }
    QWidget* parent = context_.parentWindow();
    dialog_.prepare(catalogue::thicknessLineText(ds.rolledThickness), ds.steelName);
    const int grade = gradeTab(ds.steelName);
    bool outOfRange = false;
    for (;;) {
        outOfRange = false;
        if (common::Modal::exec(dialog_) != QDialog::Accepted)
            break;
        if (grade < 0)
            break; // no tab: nothing to confirm, Ry stays
        const calc::SteelThicknessRule& rule = calc::steelThicknessRules()[std::size_t(grade)];
        outOfRange = outsideGradeBounds(parent, ds.steelName, ds.rolledThickness,
                                        rule.minThickness(), rule.maxThickness());
        if (outOfRange)
            break;
        if (acceptConfirmedRange(state_, parent, dialog_, grade, rule))
            break;
    }
    if (outOfRange)
        context_.sectionTypes(); // another section, or another steel
}

void RyByThicknessStep::run() {
    core::DesignState& ds = state_;
    // The modes as the step begins (a thickness outside the grade leads back
    // to the section type step before the automatic rule is looked at).
    const bool stepByStep = context_.stepByStepMode();
    const bool automatic = context_.automaticMode();
    if (stepByStep)
        confirmRange();
    outsideGrade_ = automatic && !catalogue::applyAutomaticThicknessRule(ds);
    if (outsideGrade_)
        common::Modal::inform(
            context_.parentWindow(),
            catalogue::steelWithoutRows(ds.designCode, ds.sectionType, ds.steelName)
                ? catalogue::steelWithoutRowsText(ds.steelName, ds.sectionType)
                : catalogue::thicknessOutOfGradeText(ds.steelName));
}

} // namespace selection
