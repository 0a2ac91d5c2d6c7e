/*
 * Drives member selection between the main window's commands, the section type chooser, the gusset
 * dialog and the catalogue window, all sharing one DesignState. A chosen section type fixes
 * sectionType and curveType, enables only that family's catalogue command and writes the required
 * radii. The selection loop then computes the required area, shows the catalogue modally and, once
 * a row is taken, refines Ry by the rolled thickness and checks the section. It repeats while the
 * user agrees to select again. Hooks set in the constructor let the catalogue window ask for the
 * mode and trigger the Ry refinement itself.
 */
#include "SelectionSteps.h"

#include "calc/Phi.h"
#include "calc/RodCalc.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/RowEvaluation.h"
#include "common/Modal.h"
#include "common/StepContext.h"
#include "common/TextToReal.h"
#include "core/DesignState.h"
#include "selection/GussetDialog.h"
#include "selection/RyByThicknessStep.h"
#include "selection/SelectionLogic.h"

namespace selection {

// Catalogue tabs by page index.
namespace {
// Page indices of the catalogue window's tabs, used by every catalogue_ call in this file.
constexpr int kEqualAnglesTab = 0;
constexpr int kUnequalAnglesTab = 1;
constexpr int kTeesTab = 2;
constexpr int kPipesTab = 3;
constexpr int kSquareTab = 4;
constexpr int kRectTab = 5;
} // namespace

// ryStep_ is built on the same context and state, so the Ry it sets is the one that later area and
// stress computations read.
SelectionSteps::SelectionSteps(common::StepContext& context, core::DesignState& state,
                               SectionTypeChooser& chooser, catalogue::CatalogueWindow& catalogue,
                               GussetDialog& gusset, catalogue::RyByThicknessDialog& ryByThickness)
    : context_(context), state_(state), chooser_(chooser), catalogue_(catalogue), gusset_(gusset),
      ryStep_(context, state, ryByThickness) {
    // What the catalogue window needs of the workflow for its automatic verdicts.
    catalogue_.isAutoMode = [this] { return context_.automaticMode(); };
    // These hooks capture `this`, so they stay valid only while this object outlives the catalogue
    // window's use of them.
    catalogue_.isTension = [this] { return context_.memberInTension(); };
    catalogue_.refineRy = [this] { refineRyByThickness(); };
    // The chooser itself is the connection's context, so choose runs synchronously inside
    // chooser_'s exec, before it returns Accepted to sectionTypeStep.
    QObject::connect(&chooser_, &SectionTypeChooser::chosen, &chooser_,
                     [this](SectionTypeChooser::Choice choice) { choose(choice); });
}

// ---- The section type and the selection loop ----------------------------------

void SelectionSteps::onSectionType() {
    // Resets to the default (abridged) variant before syncing, and restores the pipe command's
    // hint to that tab's caption, undoing any variant picked earlier from the menu.
    state_.catalogueVariant = core::SortDefault;
    catalogue_.syncWithDesignState(); // abridged lists
    context_.setCommandHint(common::StepCommand::Pipes, catalogue_.tabCaption(kPipesTab));
    sectionTypeStep();
}

void SelectionSteps::sectionTypeStep() {
    // A cancelled chooser skips the loop and leaves the state from the previous selection.
    if (common::Modal::exec(chooser_) == QDialog::Accepted)
        selectionLoop();
}

// Angle pages show half of Atr, since the member is a pair of angles; for Atr = 6.9 they read
// "Aтр. уголка = 3.45 см^2". All six pages are written, whichever tab is shown.
void SelectionSteps::writeRequiredAreaTexts() {
    const double atr = state_.requiredArea;
    // Latin "A" here, as the selection loop has always written it.
    const QString angle = requiredAreaText(QStringLiteral("Aтр. уголка = "), atr / 2);
    const QString whole = requiredAreaText(QStringLiteral("Aтр = "), atr);
    for (int page : {kEqualAnglesTab, kUnequalAnglesTab})
        catalogue_.setRequiredArea(page, angle);
    for (int page : {kTeesTab, kSquareTab, kRectTab, kPipesTab})
        catalogue_.setRequiredArea(page, whole);
}

void SelectionSteps::selectionLoop() {
    core::DesignState& ds = state_;
    context_.allowSavingResults();
    // Only the T and unequal-angle arrangements ask for a gusset here. Crossed angles already set
    // theirs from the member's force when chosen, and a gusset force that does not convert ends
    // the loop before any area is computed.
    if (ds.sectionType == core::SectionType::EqualAnglesT ||
        ds.sectionType == core::SectionType::UnequalAnglesShortLegs ||
        ds.sectionType == core::SectionType::UnequalAnglesLongLegs)
        if (!gussetStep())
            return;
    // Once automatic mode has its gusset, the gusset command is switched off.
    if (context_.automaticMode())
        context_.setCommandEnabled(common::StepCommand::Gusset, false);
    for (;;) {
        // Recomputed on each pass because the previous pass may have changed Ry, and under
        // compression phi feeds into the next estimate.
        computeRequiredArea(ds, context_.memberInTension());
        writeRequiredAreaTexts();
        common::Modal::exec(catalogue_);
        // A catalogue closed without taking a row ends the loop, and results are not shown.
        if (!ds.sectionTaken)
            return;
        if (askSelectAgain() != AfterCheck::SelectAgain)
            break;
    }
    // thicknessOutsideGrade reflects the last Ry refinement, that of the row kept on the final
    // pass.
    if (context_.automaticMode() && ryStep_.thicknessOutsideGrade()) {
        context_.setCommandEnabled(common::StepCommand::Results, false);
        return;
    }
    context_.setCommandEnabled(common::StepCommand::Results, true);
    context_.showResults();
}

// Ry is refined before the stress check, so the check uses the Ry of the taken row's thickness. In
// automatic mode, a thickness outside the grade keeps the section unchecked and disables Results.
// Otherwise the user is asked only when the check returns a question, and answering yes means
// select again.
SelectionSteps::AfterCheck SelectionSteps::askSelectAgain() {
    core::DesignState& ds = state_;
    if (!ds.sectionTaken)
        return AfterCheck::KeepSection;
    refineRyByThickness();
    if (context_.automaticMode() && ryStep_.thicknessOutsideGrade()) {
        context_.setCommandEnabled(common::StepCommand::Results, false);
        return AfterCheck::KeepSection;
    }
    context_.setCommandEnabled(common::StepCommand::Results, true);
    const QString question = checkTakenSection(ds, context_.memberInTension());
    AfterCheck result = AfterCheck::KeepSection;
    if (!question.isEmpty() && common::Modal::ask(context_.parentWindow(), question))
        result = AfterCheck::SelectAgain;
    context_.setCommandEnabled(common::StepCommand::Results, true);
    return result;
}

// ---- Ry by the rolled thickness ---------------------------------------------------

void SelectionSteps::refineRyByThickness() {
    ryStep_.run();
}

// ---- The gusset step --------------------------------------------------------------

bool SelectionSteps::gussetStep() {
    core::DesignState& ds = state_;
    // The lattice force, when given, sizes the gusset; otherwise the member's force does. The
    // caption still names whichever one applies.
    const common::LatticeForce lattice = context_.latticeForce();
    const std::optional<double> force = gussetForce(lattice.given, lattice.text, ds.forceKn);
    if (!force) {
        // The input mask guarantees a number; a text that still does not
        // convert ends the command like any other typed number. No gusset is
        // chosen then, so the pair-radius columns empty and no radius of an
        // earlier gusset can be taken through a catalogue button either.
        common::Modal::error(nullptr,
                             common::ConversionError(calc::DelProbel(lattice.text)).message());
        // A zero thickness empties the pair-radius columns once the catalogue is synced, so no
        // radius of an earlier gusset stays on view.
        ds.gussetThickness = 0;
        catalogue_.syncWithDesignState();
        return false;
    }
    const double F = *force;

    // The dialog reopens until the picked thickness equals Fas_Tolsh(F) exactly. The result of
    // exec is not consulted; only a match ends the loop.
    if (context_.stepByStepMode()) {
        gusset_.prepare(gussetCaption(lattice.given, lattice.text, ds.forceKn));
        const double required = calc::Fas_Tolsh(F);
        for (;;) {
            common::Modal::exec(gusset_);
            ds.gussetThickness = gusset_.selectedThickness();
            if (ds.gussetThickness == required)
                break;
            common::Modal::inform(&gusset_, QStringLiteral("Толщина фасонки выбрана неправильно!"));
        }
    } else if (context_.automaticMode()) {
        // In neither mode the stored gusset thickness stays as it was.
        ds.gussetThickness = calc::Fas_Tolsh(F);
    }

    // The pair-radius columns of the angle grids follow gussetThickness.
    catalogue_.syncWithDesignState();
    return true;
}

void SelectionSteps::onGussetChosen() {
    gussetStep();
}

// ---- The six catalogue buttons ----------------------------------------------------

// One catalogue tab, opened directly by its tool button.
void SelectionSteps::selectOnTab(int pageIndex, const QString& prefix, bool angleArea) {
    core::DesignState& ds = state_;
    for (;;) {
        catalogue_.showOnlyTab(pageIndex);
        computeRequiredArea(ds, context_.memberInTension());
        catalogue_.setRequiredArea(
            pageIndex, requiredAreaText(prefix, angleArea ? ds.requiredArea / 2 : ds.requiredArea));
        common::Modal::exec(catalogue_);
        catalogue_.setRequiredArea(pageIndex, QString());
        if (!ds.sectionTaken)
            return;
        if (askSelectAgain() != AfterCheck::SelectAgain)
            break;
    }
    // A section outside the steel's thicknesses has no valid Ry: the
    // automatic selection ends here, as it does in the selection loop.
    if (context_.automaticMode() && ryStep_.thicknessOutsideGrade())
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
    // The full equal-angle list is set before loading, and selectionLoop then runs the gusset step
    // as usual for the T arrangement.
    state_.catalogueVariant = core::SortEqualAngles8509; // the full list
    loadEqualAnglesT();
    selectionLoop();
}

// The variant is stored as a byte in the state. loadPipes reads it to pick the grid, and then the
// pipe command's hint is updated to that variant's caption.
void SelectionSteps::pipeVariant(int variant) {
    core::DesignState& ds = state_;
    ds.catalogueVariant = std::uint8_t(variant);
    ds.curveType = 1;
    loadPipes(); // shows the pipe tab with the variant's grid and caption
    context_.setCommandHint(common::StepCommand::Pipes, catalogue_.tabCaption(kPipesTab));
    selectionLoop();
}

void SelectionSteps::onWeldedPipesShortVariant() {
    pipeVariant(core::SortPipesWeldedShort);
}

void SelectionSteps::onWeldedPipesFullVariant() {
    pipeVariant(core::SortPipesWeldedFull);
}

void SelectionSteps::onSeamlessPipesVariant() {
    pipeVariant(core::SortPipesSeamless);
}

// The menu's tee variants go straight to a loader and the loop, without opening the chooser.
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
    const std::pair<Family, common::StepCommand> buttons[] = {
        {Family::EqualAngles, common::StepCommand::EqualAngles},
        {Family::UnequalAngles, common::StepCommand::UnequalAngles},
        {Family::Tees, common::StepCommand::Tees},
        {Family::SquareHollow, common::StepCommand::SquareHollow},
        {Family::RectHollow, common::StepCommand::RectHollow},
        {Family::Pipes, common::StepCommand::Pipes},
    };
    for (const auto& [f, command] : buttons)
        context_.setCommandEnabled(command, f == family);
    context_.setCommandEnabled(common::StepCommand::Gusset, gussetEnabled);
}

// Tension takes the limit slenderness and compression the assumed one. The required radii are
// stored in the state before both texts go to the given tab.
void SelectionSteps::writeRequiredRadii(int pageIndex, const char* xPrefix, const char* yPrefix) {
    core::DesignState& ds = state_;
    const double lambda = context_.memberInTension() ? ds.lambdaLimit : ds.assumedSlenderness;
    // With the lengths the check takes (crossed angles: the larger for both).
    const calc::Lengths lengths =
        calc::slendernessLengths(ds.sectionType, ds.effectiveLengthX, ds.effectiveLengthY);
    const calc::Radii required = calc::Radius_Tr(lengths.x, lengths.y, lambda);
    ds.requiredIx = required.x;
    ds.requiredIy = required.y;
    catalogue_.showRequiredRadii(
        pageIndex, catalogue::requiredRadiusText(QString::fromUtf8(xPrefix), ds.requiredIx),
        catalogue::requiredRadiusText(QString::fromUtf8(yPrefix), ds.requiredIy));
}

// Sets the type and curve 3 before loading the grid. Enabling the family, showing the tab and
// writing the radii then follow on that state.
void SelectionSteps::loadTees(catalogue::GridList list) {
    core::DesignState& ds = state_;
    ds.sectionType = core::SectionType::Tee;
    ds.curveType = 3;
    catalogue_.loadTees(list);
    enableFamilyButton(Family::Tees, false);
    catalogue_.showOnlyTab(kTeesTab);
    writeRequiredRadii(kTeesTab);
}

void SelectionSteps::loadBeamTees() {
    loadTees(catalogue::GridList::TeesBeam);
}

void SelectionSteps::loadColumnTees() {
    loadTees(catalogue::GridList::TeesColumn);
}

void SelectionSteps::loadWideTees() {
    loadTees(catalogue::GridList::TeesWide);
}

void SelectionSteps::loadPipes() {
    core::DesignState& ds = state_;
    ds.sectionType = core::SectionType::Pipe;
    ds.curveType = 1;
    enableFamilyButton(Family::Pipes, false);
    catalogue_.showOnlyTab(kPipesTab);
    writeRequiredRadii(kPipesTab);
}

void SelectionSteps::loadSquareHollow() {
    core::DesignState& ds = state_;
    ds.sectionType = core::SectionType::SquareHollow;
    ds.curveType = 1;
    enableFamilyButton(Family::SquareHollow, false);
    catalogue_.showOnlyTab(kSquareTab);
    writeRequiredRadii(kSquareTab);
}

void SelectionSteps::loadEqualAnglesT() {
    core::DesignState& ds = state_;
    ds.sectionType = core::SectionType::EqualAnglesT;
    ds.curveType = 3;
    enableFamilyButton(Family::EqualAngles, true);
    catalogue_.showOnlyTab(kEqualAnglesTab);
    catalogue_.showArrangement(core::SectionType::EqualAnglesT);
    writeRequiredRadii(kEqualAnglesTab);
}

void SelectionSteps::equalAnglesCrossed() {
    core::DesignState& ds = state_;
    ds.sectionType = core::SectionType::EqualAnglesCross;
    // Curve 2 for crossed angles. The gusset is sized from the member's force, never the lattice
    // force, and the gusset command is left off.
    ds.curveType = 2;
    // The gusset of the member's force sets the cross radii (column 7 of the
    // abridged list, the grid narrowed to 9 columns, when the tab is shown).
    ds.gussetThickness = calc::Fas_Tolsh(ds.forceKn);
    enableFamilyButton(Family::EqualAngles, false);
    catalogue_.showArrangement(core::SectionType::EqualAnglesCross);
    catalogue_.showOnlyTab(kEqualAnglesTab);
    writeRequiredRadii(kEqualAnglesTab, "ix0, тр = ", "iy0, тр = ");
}

void SelectionSteps::unequalAngles(core::SectionType sectionType) {
    core::DesignState& ds = state_;
    ds.sectionType = sectionType;
    ds.curveType = 3;
    enableFamilyButton(Family::UnequalAngles, true);
    catalogue_.showArrangement(sectionType);
    catalogue_.showOnlyTab(kUnequalAnglesTab);
    writeRequiredRadii(kUnequalAnglesTab);
}

void SelectionSteps::rectangular(core::SectionType sectionType) {
    core::DesignState& ds = state_;
    ds.sectionType = sectionType;
    ds.curveType = 1;
    enableFamilyButton(Family::RectHollow, false);
    catalogue_.showArrangement(sectionType);
    catalogue_.showOnlyTab(kRectTab);
    writeRequiredRadii(kRectTab);
}

// Forces the abridged pipe list even after a menu variant. The hint is written after loadPipes so
// that it shows the abridged tab's caption.
void SelectionSteps::roundPipesAbridged() {
    state_.curveType = 1;
    // The abridged list: the pipe tab then shows, evaluates and the report
    // describes it, whatever variant the main window's menu chose before.
    state_.catalogueVariant = core::SortDefault;
    loadPipes();
    context_.setCommandHint(common::StepCommand::Pipes, catalogue_.tabCaption(kPipesTab));
}

// Runs from the chooser's chosen signal, while the chooser is still open; each Choice has its own
// case. TeesAll loads the grid of all tees, and the three series load their own grids.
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
        unequalAngles(core::SectionType::UnequalAnglesShortLegs);
        break;
    case Choice::UnequalLongLegs:
        unequalAngles(core::SectionType::UnequalAnglesLongLegs);
        break;
    case Choice::TeesAll:
        loadTees(catalogue::GridList::TeesAll);
        break;
    case Choice::SquareHollow:
        loadSquareHollow();
        break;
    case Choice::RectUpright:
        rectangular(core::SectionType::RectHollowA);
        break;
    case Choice::RectTurned:
        rectangular(core::SectionType::RectHollowB);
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

} // namespace selection
