// The main window's commands: the tool bars MainBar and HandBar, the menu
// MainMenu1 with the drop-down PopupMenu1 of SechenButton, the status bar and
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

namespace names = MainWindowNames;

QAction* MainWindow::makeCommand(const char* name, const QString& text, const QString& hint) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(QString(hint).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    setCommandEnabled(action, true);
    return action;
}

void MainWindow::buildBars() {
    MainBar = addToolBar(names::kMainBar);
    MainBar->setObjectName(names::kMainBar);
    MainBar->setMovable(false);
    MainBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    HandButton = makeCommand(names::kStepByStepButton, QStringLiteral("Пошаговый"),
                             QStringLiteral("Пошаговый подбор сечений стержней"));
    AutoButton = makeCommand(names::kAutomaticButton, QStringLiteral("Автоматический"),
                             QStringLiteral("Автоматический подбор сечений стержней"));
    HandButton->setCheckable(true);
    AutoButton->setCheckable(true);
    modeButtons = new QActionGroup(this);
    modeButtons->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    modeButtons->addAction(HandButton);
    modeButtons->addAction(AutoButton);
    ButtonCalc = makeCommand(names::kCalculatorButton, QStringLiteral("Калькулятор"),
                             QStringLiteral("Калькулятор"));
    ToolFi = makeCommand(names::kPhiButton, QStringLiteral("φ (φe)"),
                         QStringLiteral("Коэффициент Fi (Fie)"));
    OptionsButton =
        makeCommand(names::kPassportButton, QStringLiteral("Паспорт"), QStringLiteral("Паспорт"));
    ToolButton3 = makeCommand(names::kAboutButton, QStringLiteral("О программе"),
                              QStringLiteral("Сведения о программе..."));
    MainBar->addAction(HandButton);
    MainBar->addAction(AutoButton);
    MainBar->addSeparator();
    MainBar->addAction(ButtonCalc);
    MainBar->addAction(ToolFi);
    MainBar->addAction(OptionsButton);
    MainBar->addSeparator();
    MainBar->addAction(ToolButton3);

    addToolBarBreak();
    HandBar = addToolBar(names::kStepBar);
    HandBar->setObjectName(names::kStepBar);
    HandBar->setMovable(false);
    HandBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    StraingButton = makeCommand(names::kInputButton, QStringLiteral("Исходные данные"),
                                QStringLiteral("Основные исходные данные"));
    GammaNButton = makeCommand(names::kGammaNButton, QStringLiteral("γn"),
                               QStringLiteral("Коэффициент надежности по назначению"));
    GammaCButton = makeCommand(names::kGammaCButton, QStringLiteral("γc"),
                               QStringLiteral("Коэффициент условий работы"));
    RyButton =
        makeCommand(names::kSteelButton, QStringLiteral("Сталь"), QStringLiteral("Класс стали"));
    Landa1Button = makeCommand(names::kCompressionLimitButton, QStringLiteral("λu сж."),
                               QStringLiteral("Предельные гибкости для сжатых элементов"));
    Landa2Button = makeCommand(names::kTensionLimitButton, QStringLiteral("λu раст."),
                               QStringLiteral("Предельные гибкости для растянутых элементов"));
    SechenButton = makeCommand(names::kSectionTypeButton, QStringLiteral("Сечение"),
                               QStringLiteral("Вид подбираемого сечения"));
    FasonkaButton = makeCommand(names::kGussetButton, QStringLiteral("Фасонка"),
                                QStringLiteral("Выбор толщины фасонки"));
    Ugol1Button = makeCommand(names::kEqualAnglesButton, QStringLiteral("∟ равнопол."),
                              QStringLiteral("Равнополочные уголки по ГОСТ 8509-86"));
    Ugol2Button = makeCommand(names::kUnequalAnglesButton, QStringLiteral("∟ неравнопол."),
                              QStringLiteral("Неравнополочные уголки по ГОСТ 8510-72*"));
    TavrButton = makeCommand(names::kTeesButton, QStringLiteral("Т тавр"),
                             QStringLiteral("Тавры по ГОСТ 26020-83"));
    Prof1Button = makeCommand(names::kSquareHollowButton, QStringLiteral("□ кв."),
                              QStringLiteral("Профили гнутые замкнутые сварные квадратные\n"
                                             "по ГОСТ 30245-2003"));
    Prof2Button = makeCommand(names::kRectHollowButton, QStringLiteral("▭ прям."),
                              QStringLiteral("Профили гнутые замкнутые сварные прямоугольные\n"
                                             "по ГОСТ 30245-2003"));
    RoundButton = makeCommand(names::kPipesButton, QStringLiteral("○ трубы"),
                              QStringLiteral("Трубы электросварные прямошовные ГОСТ 10704-91"));
    RunButton = makeCommand(names::kResultsButton, QStringLiteral("Результаты"),
                            QStringLiteral("Результаты расчета..."));
    HandBar->addAction(StraingButton);
    HandBar->addSeparator();
    for (QAction* a : {GammaNButton, GammaCButton, RyButton, Landa1Button, Landa2Button})
        HandBar->addAction(a);
    HandBar->addSeparator();
    HandBar->addAction(SechenButton);
    HandBar->addSeparator();
    HandBar->addAction(FasonkaButton);
    HandBar->addSeparator();
    for (QAction* a : {Ugol1Button, Ugol2Button, TavrButton, Prof1Button, Prof2Button, RoundButton})
        HandBar->addAction(a);
    HandBar->addSeparator();
    HandBar->addAction(RunButton);
    HandBar->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(names::kVariantsMenu);
    auto item = [this](const char* name, const QString& text) {
        QAction* a = makeCommand(name, text, QString());
        PopupMenu1->addAction(a);
        return a;
    };
    N8509931 =
        item(names::kFullEqualAnglesItem, QStringLiteral("Уголок равнополочный ГОСТ 8509-93"));
    N8510861 =
        item(names::kUnequalAnglesItem, QStringLiteral("Уголок неравнополочный ГОСТ 8510-86"));
    PopupMenu1->addSeparator();
    NTrubaSvar0 =
        item(names::kWeldedPipesShortItem,
             QStringLiteral("Трубы электросварые прямошовные (сокращенный) ГОСТ 10704-91"));
    NTrubaSvar1 = item(names::kWeldedPipesFullItem,
                       QStringLiteral("Трубы электросварые прямошовные ГОСТ 10704-91"));
    NTrubaDef = item(names::kSeamlessPipesItem,
                     QStringLiteral("Трубы бесшовные горячедеформированные ГОСТ 8732-78"));
    PopupMenu1->addSeparator();
    N26020831 = item(names::kBeamTeesItem, QStringLiteral("Тавры балочные ГОСТ 26020 - 83"));
    N26020832 = item(names::kColumnTeesItem, QStringLiteral("Тавры колонные ГОСТ 26020 - 83"));
    N26020833 = item(names::kWideTeesItem, QStringLiteral("Тавры широкополочные ГОСТ 26020 - 83"));
    PopupMenu1->addSeparator();
    N362287801 =
        item(names::kSquareHollowItem,
             QStringLiteral("Профили гнутые замкнутые сварные квадратные по ГОСТ 30245-2003"));
    N3024520031 = item(names::kRectHollowItem, QStringLiteral("Профили гнутые замкнутые сварные "
                                                              "прямоугольные по ГОСТ 30245-2003"));
    // These two catalogues are not offered as variants.
    setCommandEnabled(N8510861, false);
    setCommandEnabled(N3024520031, false);
    SechenButton->setMenu(PopupMenu1);
    if (auto* button = qobject_cast<QToolButton*>(HandBar->widgetForAction(SechenButton)))
        button->setPopupMode(QToolButton::MenuButtonPopup);

    connect(HandButton, &QAction::triggered, this, &MainWindow::onStepByStepMode);
    connect(AutoButton, &QAction::triggered, this, &MainWindow::onAutomaticMode);
    connect(OptionsButton, &QAction::triggered, this, &MainWindow::onPassport);
    connect(StraingButton, &QAction::triggered, this, &MainWindow::onMemberInput);
    connect(GammaNButton, &QAction::triggered, this, &MainWindow::onGammaN);
    connect(GammaCButton, &QAction::triggered, this, &MainWindow::onGammaC);
    connect(RyButton, &QAction::triggered, this, &MainWindow::onSteel);
    connect(Landa1Button, &QAction::triggered, this, &MainWindow::onCompressionLimits);
    connect(Landa2Button, &QAction::triggered, this, &MainWindow::onTensionLimits);
}

void MainWindow::buildMenu() {
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(names::kMenuBar);

    QMenu* file = MainMenu1->addMenu(QStringLiteral("&Файл"));
    N19 = makeCommand(names::kCalculatorItem, QStringLiteral("&Калькулятор"), QString());
    Fi1 = makeCommand(names::kPhiItem, QStringLiteral("К&оэффициент Fi"), QString());
    N8 = makeCommand(names::kExitItem, QStringLiteral("Выход"), QString());
    N8->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    QAction* project = makeCommand(names::kProjectButton, QStringLiteral("&Проект..."),
                                   QStringLiteral("Проект: все стержни фермы в одной таблице"));
    connect(project, &QAction::triggered, this, [this] { openProjectWindow(this); });
    file->addAction(project);
    MainBar->insertAction(ButtonCalc, project);
    MainBar->insertSeparator(ButtonCalc);
    file->addAction(N19);
    file->addAction(Fi1);
    file->addSeparator();
    file->addAction(N8);

    QMenu* mode = MainMenu1->addMenu(QStringLiteral("&Подбор"));
    N14 = makeCommand(names::kStepByStepItem, QStringLiteral("&Пошаговый подбор сечений стержней"),
                      QString());
    N15 = makeCommand(names::kAutomaticItem,
                      QStringLiteral("&Автоматический подбор сечений стержней"), QString());
    N14->setCheckable(true);
    N15->setCheckable(true);
    modeItems = new QActionGroup(this);
    modeItems->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    modeItems->addAction(N14);
    modeItems->addAction(N15);
    mode->addAction(N14);
    mode->addAction(N15);

    QMenu* input = MainMenu1->addMenu(QStringLiteral("&Исходные даные"));
    N17 = makeCommand(names::kInputItem, QStringLiteral("&Основные данные"), QString());
    N16 = makeCommand(names::kPassportItem, QStringLiteral("&Паспорт"), QString());
    N9 = makeCommand(names::kGammaNItem, QStringLiteral("&Коэффициент надежности по нагрузке"),
                     QString());
    N10 = makeCommand(names::kGammaCItem,
                      QStringLiteral("К&оэффициент надежности по назначению (СНиП II-23-81*)"),
                      QString());
    N11 =
        makeCommand(names::kSteelItem, QStringLiteral("К&ласс стали (СНиП II-23-81*)"), QString());
    N12 = makeCommand(names::kCompressionLimitItem,
                      QStringLiteral("П&редельные гибкости для сжатых стержней (СНиП II-23-81*)"),
                      QString());
    N13 = makeCommand(
        names::kTensionLimitItem,
        QStringLiteral("Пр&едельные гибкости для растянутых стержней (СНиП II-23-81*)"), QString());
    input->addAction(N17);
    input->addAction(N16);
    input->addSeparator();
    for (QAction* a : {N9, N10, N11, N12, N13})
        input->addAction(a);
    setCommandEnabled(N17, false);
    setCommandEnabled(N12, false);
    setCommandEnabled(N13, false);

    QMenu* catalogue = MainMenu1->addMenu(QStringLiteral("&Сортамент"));
    N18 = makeCommand(names::kSectionTypeItem, QStringLiteral("&Выбор типа сечения"), QString());
    catalogue->addAction(N18);
    setCommandEnabled(N18, false);

    QMenu* help = MainMenu1->addMenu(QStringLiteral("&?"));
    N23 = makeCommand(names::kHelpItem, QStringLiteral("Справка"), QString());
    N23->setShortcut(QKeySequence(Qt::Key_F1));
    N24 = makeCommand(names::kContextSearchItem, QStringLiteral("&Контекстный поиск"), QString());
    N22 = makeCommand(names::kLicenceItem, QStringLiteral("&Лицензионное соглашение"), QString());
    N7 = makeCommand(names::kAboutItem, QStringLiteral("&О программе..."), QString());
    help->addAction(N23);
    help->addAction(N24);
    help->addAction(N22);
    help->addSeparator();
    help->addAction(N7);

    connect(N8, &QAction::triggered, this, &MainWindow::close);
    connect(N14, &QAction::triggered, this, &MainWindow::onStepByStepMenu);
    connect(N15, &QAction::triggered, this, &MainWindow::onAutomaticMenu);
    connect(N17, &QAction::triggered, this, &MainWindow::onMemberInput);
    connect(N16, &QAction::triggered, this, &MainWindow::onPassport);
    connect(N9, &QAction::triggered, this, &MainWindow::onGammaN);
    connect(N10, &QAction::triggered, this, &MainWindow::onGammaC);
    connect(N11, &QAction::triggered, this, &MainWindow::onSteel);
    connect(N12, &QAction::triggered, this, &MainWindow::onCompressionLimits);
    connect(N13, &QAction::triggered, this, &MainWindow::onTensionLimits);
    connect(N23, &QAction::triggered, this, &MainWindow::onHelpContents);
    connect(N24, &QAction::triggered, this, &MainWindow::onHelpContents);
    connect(N22, &QAction::triggered, this, &MainWindow::onLicence);
}

// The commands of the selection, the results and the tools run their step
// objects directly (made after the bars, with the windows they drive).
void MainWindow::connectStepCommands() {
    SelectionSteps* selection = selection_.get();
    for (QAction* a : {SechenButton, N18})
        connect(a, &QAction::triggered, selection, &SelectionSteps::onSectionType);
    connect(FasonkaButton, &QAction::triggered, selection, &SelectionSteps::onGussetChosen);
    connect(Ugol1Button, &QAction::triggered, selection, &SelectionSteps::onEqualAnglesChosen);
    connect(Ugol2Button, &QAction::triggered, selection, &SelectionSteps::onUnequalAnglesChosen);
    connect(TavrButton, &QAction::triggered, selection, &SelectionSteps::onTeesChosen);
    connect(Prof1Button, &QAction::triggered, selection, &SelectionSteps::onSquareHollowChosen);
    connect(Prof2Button, &QAction::triggered, selection, &SelectionSteps::onRectHollowChosen);
    connect(RoundButton, &QAction::triggered, selection, &SelectionSteps::onPipesChosen);
    connect(N8509931, &QAction::triggered, selection, &SelectionSteps::onFullEqualAnglesVariant);
    connect(NTrubaSvar0, &QAction::triggered, selection,
            &SelectionSteps::onWeldedPipesShortVariant);
    connect(NTrubaSvar1, &QAction::triggered, selection, &SelectionSteps::onWeldedPipesFullVariant);
    connect(NTrubaDef, &QAction::triggered, selection, &SelectionSteps::onSeamlessPipesVariant);
    connect(N26020831, &QAction::triggered, selection, &SelectionSteps::onBeamTeesVariant);
    connect(N26020832, &QAction::triggered, selection, &SelectionSteps::onColumnTeesVariant);
    connect(N26020833, &QAction::triggered, selection, &SelectionSteps::onWideTeesVariant);
    connect(N362287801, &QAction::triggered, selection, &SelectionSteps::onSquareHollowVariant);

    connect(RunButton, &QAction::triggered, results_.get(), &ResultsSteps::onResults);

    ToolCommands* tools = tools_.get();
    for (QAction* a : {ButtonCalc, N19})
        connect(a, &QAction::triggered, tools, &ToolCommands::onCalculator);
    for (QAction* a : {ToolFi, Fi1})
        connect(a, &QAction::triggered, tools, &ToolCommands::onPhiCalculator);
    for (QAction* a : {ToolButton3, N7})
        connect(a, &QAction::triggered, tools, &ToolCommands::onAbout);
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(names::kStatusBar);
    bar->setSizeGripEnabled(false);
    const int widths[4] = {100, 70, 200, 50};
    const QString texts[4] = {QStringLiteral("Kelvor"), QStringLiteral("01/11/2010"), QString(),
                              QStringLiteral("7.1")};
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(texts[i], bar);
        StatusPanels[i]->setObjectName(names::kStatusPanels[i]);
        StatusPanels[i]->setAlignment(Qt::AlignCenter);
        StatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        StatusPanels[i]->setMinimumWidth(widths[i]);
        bar->addWidget(StatusPanels[i]);
    }
    showDesignCode();
}

// The third panel names the design code of the passport. Under the two older
// codes it keeps the text it has always had (SNiP II-23-81*, φ by it or by
// SP 53-102-2004); under SP 16.13330.2017 it names that code. Its hint names
// the passport's code in every case.
void MainWindow::showDesignCode() {
    const DesignState& ds = member_.state;
    const bool sp16 = ds.designCode == calc::CodeSp16;
    StatusPanels[2]->setText(sp16 ? QStringLiteral("СП 16.13330.2017")
                                  : QStringLiteral("СНиП II-23-81*, СП 53-102-2004"));
    const QString code = sp16                           ? QStringLiteral("СП 16.13330.2017")
                         : ds.designCode == calc::CodeSp ? QStringLiteral("СП 53-102-2004")
                                                        : QStringLiteral("СНиП II-23-81*");
    StatusPanels[2]->setToolTip(QStringLiteral("Нормы проектирования: ") + code);
}

// A short road map in the otherwise empty client area.
void MainWindow::buildGuide() {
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
    guide->setWordWrap(true);
    setCentralWidget(guide);
}
