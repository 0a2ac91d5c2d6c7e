#include "SelectionSteps.h"

#include "calc/Phi.h"
#include "calc/RodCalc.h"
#include "calc/SteelSp16.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/RowEvaluation.h"
#include "catalogue/RyByThicknessDialog.h"
#include "catalogue/SteelThickness.h"
#include "common/Modal.h"
#include "common/StepContext.h"
#include "common/TextToReal.h"
#include "core/DesignState.h"
#include "selection/GussetDialog.h"
#include "selection/SelectionLogic.h"

// Catalogue tabs by page index.
namespace {
constexpr int kEqualAnglesTab = 0;
constexpr int kUnequalAnglesTab = 1;
constexpr int kTeesTab = 2;
constexpr int kPipesTab = 3;
constexpr int kSquareTab = 4;
constexpr int kRectTab = 5;
} // namespace

SelectionSteps::SelectionSteps(StepContext& context, SectionTypeChooser& chooser,
                               CatalogueWindow& catalogue, GussetDialog& gusset,
                               RyByThicknessDialog& ryByThickness)
    : context_(context), chooser_(chooser), catalogue_(catalogue), gusset_(gusset),
      ryByThickness_(ryByThickness) {
    // What the catalogue window needs of the workflow for its automatic verdicts.
    catalogue_.isAutoMode = [this] { return context_.automaticMode(); };
    catalogue_.isTension = [this] { return context_.memberInTension(); };
    catalogue_.refineRy = [this] { refineRyByThickness(); };
    QObject::connect(&chooser_, &SectionTypeChooser::chosen, &chooser_,
                     [this](SectionTypeChooser::Choice choice) { choose(choice); });
}

// ---- The section type and the selection loop ----------------------------------

void SelectionSteps::onSectionType() {
    designState().SortVariant = SortDefault;
    catalogue_.syncWithDesignState(); // abridged lists
    context_.setCommandHint(StepCommand::Pipes, catalogue_.tabCaption(kPipesTab));
    sectionTypeStep();
}

void SelectionSteps::sectionTypeStep() {
    if (Modal::exec(chooser_) == QDialog::Accepted)
        selectionLoop();
}

void SelectionSteps::writeRequiredAreaTexts() {
    const double atr = designState().Atr;
    // Latin "A" here, as the selection loop has always written it.
    const QString angle = requiredAreaText(QStringLiteral("Aтр. уголка = "), atr / 2);
    const QString whole = requiredAreaText(QStringLiteral("Aтр = "), atr);
    for (int page : {kEqualAnglesTab, kUnequalAnglesTab})
        catalogue_.setRequiredArea(page, angle);
    for (int page : {kTeesTab, kSquareTab, kRectTab, kPipesTab})
        catalogue_.setRequiredArea(page, whole);
}

void SelectionSteps::selectionLoop() {
    DesignState& ds = designState();
    context_.allowSavingResults();
    if (ds.SechType == SechEqualAnglesT || ds.SechType == SechUnequalAnglesShortLegs ||
        ds.SechType == SechUnequalAnglesLongLegs)
        if (!gussetStep())
            return;
    if (context_.automaticMode())
        context_.setCommandEnabled(StepCommand::Gusset, false);
    for (;;) {
        computeRequiredArea(context_.memberInTension());
        writeRequiredAreaTexts();
        Modal::exec(catalogue_);
        if (!ds.SortOk)
            return;
        if (askSelectAgain() != AfterCheck::SelectAgain)
            break;
    }
    if (context_.automaticMode() && ds.TstOut) {
        context_.setCommandEnabled(StepCommand::Results, false);
        return;
    }
    context_.setCommandEnabled(StepCommand::Results, true);
    context_.showResults();
}

SelectionSteps::AfterCheck SelectionSteps::askSelectAgain() {
    DesignState& ds = designState();
    if (!ds.SortOk)
        return AfterCheck::KeepSection;
    refineRyByThickness();
    if (context_.automaticMode() && ds.TstOut) {
        context_.setCommandEnabled(StepCommand::Results, false);
        return AfterCheck::KeepSection;
    }
    context_.setCommandEnabled(StepCommand::Results, true);
    const QString question = checkTakenSection(context_.memberInTension());
    AfterCheck result = AfterCheck::KeepSection;
    if (!question.isEmpty() && Modal::ask(context_.parentWindow(), question))
        result = AfterCheck::SelectAgain;
    context_.setCommandEnabled(StepCommand::Results, true);
    return result;
}

// ---- Ry by the rolled thickness ---------------------------------------------------

namespace {

// Compares the thickness with the grade's bounds and says so when outside;
// returns OutOfRange.
bool thicknessOutsideGrade(QWidget* parent, double thickness, double min, double max) {
    const QString steel = designState().SteelName;
    if (thickness < min) {
        Modal::inform(parent, thicknessBelowMinText(thickness, min, steel));
        return true;
    }
    if (thickness > max) {
        Modal::inform(parent, thicknessAboveMaxText(thickness, max, steel));
        return true;
    }
    return false;
}

// The wrong-range message of kind 1, 2 or 3.
void informWrongRange(QWidget* parent, int kind, double bound, double thickness) {
    Modal::inform(parent, wrongRangeText(kind, bound, thickness));
}

// Index of a grade among the tabs of the dialog, or -1.
int gradeTab(const QString& steel) {
    const auto& rules = steelThicknessRules();
    for (int g = 0; g < kSteelGradesWithTab; ++g)
        if (rules[std::size_t(g)].steel == steel)
            return g;
    return -1;
}

// One pass over the ranges of the confirmed grade: a range that holds Tst sets
// Ry; a checked range that does not hold it is rejected with its message.
// Returns false when the user must choose again.
bool acceptConfirmedRange(QWidget* parent, const RyByThicknessDialog& dialog, int grade,
                          const SteelThicknessRule& rule) {
    DesignState& ds = designState();
    const int count = int(rule.ranges.size());
    for (int i = 0; i < count; ++i) {
        const ThicknessRange& r = rule.ranges[std::size_t(i)];
        const bool holds = rule.inRange(i, ds.Tst);
        // A grade of one range (C345K) has nothing to confirm.
        const bool checked = count > 1 && dialog.rangeChecked(grade, i);
        if (checked && !holds) {
            if (i == 0)
                informWrongRange(parent, 1, r.to, ds.Tst);
            else if (i == count - 1)
                informWrongRange(parent, 2, r.from, ds.Tst);
            else
                informWrongRange(parent, 3, r.from, ds.Tst);
            return false;
        }
        if (holds)
            ds.Ry = r.Ry;
    }
    return true;
}

} // namespace

void SelectionSteps::confirmSp16RowByThickness() {
    DesignState& ds = designState();
    QWidget* parent = context_.parentWindow();
    const QString steel = ds.SteelName;
    if (steel.isEmpty()) {
        // A typed-in Ry: nothing to confirm, as under the other codes.
        ryByThickness_.prepare(thicknessLineText(ds.Tst), steel);
        Modal::exec(ryByThickness_);
        return;
    }
    const std::optional<Sp16Table> table = sp16TableOfSection(ds.SechType);
    const std::vector<Sp16SteelRow> rows =
        table ? sp16GradeRows(steel, *table) : std::vector<Sp16SteelRow>();
    if (rows.empty()) {
        // No row of the grade in the family's table (C235 for an angle): no
        // thickness of this section fits the grade.
        Modal::inform(parent, thicknessOutOfGradeText(steel));
        context_.sectionTypes(); // another section, or another steel
        return;
    }
    QStringList captions;
    for (const Sp16SteelRow& row : rows)
        captions << sp16RangeCaption(row);
    ryByThickness_.prepareRows(thicknessLineText(ds.Tst), sp16GradeTabCaption(steel, *table),
                               captions);
    const int count = int(rows.size());
    for (;;) {
        if (Modal::exec(ryByThickness_) != QDialog::Accepted)
            return;
        QString outside;
        if (rows.front().below(ds.Tst))
            outside = thicknessBelowMinText(ds.Tst, rows.front().tFrom, steel);
        else if (rows.back().above(ds.Tst))
            outside = thicknessAboveMaxText(ds.Tst, rows.back().tTo, steel);
        const int holding = sp16RowOf(rows, ds.Tst);
        if (outside.isEmpty() && holding < 0)
            outside = thicknessOutOfGradeText(steel); // between two rows (C255, В.3: 3.9 … 4)
        if (!outside.isEmpty()) {
            Modal::inform(parent, outside);
            context_.sectionTypes();
            return;
        }
        // A grade of one row (C345K) has nothing to confirm.
        const int checked = count > 1 ? ryByThickness_.checkedRow() : holding;
        if (checked == holding) {
            ds.Ry = rows[std::size_t(holding)].Ry;
            return;
        }
        if (checked == 0)
            informWrongRange(parent, 1, rows.front().tTo, ds.Tst);
        else if (checked == count - 1)
            informWrongRange(parent, 2, rows.back().tFrom, ds.Tst);
        else
            informWrongRange(parent, 3, rows[std::size_t(std::max(checked, 0))].tFrom, ds.Tst);
    }
}

void SelectionSteps::confirmRangeByThickness() {
    const DesignState& ds = designState();
    if (ds.NormIndex == calc::CodeSp16) {
        confirmSp16RowByThickness();
        return;
    }
    QWidget* parent = context_.parentWindow();
    ryByThickness_.prepare(thicknessLineText(ds.Tst), ds.SteelName);
    const int grade = gradeTab(ds.SteelName);
    bool outOfRange = false;
    for (;;) {
        outOfRange = false;
        if (Modal::exec(ryByThickness_) != QDialog::Accepted)
            break;
        if (grade < 0)
            break; // no tab: nothing to confirm, Ry stays
        const SteelThicknessRule& rule = steelThicknessRules()[std::size_t(grade)];
        outOfRange =
            thicknessOutsideGrade(parent, ds.Tst, rule.minThickness(), rule.maxThickness());
        if (outOfRange)
            break;
        if (acceptConfirmedRange(parent, ryByThickness_, grade, rule))
            break;
    }
    if (outOfRange)
        context_.sectionTypes(); // another section, or another steel
}

void SelectionSteps::refineRyByThickness() {
    DesignState& ds = designState();
    // The modes as the step begins (a thickness outside the grade leads back
    // to the section type step before the automatic rule is looked at).
    const bool stepByStep = context_.stepByStepMode();
    const bool automatic = context_.automaticMode();
    if (stepByStep)
        confirmRangeByThickness();
    ds.TstOut = false;
    if (automatic && !applyAutomaticThicknessRule())
        Modal::inform(context_.parentWindow(), thicknessOutOfGradeText(ds.SteelName));
}

// ---- The gusset step --------------------------------------------------------------

bool SelectionSteps::gussetStep() {
    DesignState& ds = designState();
    const LatticeForce lattice = context_.latticeForce();
    const std::optional<double> force = gussetForce(lattice.given, lattice.text, ds.Nforce);
    if (!force) {
        // The input mask guarantees a number; a text that still does not
        // convert ends the command like any other typed number. No gusset is
        // chosen then, so the pair-radius columns empty and no radius of an
        // earlier gusset can be taken through a catalogue button either.
        Modal::error(nullptr, ConversionError(DelProbel(lattice.text)).message());
        ds.Tfas = 0;
        catalogue_.syncWithDesignState();
        return false;
    }
    const double F = *force;

    if (context_.stepByStepMode()) {
        gusset_.prepare(gussetCaption(lattice.given, lattice.text, ds.Nforce));
        const double required = Fas_Tolsh(F);
        for (;;) {
            Modal::exec(gusset_);
            ds.Tfas = gusset_.selectedThickness();
            if (ds.Tfas == required)
                break;
            Modal::inform(&gusset_, QStringLiteral("Толщина фасонки выбрана неправильно!"));
        }
    } else if (context_.automaticMode()) {
        ds.Tfas = Fas_Tolsh(F);
    }

    // The pair-radius columns of the angle grids follow Tfas.
    catalogue_.syncWithDesignState();
    return true;
}

void SelectionSteps::onGussetChosen() {
    gussetStep();
}

// ---- The six catalogue buttons ----------------------------------------------------

// One catalogue tab, opened directly by its tool button.
void SelectionSteps::selectOnTab(int pageIndex, const QString& prefix, bool angleArea) {
    DesignState& ds = designState();
    for (;;) {
        catalogue_.showOnlyTab(pageIndex);
        computeRequiredArea(context_.memberInTension());
        catalogue_.setRequiredArea(pageIndex,
                                   requiredAreaText(prefix, angleArea ? ds.Atr / 2 : ds.Atr));
        Modal::exec(catalogue_);
        catalogue_.setRequiredArea(pageIndex, QString());
        if (!ds.SortOk)
            return;
        if (askSelectAgain() != AfterCheck::SelectAgain)
            break;
    }
    // A section outside the steel's thicknesses has no valid Ry: the
    // automatic selection ends here, as it does in the selection loop.
    if (context_.automaticMode() && ds.TstOut)
        return;
    context_.showResults();
}

// Cyrillic "А" in the texts of the catalogue buttons.
void SelectionSteps::onEqualAnglesChosen() {
    selectOnTab(kEqualAnglesTab, QStringLiteral("Атр. уголка = "), true);
}

void SelectionSteps::onUnequalAnglesChosen() {
    selectOnTab(kUnequalAnglesTab, QStringLiteral("Атр. уголка = "), true);
}

void SelectionSteps::onTeesChosen() {
    selectOnTab(kTeesTab, QStringLiteral("Атр = "), false);
}

void SelectionSteps::onSquareHollowChosen() {
    selectOnTab(kSquareTab, QStringLiteral("Атр = "), false);
}

void SelectionSteps::onRectHollowChosen() {
    selectOnTab(kRectTab, QStringLiteral("Атр = "), false);
}

void SelectionSteps::onPipesChosen() {
    selectOnTab(kPipesTab, QStringLiteral("Атр = "), false);
}

// ---- Catalogue variants of the drop-down --------------------------------------------

void SelectionSteps::onFullEqualAnglesVariant() {
    designState().SortVariant = SortEqualAngles8509; // the full list
    loadEqualAnglesT();
    selectionLoop();
}

void SelectionSteps::pipeVariant(int variant) {
    DesignState& ds = designState();
    ds.SortVariant = std::uint8_t(variant);
    ds.CurveType = 1;
    loadPipes(); // shows the pipe tab with the variant's grid and caption
    context_.setCommandHint(StepCommand::Pipes, catalogue_.tabCaption(kPipesTab));
    selectionLoop();
}

void SelectionSteps::onWeldedPipesShortVariant() {
    pipeVariant(SortPipesWeldedShort);
}

void SelectionSteps::onWeldedPipesFullVariant() {
    pipeVariant(SortPipesWeldedFull);
}

void SelectionSteps::onSeamlessPipesVariant() {
    pipeVariant(SortPipesSeamless);
}

void SelectionSteps::onBeamTeesVariant() {
    loadBeamTees();
    selectionLoop();
}

void SelectionSteps::onColumnTeesVariant() {
    loadColumnTees();
    selectionLoop();
}

void SelectionSteps::onWideTeesVariant() {
    loadWideTees();
    selectionLoop();
}

void SelectionSteps::onSquareHollowVariant() {
    loadSquareHollow();
    selectionLoop();
}

// ---- The catalogue loaders and the chooser's choices --------------------------------

void SelectionSteps::enableFamilyButton(Family family, bool gussetEnabled) {
    const std::pair<Family, StepCommand> buttons[] = {
        {Family::EqualAngles, StepCommand::EqualAngles},
        {Family::UnequalAngles, StepCommand::UnequalAngles},
        {Family::Tees, StepCommand::Tees},
        {Family::SquareHollow, StepCommand::SquareHollow},
        {Family::RectHollow, StepCommand::RectHollow},
        {Family::Pipes, StepCommand::Pipes},
    };
    for (const auto& [f, command] : buttons)
        context_.setCommandEnabled(command, f == family);
    context_.setCommandEnabled(StepCommand::Gusset, gussetEnabled);
}

void SelectionSteps::writeRequiredRadii(int pageIndex, const char* xPrefix, const char* yPrefix) {
    DesignState& ds = designState();
    const double lambda = context_.memberInTension() ? ds.LandaU : ds.Gibkost;
    // With the lengths the check takes (crossed angles: the larger for both).
    const calc::Lengths lengths = calc::slendernessLengths(ds.SechType, ds.Lx, ds.Ly);
    Radius_Tr(lengths.x, lengths.y, lambda, ds.ixTr, ds.iyTr);
    catalogue_.showRequiredRadii(pageIndex, requiredRadiusText(QString::fromUtf8(xPrefix), ds.ixTr),
                                 requiredRadiusText(QString::fromUtf8(yPrefix), ds.iyTr));
}

void SelectionSteps::loadTees(GridList list) {
    DesignState& ds = designState();
    ds.SechType = SechTee;
    ds.CurveType = 3;
    catalogue_.loadTees(list);
    enableFamilyButton(Family::Tees, false);
    catalogue_.showOnlyTab(kTeesTab);
    writeRequiredRadii(kTeesTab);
}

void SelectionSteps::loadBeamTees() {
    loadTees(GridList::TeesBeam);
}

void SelectionSteps::loadColumnTees() {
    loadTees(GridList::TeesColumn);
}

void SelectionSteps::loadWideTees() {
    loadTees(GridList::TeesWide);
}

void SelectionSteps::loadPipes() {
    DesignState& ds = designState();
    ds.SechType = SechPipe;
    ds.CurveType = 1;
    enableFamilyButton(Family::Pipes, false);
    catalogue_.showOnlyTab(kPipesTab);
    writeRequiredRadii(kPipesTab);
}

void SelectionSteps::loadSquareHollow() {
    DesignState& ds = designState();
    ds.SechType = SechSquareHollow;
    ds.CurveType = 1;
    enableFamilyButton(Family::SquareHollow, false);
    catalogue_.showOnlyTab(kSquareTab);
    writeRequiredRadii(kSquareTab);
}

void SelectionSteps::loadEqualAnglesT() {
    DesignState& ds = designState();
    ds.SechType = SechEqualAnglesT;
    ds.CurveType = 3;
    enableFamilyButton(Family::EqualAngles, true);
    catalogue_.showOnlyTab(kEqualAnglesTab);
    catalogue_.showArrangement(SechEqualAnglesT);
    writeRequiredRadii(kEqualAnglesTab);
}

void SelectionSteps::equalAnglesCrossed() {
    DesignState& ds = designState();
    ds.SechType = SechEqualAnglesCross;
    ds.CurveType = 2;
    // The gusset of the member's force sets the cross radii (column 7 of the
    // abridged list, the grid narrowed to 9 columns, when the tab is shown).
    ds.Tfas = Fas_Tolsh(ds.Nforce);
    enableFamilyButton(Family::EqualAngles, false);
    catalogue_.showArrangement(SechEqualAnglesCross);
    catalogue_.showOnlyTab(kEqualAnglesTab);
    writeRequiredRadii(kEqualAnglesTab, "ix0, тр = ", "iy0, тр = ");
}

void SelectionSteps::unequalAngles(int sechType) {
    DesignState& ds = designState();
    ds.SechType = std::uint16_t(sechType);
    ds.CurveType = 3;
    enableFamilyButton(Family::UnequalAngles, true);
    catalogue_.showArrangement(sechType);
    catalogue_.showOnlyTab(kUnequalAnglesTab);
    writeRequiredRadii(kUnequalAnglesTab);
}

void SelectionSteps::rectangular(int sechType) {
    DesignState& ds = designState();
    ds.SechType = std::uint16_t(sechType);
    ds.CurveType = 1;
    enableFamilyButton(Family::RectHollow, false);
    catalogue_.showArrangement(sechType);
    catalogue_.showOnlyTab(kRectTab);
    writeRequiredRadii(kRectTab);
}

void SelectionSteps::roundPipesAbridged() {
    designState().CurveType = 1;
    // The abridged list: the pipe tab then shows, evaluates and the report
    // describes it, whatever variant the main window's menu chose before.
    designState().SortVariant = SortDefault;
    loadPipes();
    context_.setCommandHint(StepCommand::Pipes, catalogue_.tabCaption(kPipesTab));
}

void SelectionSteps::choose(SectionTypeChooser::Choice choice) {
    using Choice = SectionTypeChooser::Choice;
    switch (choice) {
    case Choice::EqualAnglesT:
        loadEqualAnglesT();
        break;
    case Choice::EqualAnglesCross:
        equalAnglesCrossed();
        break;
    case Choice::UnequalShortLegs:
        unequalAngles(SechUnequalAnglesShortLegs);
        break;
    case Choice::UnequalLongLegs:
        unequalAngles(SechUnequalAnglesLongLegs);
        break;
    case Choice::TeesAll:
        loadTees(GridList::TeesAll);
        break;
    case Choice::SquareHollow:
        loadSquareHollow();
        break;
    case Choice::RectUpright:
        rectangular(SechRectHollowA);
        break;
    case Choice::RectTurned:
        rectangular(SechRectHollowB);
        break;
    case Choice::Pipes:
        roundPipesAbridged();
        break;
    case Choice::TeesBeam:
        loadBeamTees();
        break;
    case Choice::TeesColumn:
        loadColumnTees();
        break;
    case Choice::TeesWide:
        loadWideTees();
        break;
    }
}
