// The main window's commands: the tool bars mainBar_ and stepBar_, the menu
// MainMenu1 with the drop-down variantsMenu_ of sectionTypeAction_, the status bar and
// the guide in the client area. Each command gets its object name, caption
// and hint here, and here it is connected to what runs it — a slot of
// MainWindow, or of the step object of its subsystem (connectStepCommands):
// trace a command from its name to its step.

#include "app/MainWindowNames.h"
#include "app/ProjectWindowHook.h"
#include "calc/Phi.h"
#include "core/DesignState.h"
#include "MainWindow.h"
#include "report/ResultsSteps.h"
#include "selection/SelectionSteps.h"
#include "tools/ToolCommands.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace app {

namespace names = MainWindowNames;

// Each command is parented to the main window, so Qt deletes it with the window. The Latin-1
// object name is how a command is found by name, and it matches the names of the form. An empty
// hint leaves both the tooltip and the status tip unset. Every command starts enabled, through the
// same private setCommandEnabled that the workflow later uses to disable it.
QAction* MainWindow::makeCommand(const char* name, const QString& text, const QString& hint) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        // The status bar shows one line, so newlines in the hint become spaces. For the square
        // hollow button, the tooltip keeps its two lines, "…квадратные" and "по ГОСТ 30245-2003",
        // while the status tip reads them as one line joined by a space.
        action->setStatusTip(QString(hint).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    setCommandEnabled(action, true);
    return action;
}

// Builds the main bar, then a break, then the step bar and the drop-down of section variants, and
// finally connects the commands whose slots belong to MainWindow. buildMenu and
// connectStepCommands depend on the pointers set here, so this must run first.
void MainWindow::buildBars() {
    mainBar_ = addToolBar(names::kMainBar);
    mainBar_->setObjectName(names::kMainBar);
    mainBar_->setMovable(false);
    mainBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    stepByStepAction_ = makeCommand(names::kStepByStepButton, QStringLiteral("Пошаговый"),
                                    QStringLiteral("Пошаговый подбор сечений стержней"));
    automaticAction_ = makeCommand(names::kAutomaticButton, QStringLiteral("Автоматический"),
                                   QStringLiteral("Автоматический подбор сечений стержней"));
    // Both mode buttons are checkable and share one group. ExclusiveOptional keeps at most one of
    // them down but also allows neither, which is the state before any mode is chosen. isAutomatic
    // and isStepByStep read exactly this.
    stepByStepAction_->setCheckable(true);
    automaticAction_->setCheckable(true);
    modeButtons_ = new QActionGroup(this);
    modeButtons_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    modeButtons_->addAction(stepByStepAction_);
    modeButtons_->addAction(automaticAction_);
    calculatorAction_ = makeCommand(names::kCalculatorButton, QStringLiteral("Калькулятор"),
                                    QStringLiteral("Калькулятор"));
    phiAction_ = makeCommand(names::kPhiButton, QStringLiteral("φ (φe)"),
                             QStringLiteral("Коэффициент Fi (Fie)"));
    passportAction_ =
        makeCommand(names::kPassportButton, QStringLiteral("Паспорт"), QStringLiteral("Паспорт"));
    aboutAction_ = makeCommand(names::kAboutButton, QStringLiteral("О программе"),
                               QStringLiteral("Сведения о программе..."));
    // calculatorAction_ later serves as the anchor where buildMenu inserts the project command and
    // a separator. The final order is: two mode buttons, separator, project, separator,
    // calculator, φ, passport, separator, about.
    mainBar_->addAction(stepByStepAction_);
    mainBar_->addAction(automaticAction_);
    mainBar_->addSeparator();
    mainBar_->addAction(calculatorAction_);
    mainBar_->addAction(phiAction_);
    mainBar_->addAction(passportAction_);
    mainBar_->addSeparator();
    mainBar_->addAction(aboutAction_);

    // The break puts the step bar on its own row under the main bar instead of beside it.
    addToolBarBreak();
    stepBar_ = addToolBar(names::kStepBar);
    stepBar_->setObjectName(names::kStepBar);
    stepBar_->setMovable(false);
    stepBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    inputAction_ = makeCommand(names::kInputButton, QStringLiteral("Исходные данные"),
                               QStringLiteral("Основные исходные данные"));
    gammaNAction_ = makeCommand(names::kGammaNButton, QStringLiteral("γn"),
                                QStringLiteral("Коэффициент надежности по назначению"));
    gammaCAction_ = makeCommand(names::kGammaCButton, QStringLiteral("γc"),
                                QStringLiteral("Коэффициент условий работы"));
    steelAction_ =
        makeCommand(names::kSteelButton, QStringLiteral("Сталь"), QStringLiteral("Класс стали"));
    compressionLimitAction_ =
        makeCommand(names::kCompressionLimitButton, QStringLiteral("λu сж."),
                    QStringLiteral("Предельные гибкости для сжатых элементов"));
    tensionLimitAction_ =
        makeCommand(names::kTensionLimitButton, QStringLiteral("λu раст."),
                    QStringLiteral("Предельные гибкости для растянутых элементов"));
    sectionTypeAction_ = makeCommand(names::kSectionTypeButton, QStringLiteral("Сечение"),
                                     QStringLiteral("Вид подбираемого сечения"));
    gussetAction_ = makeCommand(names::kGussetButton, QStringLiteral("Фасонка"),
                                QStringLiteral("Выбор толщины фасонки"));
    equalAnglesAction_ = makeCommand(names::kEqualAnglesButton, QStringLiteral("∟ равнопол."),
                                     QStringLiteral("Равнополочные уголки по ГОСТ 8509-86"));
    unequalAnglesAction_ = makeCommand(names::kUnequalAnglesButton, QStringLiteral("∟ неравнопол."),
                                       QStringLiteral("Неравнополочные уголки по ГОСТ 8510-72*"));
    teesAction_ = makeCommand(names::kTeesButton, QStringLiteral("Т тавр"),
                              QStringLiteral("Тавры по ГОСТ 26020-83"));
    squareHollowAction_ = makeCommand(names::kSquareHollowButton, QStringLiteral("□ кв."),
                                      QStringLiteral("Профили гнутые замкнутые сварные квадратные\n"
                                                     "по ГОСТ 30245-2003"));
    rectHollowAction_ =
        makeCommand(names::kRectHollowButton, QStringLiteral("▭ прям."),
                    QStringLiteral("Профили гнутые замкнутые сварные прямоугольные\n"
                                   "по ГОСТ 30245-2003"));
    pipesAction_ = makeCommand(names::kPipesButton, QStringLiteral("○ трубы"),
                               QStringLiteral("Трубы электросварные прямошовные ГОСТ 10704-91"));
    resultsAction_ = makeCommand(names::kResultsButton, QStringLiteral("Результаты"),
                                 QStringLiteral("Результаты расчета..."));
    // The step bar is grouped by separators in the order of the workflow: input, the five
    // coefficients and limits, section type, gusset, the six catalogues, and results.
    stepBar_->addAction(inputAction_);
    stepBar_->addSeparator();
    for (QAction* a :
         {gammaNAction_, gammaCAction_, steelAction_, compressionLimitAction_, tensionLimitAction_})
        stepBar_->addAction(a);
    stepBar_->addSeparator();
    stepBar_->addAction(sectionTypeAction_);
    stepBar_->addSeparator();
    stepBar_->addAction(gussetAction_);
    stepBar_->addSeparator();
    for (QAction* a : {equalAnglesAction_, unequalAnglesAction_, teesAction_, squareHollowAction_,
                       rectHollowAction_, pipesAction_})
        stepBar_->addAction(a);
    stepBar_->addSeparator();
    stepBar_->addAction(resultsAction_);
    // Hidden at construction, so right after start-up only the main bar and the menu offer
    // commands.
    stepBar_->hide();

    // The drop-down is parented to the main window. Its items are made without hints, so they get
    // no tooltip or status tip. The lambda appends each item in call order, which is why the
    // separators between the angle, pipe, tee and hollow groups depend on the order of the calls
    // below.
    variantsMenu_ = new QMenu(this);
    variantsMenu_->setObjectName(names::kVariantsMenu);
    auto item = [this](const char* name, const QString& text) {
        QAction* a = makeCommand(name, text, QString());
        variantsMenu_->addAction(a);
        return a;
    };
    fullEqualAnglesItem_ =
        item(names::kFullEqualAnglesItem, QStringLiteral("Уголок равнополочный ГОСТ 8509-93"));
    unequalAnglesItem_ =
        item(names::kUnequalAnglesItem, QStringLiteral("Уголок неравнополочный ГОСТ 8510-86"));
    variantsMenu_->addSeparator();
    weldedPipesShortItem_ =
        item(names::kWeldedPipesShortItem,
             QStringLiteral("Трубы электросварые прямошовные (сокращенный) ГОСТ 10704-91"));
    weldedPipesFullItem_ = item(names::kWeldedPipesFullItem,
                                QStringLiteral("Трубы электросварые прямошовные ГОСТ 10704-91"));
    seamlessPipesItem_ = item(names::kSeamlessPipesItem,
                              QStringLiteral("Трубы бесшовные горячедеформированные ГОСТ 8732-78"));
    variantsMenu_->addSeparator();
    beamTeesItem_ = item(names::kBeamTeesItem, QStringLiteral("Тавры балочные ГОСТ 26020 - 83"));
    columnTeesItem_ =
        item(names::kColumnTeesItem, QStringLiteral("Тавры колонные ГОСТ 26020 - 83"));
    wideTeesItem_ =
        item(names::kWideTeesItem, QStringLiteral("Тавры широкополочные ГОСТ 26020 - 83"));
    variantsMenu_->addSeparator();
    squareHollowItem_ =
        item(names::kSquareHollowItem,
             QStringLiteral("Профили гнутые замкнутые сварные квадратные по ГОСТ 30245-2003"));
    rectHollowItem_ =
        item(names::kRectHollowItem, QStringLiteral("Профили гнутые замкнутые сварные "
                                                    "прямоугольные по ГОСТ 30245-2003"));
    // These two catalogues are not offered as variants.
    setCommandEnabled(unequalAnglesItem_, false);
    // connectStepCommands connects no slot to either of these two items, so they do nothing even
    // when shown.
    setCommandEnabled(rectHollowItem_, false);
    // The tool button for sectionTypeAction_ exists only because the action was already added to
    // stepBar_ above; before that, widgetForAction returns null and the popup mode would keep its
    // default. With MenuButtonPopup, the main part of the button triggers the action
    // (onSectionType), and the arrow drops down the variants.
    sectionTypeAction_->setMenu(variantsMenu_);
    if (auto* button = qobject_cast<QToolButton*>(stepBar_->widgetForAction(sectionTypeAction_)))
        button->setPopupMode(QToolButton::MenuButtonPopup);

    // Only commands whose slots are on MainWindow are connected here. The section, catalogue,
    // results and tool commands wait for connectStepCommands, because their receivers are created
    // later. A bar button and its menu item for the same step reach the same slot; for example,
    // gammaNAction_ and gammaNItem_ both reach onGammaN.
    connect(stepByStepAction_, &QAction::triggered, this, &MainWindow::onStepByStepMode);
    connect(automaticAction_, &QAction::triggered, this, &MainWindow::onAutomaticMode);
    connect(passportAction_, &QAction::triggered, this, &MainWindow::onPassport);
    connect(inputAction_, &QAction::triggered, this, &MainWindow::onMemberInput);
    connect(gammaNAction_, &QAction::triggered, this, &MainWindow::onGammaN);
    connect(gammaCAction_, &QAction::triggered, this, &MainWindow::onGammaC);
    connect(steelAction_, &QAction::triggered, this, &MainWindow::onSteel);
    connect(compressionLimitAction_, &QAction::triggered, this, &MainWindow::onCompressionLimits);
    connect(tensionLimitAction_, &QAction::triggered, this, &MainWindow::onTensionLimits);
}

// Must run after buildBars, because it inserts the project command into mainBar_ before
// calculatorAction_. The local variable keeps the form's name for the menu bar.
void MainWindow::buildMenu() {
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(names::kMenuBar);

    QMenu* file = MainMenu1->addMenu(QStringLiteral("&Файл"));
    calculatorItem_ =
        makeCommand(names::kCalculatorItem, QStringLiteral("&Калькулятор"), QString());
    phiItem_ = makeCommand(names::kPhiItem, QStringLiteral("К&оэффициент Fi"), QString());
    exitItem_ = makeCommand(names::kExitItem, QStringLiteral("Выход"), QString());
    // Exit closes the main window through close, connected below, so it follows the same path as
    // closing the window frame.
    exitItem_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // One project command serves both the File menu and the main bar. The lambda passes the main
    // window itself to openProjectWindow; being a project::MemberWindows, the main window can
    // receive a member opened from the project.
    QAction* project = makeCommand(names::kProjectButton, QStringLiteral("&Проект..."),
                                   QStringLiteral("Проект: все стержни фермы в одной таблице"));
    connect(project, &QAction::triggered, this, [this] { openProjectWindow(this); });
    file->addAction(project);
    // insertAction puts the project command in front of the calculator, and insertSeparator then
    // places a separator between the two.
    mainBar_->insertAction(calculatorAction_, project);
    mainBar_->insertSeparator(calculatorAction_);
    file->addAction(calculatorItem_);
    file->addAction(phiItem_);
    file->addSeparator();
    file->addAction(exitItem_);

    QMenu* mode = MainMenu1->addMenu(QStringLiteral("&Подбор"));
    stepByStepItem_ = makeCommand(names::kStepByStepItem,
                                  QStringLiteral("&Пошаговый подбор сечений стержней"), QString());
    automaticItem_ =
        makeCommand(names::kAutomaticItem,
                    QStringLiteral("&Автоматический подбор сечений стержней"), QString());
    // The menu's mode items form a second group, separate from modeButtons_, with the same "at
    // most one, possibly none" policy. They have their own slots (onStepByStepMenu,
    // onAutomaticMenu), and nothing in this code links the checked states of the two groups.
    stepByStepItem_->setCheckable(true);
    automaticItem_->setCheckable(true);
    modeItems_ = new QActionGroup(this);
    modeItems_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    modeItems_->addAction(stepByStepItem_);
    modeItems_->addAction(automaticItem_);
    mode->addAction(stepByStepItem_);
    mode->addAction(automaticItem_);

    QMenu* input = MainMenu1->addMenu(QStringLiteral("&Исходные даные"));
    inputItem_ = makeCommand(names::kInputItem, QStringLiteral("&Основные данные"), QString());
    passportItem_ = makeCommand(names::kPassportItem, QStringLiteral("&Паспорт"), QString());
    gammaNItem_ = makeCommand(names::kGammaNItem,
                              QStringLiteral("&Коэффициент надежности по нагрузке"), QString());
    gammaCItem_ = makeCommand(
        names::kGammaCItem,
        QStringLiteral("К&оэффициент надежности по назначению (СНиП II-23-81*)"), QString());
    steelItem_ =
        makeCommand(names::kSteelItem, QStringLiteral("К&ласс стали (СНиП II-23-81*)"), QString());
    compressionLimitItem_ = makeCommand(
        names::kCompressionLimitItem,
        QStringLiteral("П&редельные гибкости для сжатых стержней (СНиП II-23-81*)"), QString());
    tensionLimitItem_ = makeCommand(
        names::kTensionLimitItem,
        QStringLiteral("Пр&едельные гибкости для растянутых стержней (СНиП II-23-81*)"), QString());
    input->addAction(inputItem_);
    input->addAction(passportItem_);
    input->addSeparator();
    for (QAction* a :
         {gammaNItem_, gammaCItem_, steelItem_, compressionLimitItem_, tensionLimitItem_})
        input->addAction(a);
    // These items start disabled; the workflow enables them later. Among the input commands, only
    // the passport and the three coefficient and steel items can be used before any step is done.
    setCommandEnabled(inputItem_, false);
    setCommandEnabled(compressionLimitItem_, false);
    setCommandEnabled(tensionLimitItem_, false);

    QMenu* catalogue = MainMenu1->addMenu(QStringLiteral("&Сортамент"));
    sectionTypeItem_ =
        makeCommand(names::kSectionTypeItem, QStringLiteral("&Выбор типа сечения"), QString());
    catalogue->addAction(sectionTypeItem_);
    // Section type starts disabled in the menu, just as it sits unreachable on the hidden step
    // bar.
    setCommandEnabled(sectionTypeItem_, false);

    QMenu* help = MainMenu1->addMenu(QStringLiteral("&?"));
    helpItem_ = makeCommand(names::kHelpItem, QStringLiteral("Справка"), QString());
    // F1 opens help. The context-search item, connected below, opens the same onHelpContents.
    helpItem_->setShortcut(QKeySequence(Qt::Key_F1));
    contextSearchItem_ =
        makeCommand(names::kContextSearchItem, QStringLiteral("&Контекстный поиск"), QString());
    licenceItem_ =
        makeCommand(names::kLicenceItem, QStringLiteral("&Лицензионное соглашение"), QString());
    aboutItem_ = makeCommand(names::kAboutItem, QStringLiteral("&О программе..."), QString());
    help->addAction(helpItem_);
    help->addAction(contextSearchItem_);
    help->addAction(licenceItem_);
    help->addSeparator();
    help->addAction(aboutItem_);

    // All the menu's MainWindow-side commands are connected here. The calculator, φ and about
    // items are left to connectStepCommands, where they share slots with their tool bar buttons.
    connect(exitItem_, &QAction::triggered, this, &MainWindow::close);
    connect(stepByStepItem_, &QAction::triggered, this, &MainWindow::onStepByStepMenu);
    connect(automaticItem_, &QAction::triggered, this, &MainWindow::onAutomaticMenu);
    connect(inputItem_, &QAction::triggered, this, &MainWindow::onMemberInput);
    connect(passportItem_, &QAction::triggered, this, &MainWindow::onPassport);
    connect(gammaNItem_, &QAction::triggered, this, &MainWindow::onGammaN);
    connect(gammaCItem_, &QAction::triggered, this, &MainWindow::onGammaC);
    connect(steelItem_, &QAction::triggered, this, &MainWindow::onSteel);
    connect(compressionLimitItem_, &QAction::triggered, this, &MainWindow::onCompressionLimits);
    connect(tensionLimitItem_, &QAction::triggered, this, &MainWindow::onTensionLimits);
    connect(helpItem_, &QAction::triggered, this, &MainWindow::onHelpContents);
    connect(contextSearchItem_, &QAction::triggered, this, &MainWindow::onHelpContents);
    connect(licenceItem_, &QAction::triggered, this, &MainWindow::onLicence);
}

// The commands of the selection, the results and the tools run their step
// objects directly (made after the bars, with the windows they drive).
void MainWindow::connectStepCommands() {
    // Needs selection_, results_ and tools_ already created, because it dereferences them. The
    // step objects themselves are the receivers, so a connection ends when its step object is
    // destroyed.
    selection::SelectionSteps* selection = selection_.get();
    // The section-type button and the Сортамент menu item both start the same onSectionType step.
    for (QAction* a : {sectionTypeAction_, sectionTypeItem_})
        connect(a, &QAction::triggered, selection, &selection::SelectionSteps::onSectionType);
    connect(gussetAction_, &QAction::triggered, selection,
            &selection::SelectionSteps::onGussetChosen);
    connect(equalAnglesAction_, &QAction::triggered, selection,
            &selection::SelectionSteps::onEqualAnglesChosen);
    connect(unequalAnglesAction_, &QAction::triggered, selection,
            &selection::SelectionSteps::onUnequalAnglesChosen);
    connect(teesAction_, &QAction::triggered, selection, &selection::SelectionSteps::onTeesChosen);
    connect(squareHollowAction_, &QAction::triggered, selection,
            &selection::SelectionSteps::onSquareHollowChosen);
    connect(rectHollowAction_, &QAction::triggered, selection,
            &selection::SelectionSteps::onRectHollowChosen);
    connect(pipesAction_, &QAction::triggered, selection,
            &selection::SelectionSteps::onPipesChosen);
    // Eight of the ten drop-down items get a variant slot. The two disabled ones, unequal angles
    // and rectangular hollow, get none.
    connect(fullEqualAnglesItem_, &QAction::triggered, selection,
            &selection::SelectionSteps::onFullEqualAnglesVariant);
    connect(weldedPipesShortItem_, &QAction::triggered, selection,
            &selection::SelectionSteps::onWeldedPipesShortVariant);
    connect(weldedPipesFullItem_, &QAction::triggered, selection,
            &selection::SelectionSteps::onWeldedPipesFullVariant);
    connect(seamlessPipesItem_, &QAction::triggered, selection,
            &selection::SelectionSteps::onSeamlessPipesVariant);
    connect(beamTeesItem_, &QAction::triggered, selection,
            &selection::SelectionSteps::onBeamTeesVariant);
    connect(columnTeesItem_, &QAction::triggered, selection,
            &selection::SelectionSteps::onColumnTeesVariant);
    connect(wideTeesItem_, &QAction::triggered, selection,
            &selection::SelectionSteps::onWideTeesVariant);
    connect(squareHollowItem_, &QAction::triggered, selection,
            &selection::SelectionSteps::onSquareHollowVariant);

    // Results have only the step-bar button; no menu item reaches onResults.
    connect(resultsAction_, &QAction::triggered, results_.get(), &report::ResultsSteps::onResults);

    // Each tool has a main-bar button and a menu item that share one slot. The calculator pair
    // comes from the File menu, the φ pair from File as well, and the about pair from the "&?"
    // menu.
    tools::ToolCommands* tools = tools_.get();
    for (QAction* a : {calculatorAction_, calculatorItem_})
        connect(a, &QAction::triggered, tools, &tools::ToolCommands::onCalculator);
    for (QAction* a : {phiAction_, phiItem_})
        connect(a, &QAction::triggered, tools, &tools::ToolCommands::onPhiCalculator);
    for (QAction* a : {aboutAction_, aboutItem_})
        connect(a, &QAction::triggered, tools, &tools::ToolCommands::onAbout);
}

// Builds four fixed panels. Their minimum widths are 100, 70, 200 and 50, and the size grip is
// turned off. Panels 0, 1 and 3 get fixed texts. Panel 2 starts empty and is filled by
// showDesignCode, which therefore can only run after this loop has created statusPanels_[2].
void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(names::kStatusBar);
    bar->setSizeGripEnabled(false);
    const int widths[4] = {100, 70, 200, 50};
    const QString texts[4] = {QStringLiteral("Kelvor"), QStringLiteral("01/11/2010"), QString(),
                              QStringLiteral("7.1")};
    // Each panel's object name comes from names::kStatusPanels at the same index, so panel i and
    // its name stay paired.
    for (int i = 0; i < 4; ++i) {
        statusPanels_[i] = new QLabel(texts[i], bar);
        statusPanels_[i]->setObjectName(names::kStatusPanels[i]);
        statusPanels_[i]->setAlignment(Qt::AlignCenter);
        statusPanels_[i]->setFrameShape(QFrame::StyledPanel);
        statusPanels_[i]->setMinimumWidth(widths[i]);
        bar->addWidget(statusPanels_[i]);
    }
    showDesignCode();
}

// The third panel names the design code of the passport. Under the two older
// codes it keeps the text it has always had (SNiP II-23-81*, φ by it or by
// SP 53-102-2004); under SP 16.13330.2017 it names that code. Its hint names
// the passport's code in every case.
void MainWindow::showDesignCode() {
    // Reads only member_.state.designCode, so it has to be called again whenever the passport
    // changes the code. Panel text and hint are chosen separately: the text has two cases, the
    // hint three.
    const core::DesignState& ds = member_.state;
    const bool sp16 = ds.designCode == calc::CodeSp16;
    statusPanels_[2]->setText(sp16 ? QStringLiteral("СП 16.13330.2017")
                                   : QStringLiteral("СНиП II-23-81*, СП 53-102-2004"));
    // Any code other than CodeSp16 and CodeSp falls to the SNiP hint. For example, with CodeSp the
    // panel reads "СНиП II-23-81*, СП 53-102-2004" and the hint reads "Нормы проектирования: СП
    // 53-102-2004".
    const QString code = sp16                            ? QStringLiteral("СП 16.13330.2017")
                         : ds.designCode == calc::CodeSp ? QStringLiteral("СП 53-102-2004")
                                                         : QStringLiteral("СНиП II-23-81*");
    statusPanels_[2]->setToolTip(QStringLiteral("Нормы проектирования: ") + code);
}

// A short road map in the otherwise empty client area.
void MainWindow::buildGuide() {
    // The label becomes the central widget, and the main window takes ownership of it. Setting
    // another central widget later would delete this guide.
    auto* guide = new QLabel(this);
    guide->setObjectName(names::kGuide);
    guide->setTextFormat(Qt::RichText);
    guide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    guide->setMargin(16);
    guide->setText(QStringLiteral(
        "<p style='color:#445'><b>Порядок работы</b></p>"
        "<ol style='color:#445'>"
        "<li>Выберите режим: <b>Пошаговый</b> (учебный: уголки, стали С235–С375, по "
        "СП 16.13330.2017 — до С390; толщина фасонки и Ry подтверждаются вручную) или "
        "<b>Автоматический</b> (все типы сечений и "
        "стали, проверка строки сортамента при каждом щелчке).</li>"
        "<li><b>Исходные данные</b>: паспорт расчета, затем название стержня, усилие, длина, "
        "коэффициенты μ, растяжение или сжатие.</li>"
        "<li>Коэффициенты γn и γc, сталь, предельная гибкость; кнопка «Далее...» ведет к "
        "выбору типа сечения.</li>"
        "<li>Тип сечения, сортамент, результаты; «Сохранить...» записывает отчет и таблицу "
        "в текущий каталог.</li></ol>"
        "<p style='color:#667'>F1 — справка по текущему окну.</p>"));
    // Word wrap lets the rich-text list reflow with the window width instead of widening the
    // window.
    guide->setWordWrap(true);
    setCentralWidget(guide);
}

} // namespace app
