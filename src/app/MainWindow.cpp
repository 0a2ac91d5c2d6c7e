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

namespace names = MainWindowNames;

namespace {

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
    FormCreate();
    createWindows();
}

MainWindow::~MainWindow() = default;

void MainWindow::createWindows() {
    // The dialogs are children of the main window, created in this order.
    decimalCommaWarning_ = new DecimalCommaWarning(this);
    memberInput_ = new MemberInputDialog(this);
    additionalData_ = new AdditionalDataDialog(this);
    sectionTypeChooser_ = new SectionTypeChooser(this);
    catalogue_ = new CatalogueWindow(member_.state, this);
    gusset_ = new GussetDialog(this);
    resultsWindow_ = new ResultsWindow(member_, this);
    ryByThickness_ = new RyByThicknessDialog(this);
    about_ = new AboutWindow(this);
    passport_ = new PassportDialog(this);
    systemInfo_ = new SystemInfoWindow(this);

    StepContext& context = *this;
    selection_ = std::make_unique<SelectionSteps>(context, member_.state, *sectionTypeChooser_,
                                                  *catalogue_, *gusset_, *ryByThickness_);
    results_ = std::make_unique<ResultsSteps>(context, member_, *resultsWindow_);
    // The mode buttons of the member input configure the windows at once.
    connect(memberInput_, &MemberInputDialog::stepByStepChosen, this,
            &MainWindow::configureStepByStep);
    connect(memberInput_, &MemberInputDialog::automaticChosen, this,
            &MainWindow::configureAutomatic);

    // F1 of every window opens its topic in the help viewer.
    HelpEngine::installAsHelpKeyOpener();

    // The φ calculator, created last, runs the decimal-separator check.
    phiCalculator_ = new PhiCalculatorWindow(
        this, [this] { return checkDecimalSeparator(this, decimalCommaWarning_); });
    startRefused_ = phiCalculator_->creationRefused();
    tools_ = std::make_unique<ToolCommands>(context, *phiCalculator_, *about_, *systemInfo_);
    connectStepCommands();
}

void MainWindow::FormCreate() {
    // The help itself is compiled into the program (tools/HelpEngine); the
    // contents file is written beside it for the user, once.
    const WriteResult written = writeHelpContentsFileIfMissing();
    if (!written.ok()) {
        Modal::error(this, written.error);
        return;
    }
    recordSystemInformation();
}

// ---- Commands and their states ----------------------------------------------

void MainWindow::setCommandEnabled(QAction* command, bool enabled) {
    command->setProperty(workflowEnabledProperty, enabled);
    command->setEnabled(enabled);
}

bool MainWindow::enabledByWorkflow(const QAction* command) const {
    return command->property(workflowEnabledProperty).toBool();
}

QAction* MainWindow::command(StepCommand command) const {
    switch (command) {
    case StepCommand::Gusset:
        return FasonkaButton;
    case StepCommand::Results:
        return RunButton;
    case StepCommand::EqualAngles:
        return Ugol1Button;
    case StepCommand::UnequalAngles:
        return Ugol2Button;
    case StepCommand::Tees:
        return TavrButton;
    case StepCommand::SquareHollow:
        return Prof1Button;
    case StepCommand::RectHollow:
        return Prof2Button;
    case StepCommand::Pipes:
        return RoundButton;
    }
    return RunButton;
}

bool MainWindow::isAutomatic() const {
    return AutoButton->isChecked();
}

bool MainWindow::isStepByStep() const {
    return HandButton->isChecked();
}

bool MainWindow::stepBarShown() const {
    return !HandBar->isHidden();
}

void MainWindow::setModeBar(bool shown) {
    HandBar->setVisible(shown);
}

// ---- Modes ------------------------------------------------------------------

void MainWindow::configureStepByStep() {
    N14->setChecked(true);
    additionalData_->setExtraSteelsEnabled(false);
    additionalData_->setGridRows(steelGridRowsStepByStep);
    additionalData_->chooseFirstSteel();
    for (QAction* a : {N362287801, N26020833, N26020832, N26020831, NTrubaDef, NTrubaSvar1,
                       NTrubaSvar0, N8509931})
        a->setVisible(false);
    sectionTypeChooser_->configure(false);
}

void MainWindow::configureAutomatic() {
    // Unlike the step-by-step configuration this neither checks the menu item
    // nor enables the steels "20" and "16Г2АФ" nor touches the checked steel:
    // onAutomaticMode does the first two.
    additionalData_->setGridRows(steelGridRowsAutomatic);
    for (QAction* a : {N362287801, N26020833, N26020832, N26020831, NTrubaDef, NTrubaSvar1,
                       NTrubaSvar0, N8509931})
        a->setVisible(true);
    sectionTypeChooser_->configure(true);
}

void MainWindow::resetStepBar() {
    setCommandEnabled(N12, false);
    setCommandEnabled(N13, false);
    setCommandEnabled(N17, true);
    for (QAction* a : {GammaNButton, GammaCButton, RyButton, Landa1Button, Landa2Button,
                       SechenButton, FasonkaButton, Ugol1Button, Ugol2Button, TavrButton,
                       Prof1Button, Prof2Button, RoundButton, RunButton})
        setCommandEnabled(a, false);
    for (int tab = 0; tab < 5; ++tab)
        additionalData_->setTabShown(tab, false);
}

void MainWindow::onStepByStepMode() {
    // The grouped button is already down (or, clicked while down, released).
    if (!Modal::ask(this, restartQuestion())) {
        HandButton->setChecked(false);
        setModeBar(false);
        return;
    }
    endProjectMember();
    member_.appendReport = false;
    configureStepByStep();
    memberInput_->showMode(false);
    member_.newProject = true;
    setModeBar(HandButton->isChecked());
    resetStepBar();
    if (!stepBarShown()) {
        setCommandEnabled(N12, false);
        setCommandEnabled(N13, false);
        setCommandEnabled(N17, false);
    }
}

void MainWindow::onAutomaticMode() {
    if (!Modal::ask(this, restartQuestion())) {
        AutoButton->setChecked(false);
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
    setModeBar(AutoButton->isChecked());
    resetStepBar();
    N15->setChecked(true);
    additionalData_->setExtraSteelsEnabled(true);
    if (!stepBarShown()) {
        setCommandEnabled(N12, false);
        setCommandEnabled(N13, false);
        setCommandEnabled(N17, false);
    }
}

void MainWindow::onStepByStepMenu() {
    // The menu route asks nothing and starts no new calculation.
    N14->setChecked(true);
    AutoButton->setChecked(false);
    setModeBar(true);
    HandButton->setEnabled(true);
    HandButton->setChecked(true);
    resetStepBar();
}

void MainWindow::onAutomaticMenu() {
    N15->setChecked(true);
    HandButton->setChecked(false);
    setModeBar(true);
    AutoButton->setEnabled(true);
    AutoButton->setChecked(true);
    resetStepBar();
}

// ---- Help ---------------------------------------------------------------------

void MainWindow::onLicence() {
    // The licence is a topic of its own, the one the About window opens.
    HelpEngine::showTopic(this, AboutWindowNames::kHelpContext);
}

void MainWindow::onHelpContents() {
    HelpEngine::showContents(this);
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

LatticeForce MainWindow::latticeForce() const {
    return memberInput_->latticeForce();
}

QWidget* MainWindow::parentWindow() {
    return this;
}

void MainWindow::setCommandEnabled(StepCommand c, bool enabled) {
    setCommandEnabled(command(c), enabled);
}

void MainWindow::setCommandHint(StepCommand c, const QString& hint) {
    command(c)->setToolTip(hint);
}

void MainWindow::memberInput() {
    endProjectMember();
    onMemberInput();
}

void MainWindow::sectionTypes() {
    selection_->sectionTypeStep();
}

void MainWindow::showResults() {
    handBackTakenSection();
    results_->resultsStep();
}

void MainWindow::allowSavingResults() {
    resultsWindow_->allowSave();
}
