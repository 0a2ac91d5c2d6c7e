/*
 * Builds the main window, creates its dialogs as children and routes the workflow steps between
 * them. The constructor first builds the bars, menu, status bar and guide. FormCreate then writes
 * the help contents file and records system information. Last, createWindows creates the dialogs
 * and hands them to the selection, results and tool step objects, which call back through the
 * StepContext this window implements. A mode change runs configureStepByStep or configureAutomatic
 * to set up the additional-data dialog and the section menus, then resetStepBar to disable the
 * step commands again.
 */
#include "MainWindow.h"

#include "app/AdditionalDataDialog.h"
#include "app/DecimalCommaWarning.h"
#include "app/MainWindowNames.h"
#include "app/MemberInputDialog.h"
#include "app/PassportDialog.h"
#include "app/Startup.h"
#include "calc/SteelTable.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/RyByThicknessDialog.h"
#include "common/Modal.h"
#include "core/DesignState.h"
#include "report/ResultsSteps.h"
#include "report/ResultsWindow.h"
#include "selection/GussetDialog.h"
#include "selection/SectionTypeChooser.h"
#include "selection/SelectionSteps.h"
#include "tools/AboutWindow.h"
#include "tools/AboutWindowNames.h"
#include "tools/HelpEngine.h"
#include "tools/PhiCalculatorWindow.h"
#include "tools/SystemInfo.h"
#include "tools/SystemInfoWindow.h"
#include "tools/ToolCommands.h"

#include <QAction>
#include <QToolBar>

namespace app {

namespace names = MainWindowNames;

namespace {

// This dynamic property holds the enabled state that setCommandEnabled last gave an action.
// enabledByWorkflow reads this property rather than the action's current isEnabled.
const char* const workflowEnabledProperty = "workflowEnabled";

} // namespace

QString MainWindow::restartQuestion() {
    return QStringLiteral("Вы уверены, что хотите начать расчет сначала? Результаты расчета "
                          "при этом будут записаны в новый файл.");
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(mainWindowCaption());
    buildBars();
    buildMenu();
    buildStatusBar();
    buildGuide();
    resize(1180, 300);
    // FormCreate runs before createWindows, so the help contents file exists before any dialog is
    // created. When writing the file fails, FormCreate stops early, but createWindows still runs.
    FormCreate();
    createWindows();
}

MainWindow::~MainWindow() = default;

void MainWindow::createWindows() {
    // The dialogs are children of the main window, created in this order.
    decimalCommaWarning_ = new DecimalCommaWarning(this);
    memberInput_ = new MemberInputDialog(this);
    additionalData_ = new AdditionalDataDialog(this);
    sectionTypeChooser_ = new selection::SectionTypeChooser(this);
    // The catalogue and the results window work on the member's data that this window holds
    // (member_).
    catalogue_ = new catalogue::CatalogueWindow(member_.state, this);
    gusset_ = new selection::GussetDialog(this);
    resultsWindow_ = new report::ResultsWindow(member_, this);
    ryByThickness_ = new catalogue::RyByThicknessDialog(this);
    about_ = new tools::AboutWindow(this);
    passport_ = new PassportDialog(this);
    systemInfo_ = new tools::SystemInfoWindow(this);

    // selection_ and results_ keep references to the dialogs created above, so these must exist
    // before the step objects are built.
    common::StepContext& context = *this;
    selection_ = std::make_unique<selection::SelectionSteps>(
        context, member_.state, *sectionTypeChooser_, *catalogue_, *gusset_, *ryByThickness_);
    results_ = std::make_unique<report::ResultsSteps>(context, member_, *resultsWindow_);
    // The mode buttons of the member input configure the windows at once.
    connect(memberInput_, &MemberInputDialog::stepByStepChosen, this,
            &MainWindow::configureStepByStep);
    // Choosing a mode in the member input reconfigures the windows right away, without asking the
    // restart question.
    connect(memberInput_, &MemberInputDialog::automaticChosen, this,
            &MainWindow::configureAutomatic);

    // F1 of every window opens its topic in the help viewer.
    tools::HelpEngine::installAsHelpKeyOpener();

    // The φ calculator, created last, runs the decimal-separator check.
    phiCalculator_ = new tools::PhiCalculatorWindow(
        this, [this] { return checkDecimalSeparator(this, decimalCommaWarning_); });
    // startRefused_ holds the outcome of the separator check that ran while the φ calculator was
    // created. ToolCommands and the step commands are set up only after that.
    startRefused_ = phiCalculator_->creationRefused();
    tools_ = std::make_unique<tools::ToolCommands>(context, *phiCalculator_, *about_, *systemInfo_);
    connectStepCommands();
}

void MainWindow::FormCreate() {
    // The help itself is compiled into the program (tools/HelpEngine); the
    // contents file is written beside it for the user, once.
    const common::WriteResult written = writeHelpContentsFileIfMissing();
    // When the write fails, the error is shown and recordSystemInformation is skipped.
    if (!written.ok()) {
        common::Modal::error(this, written.error);
        return;
    }
    tools::recordSystemInformation();
}

// ---- Commands and their states ----------------------------------------------

void MainWindow::setCommandEnabled(QAction* command, bool enabled) {
    // The property is written before setEnabled, so the two never disagree after this call.
    command->setProperty(workflowEnabledProperty, enabled);
    command->setEnabled(enabled);
}

bool MainWindow::enabledByWorkflow(const QAction* command) const {
    return command->property(workflowEnabledProperty).toBool();
}

QAction* MainWindow::command(common::StepCommand command) const {
    switch (command) {
    case common::StepCommand::Gusset:
        return gussetAction_;
    case common::StepCommand::Results:
        return resultsAction_;
    case common::StepCommand::EqualAngles:
        return equalAnglesAction_;
    case common::StepCommand::UnequalAngles:
        return unequalAnglesAction_;
    case common::StepCommand::Tees:
        return teesAction_;
    case common::StepCommand::SquareHollow:
        return squareHollowAction_;
    case common::StepCommand::RectHollow:
        return rectHollowAction_;
    case common::StepCommand::Pipes:
        return pipesAction_;
    }
    // Reached only for a value that none of the cases names; such a value falls back to the
    // results command.
    return resultsAction_;
}

bool MainWindow::isAutomatic() const {
    return automaticAction_->isChecked();
}

bool MainWindow::isStepByStep() const {
    return stepByStepAction_->isChecked();
}

bool MainWindow::stepBarShown() const {
    // isHidden reports the bar's own flag, even while the main window itself is not yet shown,
    // whereas isVisible would then be false.
    return !stepBar_->isHidden();
}

void MainWindow::setModeBar(bool shown) {
    stepBar_->setVisible(shown);
}

// ---- Modes ------------------------------------------------------------------

void MainWindow::configureStepByStep() {
    // The step-by-step mode hides the steels "20" and "16Г2АФ", switches the grid to its
    // step-by-step row count and checks C235.
    stepByStepItem_->setChecked(true);
    additionalData_->setExtraSteelsEnabled(false);
    additionalData_->setGridRows(calc::steelGridRowsStepByStep);
    additionalData_->chooseFirstSteel();
    // These are the same eight menu items that configureAutomatic shows again.
    for (QAction* a :
         {squareHollowItem_, wideTeesItem_, columnTeesItem_, beamTeesItem_, seamlessPipesItem_,
          weldedPipesFullItem_, weldedPipesShortItem_, fullEqualAnglesItem_})
        a->setVisible(false);
    sectionTypeChooser_->configure(false);
}

void MainWindow::configureAutomatic() {
    // Unlike the step-by-step configuration this neither checks the menu item
    // nor enables the steels "20" and "16Г2АФ" nor touches the checked steel:
    // onAutomaticMode does the first two.
    additionalData_->setGridRows(calc::steelGridRowsAutomatic);
    for (QAction* a :
         {squareHollowItem_, wideTeesItem_, columnTeesItem_, beamTeesItem_, seamlessPipesItem_,
          weldedPipesFullItem_, weldedPipesShortItem_, fullEqualAnglesItem_})
        a->setVisible(true);
    sectionTypeChooser_->configure(true);
}

void MainWindow::resetStepBar() {
    // Only the input item stays enabled. The limit items, every step command and all five tabs of
    // the additional-data dialog are disabled or hidden, until the steps enable them again in
    // turn.
    setCommandEnabled(compressionLimitItem_, false);
    setCommandEnabled(tensionLimitItem_, false);
    setCommandEnabled(inputItem_, true);
    for (QAction* a :
         {gammaNAction_, gammaCAction_, steelAction_, compressionLimitAction_, tensionLimitAction_,
          sectionTypeAction_, gussetAction_, equalAnglesAction_, unequalAnglesAction_, teesAction_,
          squareHollowAction_, rectHollowAction_, pipesAction_, resultsAction_})
        setCommandEnabled(a, false);
    for (int tab = 0; tab < 5; ++tab)
        additionalData_->setTabShown(tab, false);
}

void MainWindow::onStepByStepMode() {
    // The grouped button is already down (or, clicked while down, released).
    if (!common::Modal::ask(this, restartQuestion())) {
        stepByStepAction_->setChecked(false);
        setModeBar(false);
        return;
    }
    // The current member is ended before the flags mark the next one as the start of a new
    // project.
    endProjectMember();
    member_.appendReport = false;
    configureStepByStep();
    memberInput_->showMode(false);
    member_.newProject = true;
    // The bar follows the button. When the click released the button, the bar is hidden, and the
    // check below disables the items that resetStepBar had just enabled.
    setModeBar(stepByStepAction_->isChecked());
    resetStepBar();
    // With the bar hidden, no step may start, including member input.
    if (!stepBarShown()) {
        setCommandEnabled(compressionLimitItem_, false);
        setCommandEnabled(tensionLimitItem_, false);
        setCommandEnabled(inputItem_, false);
    }
}

void MainWindow::onAutomaticMode() {
    if (!common::Modal::ask(this, restartQuestion())) {
        automaticAction_->setChecked(false);
        setModeBar(false);
        return;
    }
    startAutomaticMode();
}

void MainWindow::startAutomaticMode() {
    endProjectMember();
    member_.appendReport = false;
    configureAutomatic();
    memberInput_->showMode(true);
    member_.newProject = true;
    // Clicked while already down, the button is released: as in the
    // step-by-step mode, no mode is active then and the step bar is hidden
    // (a shown bar would run the steps with neither mode down).
    setModeBar(automaticAction_->isChecked());
    resetStepBar();
    // Unlike in the step-by-step mode, the menu item and the extra steels are set after
    // resetStepBar, not in the configure call.
    automaticItem_->setChecked(true);
    additionalData_->setExtraSteelsEnabled(true);
    if (!stepBarShown()) {
        setCommandEnabled(compressionLimitItem_, false);
        setCommandEnabled(tensionLimitItem_, false);
        setCommandEnabled(inputItem_, false);
    }
}

void MainWindow::onStepByStepMenu() {
    // The menu route asks nothing and starts no new calculation.
    stepByStepItem_->setChecked(true);
    automaticAction_->setChecked(false);
    setModeBar(true);
    stepByStepAction_->setEnabled(true);
    stepByStepAction_->setChecked(true);
    resetStepBar();
}

void MainWindow::onAutomaticMenu() {
    automaticItem_->setChecked(true);
    stepByStepAction_->setChecked(false);
    setModeBar(true);
    automaticAction_->setEnabled(true);
    automaticAction_->setChecked(true);
    resetStepBar();
}

// ---- Help ---------------------------------------------------------------------

void MainWindow::onLicence() {
    // The licence is a topic of its own, the one the About window opens.
    tools::HelpEngine::showTopic(this, AboutWindowNames::kHelpContext);
}

void MainWindow::onHelpContents() {
    tools::HelpEngine::showContents(this);
}

// ---- What the steps see of the main window ----------------------------------------

bool MainWindow::automaticMode() const {
    return isAutomatic();
}

bool MainWindow::stepByStepMode() const {
    return isStepByStep();
}

bool MainWindow::memberInTension() const {
    return memberInput_->tensionChosen();
}

common::LatticeForce MainWindow::latticeForce() const {
    return memberInput_->latticeForce();
}

QWidget* MainWindow::parentWindow() {
    return this;
}

void MainWindow::setCommandEnabled(common::StepCommand c, bool enabled) {
    setCommandEnabled(command(c), enabled);
}

void MainWindow::setCommandHint(common::StepCommand c, const QString& hint) {
    command(c)->setToolTip(hint);
}

void MainWindow::memberInput() {
    // The current member is ended before the input dialog opens again.
    endProjectMember();
    onMemberInput();
}

void MainWindow::sectionTypes() {
    selection_->sectionTypeStep();
}

void MainWindow::showResults() {
    // A section taken from the catalogue is handed back before the results step runs.
    handBackTakenSection();
    results_->resultsStep();
}

void MainWindow::allowSavingResults() {
    // Enabling save is left to the results window itself.
    resultsWindow_->allowSave();
}

} // namespace app
