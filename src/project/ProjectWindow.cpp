/*
 * A main window that edits a project of truss members. It owns a ProjectModel, a TakeoffModel
 * derived from it, and a DesignRunner that designs members off the GUI thread. A member table
 * views the model through MemberProxyModel, with a takeoff table, a passport panel and a truss
 * dock beside it. When the model asks for a design (designRequested), startRun splits the ids into
 * parts of at most kRunPart; runFinished starts each following part and then the ids that came in
 * meanwhile, and setRunning locks the model and the edit actions for the whole run. Opening a file
 * with unsaved changes first goes through mayClose, and saving marks the undo stack clean. Exports
 * and printing demand that every member be designed.
 */
#include "project/ProjectWindow.h"

#include "batch/BatchProject.h"
#include "batch/SteelTakeoff.h"
#include "common/FreedMemory.h"
#include "common/HelpKey.h"
#include "common/InputFile.h"
#include "common/Modal.h"
#include "common/NumberFormat.h"
#include "common/SaveFile.h"
#include "project/BatchMessages.h"
#include "project/DesignRunner.h"
#include "project/MemberProxyModel.h"
#include "project/MemberTable.h"
#include "project/ProjectModel.h"
#include "project/ProjectPrint.h"
#include "project/RecentFiles.h"
#include "project/TakeoffModel.h"
#include "project/TrussPanel.h"
#include "project/TrussPanelNames.h"
#include "report/PassportMemory.h"
#include "report/PassportNames.h"

#include <cerrno>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <thread>
#include <utility>

namespace project {

namespace {

// A project or CSV file read by the batch's reader and within its limit. Only
// a regular file: a device or a named pipe is refused at once, never read
// without end or waited for.
bool readInput(const QString& fileName, QByteArray& bytes, QString& error) {
    // Refuses anything but a regular file and anything over batch::kMaxInputBytes; each failure is
    // turned into a message for the error box.
    const common::InputRead read = common::readWholeInput(fileName, bytes, batch::kMaxInputBytes,
                                                          common::InputSources::RegularOnly);
    switch (read.failure) {
    case common::InputRead::Failure::None:
        return true;
    case common::InputRead::Failure::NotRegular:
        error = QStringLiteral("это не обычный файл (устройство, канал или сокет)");
        break;
    case common::InputRead::Failure::TooLarge:
        error = QStringLiteral("файл больше 256 МиБ");
        break;
    case common::InputRead::Failure::CannotOpen:
    case common::InputRead::Failure::CannotRead:
        // A missing file gets its own wording; other errno values are worded by
        // russianSystemReason.
        error = read.errorNumber == ENOENT
                    ? QStringLiteral("файл не существует")
                    : common::russianSystemReason(read.errorNumber, read.systemText);
        break;
    }
    return false;
}

// The members a report run left out of the files, each with why.
QStringList leftOutMembers(const batch::RunResult& run) {
    // One line per member whose outcome was not written; a member with no problem text is reported
    // as having no accepted section.
    QStringList lines;
    for (const batch::MemberOutcome& m : run.members)
        if (!m.written)
            lines << QStringLiteral("стержень %1 «%2»: %3")
                         .arg(m.number)
                         .arg(m.name, m.problem.isEmpty() ? QStringLiteral("нет принятого сечения")
                                                          : russianProblem(m.problem));
    return lines;
}

// A new project's passport: the project code, author and organisation typed
// last; the defaults when the batch would refuse them.
void startProject(ProjectModel& model) {
    // The three remembered texts replace those fields in the default passport.
    const report::PassportTexts texts = report::rememberedPassportTexts();
    QJsonObject passport = defaultPassportJson();
    passport.insert(QStringLiteral("shifr"), texts.projectCode);
    passport.insert(QStringLiteral("author"), texts.author);
    passport.insert(QStringLiteral("organisation"), texts.organisation);
    // If the model refuses that passport, the project starts from newProject() without one.
    if (!model.newProject(passport))
        model.newProject();
}

// The first problems of a list for an error box.
QString problemList(const QStringList& problems) {
    // Example: 25 problems give the first 20 lines and then "… и еще 5".
    constexpr int kShown = 20;
    QStringList shown = problems.mid(0, kShown);
    if (problems.size() > kShown)
        shown << QStringLiteral("… и еще %1").arg(problems.size() - kShown);
    return shown.join(QLatin1Char('\n'));
}

} // namespace

// The runner gets one thread per hardware thread when the engine is concurrent, otherwise a single
// thread.
ProjectWindow::ProjectWindow(DesignEngine engine, QWidget* parent)
    : QMainWindow(parent), engine_(std::move(engine)), model_(new ProjectModel(this)),
      takeoff_(new TakeoffModel(this)),
      runner_(new DesignRunner(engine_.design, this,
                               engine_.concurrent ? int(std::thread::hardware_concurrency()) : 1)) {
    setObjectName(QStringLiteral("ProjectWindow"));
    setWindowFlag(Qt::Window);
    startProject(*model_);
    model_->setDesigner(engine_.design);

    // The table shows proxy rows; modelRow turns them back into project rows.
    proxy_ = new MemberProxyModel(this);
    proxy_->setSourceModel(model_);
    table_ = new MemberTable(*model_, *proxy_, this);

    takeoffTable_ = new QTableView(this);
    takeoffTable_->setObjectName(QStringLiteral("TakeoffTable"));
    takeoffTable_->setModel(takeoff_);
    takeoffTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    takeoffTable_->verticalHeader()->hide();
    // Row height: the table's font height plus 6 pixels.
    takeoffTable_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    takeoffTable_->horizontalHeader()->setStretchLastSection(false);
    takeoffTable_->setShowGrid(false);

    auto* takeoffBox = new QWidget(this);
    auto* takeoffLayout = new QVBoxLayout(takeoffBox);
    takeoffLayout->setContentsMargins(0, 4, 0, 0);
    auto* takeoffTitle = new QLabel(QStringLiteral("<b>Ведомость расхода стали</b> — прокат "
                                                   "стержней, записываемых в отчет (без фасонок, "
                                                   "сварных швов и болтов)"),
                                    takeoffBox);
    takeoffLayout->addWidget(takeoffTitle);
    takeoffLayout->addWidget(takeoffTable_);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(buildTableBox());
    splitter->addWidget(takeoffBox);
    // The member table takes 3 parts of the height and the takeoff 2.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(buildPassportPanel());
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("ProjectSummary"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("DesignProgress"));
    progress_->setFormat(QStringLiteral("%v из %m"));
    // Wide enough for the longest run's text on one line (a project holds at
    // most batch::kMaxMembers).
    const QString longest = QStringLiteral("%1 из %1").arg(batch::kMaxMembers);
    progress_->setFixedWidth(progress_->fontMetrics().horizontalAdvance(longest) + 32);
    progress_->hide();
    cancel_ = new QPushButton(QStringLiteral("Прервать"), this);
    cancel_->setObjectName(QStringLiteral("CancelDesign"));
    cancel_->hide();
    statusBar()->addWidget(summary_, 1);
    statusBar()->addPermanentWidget(progress_);
    statusBar()->addPermanentWidget(cancel_);

    // The truss: its panel docked above the table, shown while the project
    // has one.
    trussPanel_ = new TrussPanel(*model_, this);
    trussDock_ = new QDockWidget(QStringLiteral("Ферма"), this);
    trussDock_->setObjectName(QString::fromLatin1(TrussPanelNames::kDock));
    trussDock_->setWidget(trussPanel_);
    trussDock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                            QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::TopDockWidgetArea, trussDock_);
    // The dock is shown only while the model has a truss, and trussChanged keeps it that way.
    trussDock_->setVisible(model_->truss() != nullptr);
    connect(model_, &ProjectModel::trussChanged, this,
            [this] { trussDock_->setVisible(model_->truss() != nullptr); });

    // buildMenus adds copyAction_, pasteAction_ and failingOnlyAction_, which buildActions does
    // not set, so the menus and tool bar are built after both action steps.
    buildActions();
    buildTableActions();
    buildMenus();
    buildToolBar();
    HelpKey::bind(this, kHelpContext);

    connect(cancel_, &QPushButton::clicked, this, &ProjectWindow::cancelDesign);
    // Queued, so the error box opens after the model's current call has returned, not inside it.
    connect(
        model_, &ProjectModel::editRefused, this,
        [this](const QString& message) { common::Modal::error(this, message); },
        Qt::QueuedConnection);
    connect(model_, &ProjectModel::designRequested, this, &ProjectWindow::startRun);
    // takeoffQueued_ merges a burst of outcome changes into one takeoff refresh: 250 ms later
    // during a run, otherwise on the next turn of the event loop.
    connect(model_, &ProjectModel::outcomesChanged, this, [this] {
        if (takeoffQueued_)
            return;
        takeoffQueued_ = true;
        // While a run brings its outcomes the takeoff follows a few times a
        // second (it counts every member); the run's end brings it up to date.
        QTimer::singleShot(designing() ? 250 : 0, this, [this] {
            // refreshTakeoff clears the flag, so a refresh made in the meantime (for example at
            // the run's end) makes this timer do nothing.
            if (takeoffQueued_)
                refreshTakeoff();
        });
    });
    connect(model_, &ProjectModel::passportChanged, this, &ProjectWindow::refreshPassport);
    connect(model_->undoStack(), &QUndoStack::cleanChanged, this, &ProjectWindow::refreshTitle);
    connect(runner_, &DesignRunner::outcomes, model_, &ProjectModel::setOutcomes);
    // runBefore_ counts the ids of the parts already done and `done` counts those of the current
    // part. Example: runTotal_ 250, runBefore_ 200 and done 20 show 220 of 250.
    connect(runner_, &DesignRunner::progress, this, [this](int done, int) {
        progress_->setMaximum(runTotal_);
        progress_->setValue(runBefore_ + done);
    });
    connect(runner_, &DesignRunner::finished, this, &ProjectWindow::runFinished);
    connectTable();

    // Designs the starting project, then fills the passport, takeoff, title and column widths from
    // the result.
    model_->designAllNow();
    refreshPassport();
    refreshTakeoff();
    refreshTitle();
    fitColumns();
    resize(1280, 760);
}

void ProjectWindow::showTruss() {
    // A project without a truss gets the default input; if the model refuses it, the dock stays as
    // it was.
    if (!model_->truss() && !model_->setTruss(truss::defaultInput()))
        return;
    trussDock_->show();
    trussDock_->raise();
}

void ProjectWindow::fitColumns() {
    // While a run goes (a file just opened) only the inputs, whose texts are
    // final: the columns stay put as the results come in, and the run's end
    // fits them all.
    if (designing()) {
        for (int c = ColName; c < ColTaken; ++c)
            table_->resizeColumnToContents(c);
        return;
    }
    table_->resizeColumnsToContents();
    // The verdict column is at least as wide as "не проходит" plus 12 pixels.
    const int verdict = table_->fontMetrics().horizontalAdvance(QStringLiteral("не проходит")) + 12;
    table_->setColumnWidth(ColVerdict, std::max(table_->columnWidth(ColVerdict), verdict));
    // Room for the bar beside the number.
    for (const int barColumn : {int(ColUtilisation), int(ColLocal)})
        table_->setColumnWidth(
            barColumn,
            std::max(table_->columnWidth(barColumn),
                     table_->fontMetrics().horizontalAdvance(QStringLiteral("0.000")) * 3));
}

ProjectWindow::~ProjectWindow() {
    // The children (the model and its undo stack among them) go after this
    // body, when the window is no longer a ProjectWindow: their last signals
    // must not reach its slots.
    model_->undoStack()->disconnect(this);
    model_->disconnect(this);
    runner_->disconnect(this);
    // The run is cancelled and waited for, so no worker is still running once the window is gone.
    runner_->cancel();
    runner_->wait();
}

void ProjectWindow::setMemberWindows(MemberWindows* windows) {
    memberWindows_ = windows;
    // Results windows open only when the windows are set and no run is going.
    resultsAction_->setEnabled(windows != nullptr && !designing());
}

// ---- Building ----------------------------------------------------------------

void ProjectWindow::buildActions() {
    // An empty key or tip leaves that property unset; a tip serves as both the tooltip and the
    // status-bar text.
    const auto action = [this](const char* name, const QString& text, const QKeySequence& key,
                               const QString& tip) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        if (!tip.isEmpty()) {
            a->setToolTip(tip);
            a->setStatusTip(tip);
        }
        return a;
    };
    newAction_ = action("ProjectNew", QStringLiteral("Новый"), QKeySequence::New,
                        QStringLiteral("Новый проект"));
    openAction_ = action("ProjectOpen", QStringLiteral("Открыть..."), QKeySequence::Open,
                         QStringLiteral("Открыть файл проекта (JSON kelvor-batch)"));
    saveAction_ = action("ProjectSave", QStringLiteral("Сохранить"), QKeySequence::Save,
                         QStringLiteral("Сохранить проект"));
    saveAsAction_ = action("ProjectSaveAs", QStringLiteral("Сохранить как..."),
                           QKeySequence::SaveAs, QString());
    importAction_ = action("ProjectImport", QStringLiteral("Импорт стержней из CSV..."), {},
                           QStringLiteral("Добавить стержни из файла CSV (как kelvor-batch "
                                          "--members)"));
    reportAction_ = action("ProjectReport", QStringLiteral("Отчет..."), {},
                           QStringLiteral("Записать отчет и сводную таблицу всех стержней, "
                                          "как их пишет kelvor-batch"));
    takeoffAction_ = action("ProjectTakeoffCsv", QStringLiteral("Ведомость в CSV..."), {},
                            QStringLiteral("Записать ведомость расхода стали в файл CSV"));
    printAction_ = action("ProjectPrint", QStringLiteral("Печать..."), QKeySequence::Print,
                          QStringLiteral("Печать сводки проекта"));
    previewAction_ =
        action("ProjectPrintPreview", QStringLiteral("Предварительный просмотр..."), {},
               QStringLiteral("Сводка проекта на листах, как она будет напечатана"));
    pdfAction_ = action("ProjectPdf", QStringLiteral("PDF..."), {},
                        QStringLiteral("Сводка проекта в файл PDF"));
    closeAction_ = action("ProjectClose", QStringLiteral("Закрыть"), QKeySequence::Close, {});
    // Short texts for the tool bar; the step undone or redone in the tip.
    QUndoStack* undo = model_->undoStack();
    undoAction_ = action("ProjectUndo", QStringLiteral("Отменить"), QKeySequence::Undo, {});
    redoAction_ = action("ProjectRedo", QStringLiteral("Повторить"), QKeySequence::Redo, {});
    // Ctrl+Y redoes as well as the platform's own Redo key.
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});
    // Runs on each change of the undo index or of the clean state; setRunning repeats the enabling
    // part, because a run's start and end emit neither signal.
    const auto refreshUndo = [this, undo] {
        const bool running = designing();
        undoAction_->setEnabled(!running && undo->canUndo());
        redoAction_->setEnabled(!running && undo->canRedo());
        undoAction_->setToolTip(QStringLiteral("Отменить: %1").arg(undo->undoText()));
        redoAction_->setToolTip(QStringLiteral("Повторить: %1").arg(undo->redoText()));
    };
    connect(undo, &QUndoStack::indexChanged, this, refreshUndo);
    connect(undo, &QUndoStack::cleanChanged, this, refreshUndo);
    // A step of many members (a paste) designs each of them once, together.
    connect(undoAction_, &QAction::triggered, this, [this, undo] {
        model_->holdDesign();
        undo->undo();
        model_->releaseDesign();
    });
    connect(redoAction_, &QAction::triggered, this, [this, undo] {
        model_->holdDesign();
        undo->redo();
        model_->releaseDesign();
    });
    // Sets the starting state, before either signal has fired.
    refreshUndo();
    addAction_ = action("MemberAdd", QStringLiteral("Добавить"), QKeySequence(Qt::Key_Insert),
                        QStringLiteral("Добавить стержень (значения окон ввода по умолчанию)"));
    duplicateAction_ =
        action("MemberDuplicate", QStringLiteral("Дублировать"), QKeySequence(Qt::CTRL | Qt::Key_D),
               QStringLiteral("Копии выделенных стержней"));
    removeAction_ =
        action("MemberRemove", QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
               QStringLiteral("Удалить выделенные стержни"));
    upAction_ = action("MemberUp", QStringLiteral("Выше"), QKeySequence(Qt::CTRL | Qt::Key_Up),
                       QStringLiteral("Переместить стержень вверх"));
    downAction_ =
        action("MemberDown", QStringLiteral("Ниже"), QKeySequence(Qt::CTRL | Qt::Key_Down),
               QStringLiteral("Переместить стержень вниз"));
    designAction_ = action("DesignAll", QStringLiteral("Рассчитать все"), QKeySequence(Qt::Key_F9),
                           QStringLiteral("Подобрать и проверить "
                                          "сечения всех стержней"));
    cancelAction_ =
        action("DesignCancel", QStringLiteral("Прервать"), {}, QStringLiteral("Прервать расчет"));
    // Cancel stays off until a run starts, and the results action stays off until setMemberWindows
    // provides the windows.
    cancelAction_->setEnabled(false);
    resultsAction_ = action("MemberResults", QStringLiteral("Окно результатов"),
                            QKeySequence(Qt::CTRL | Qt::Key_R),
                            QStringLiteral("Открыть стержень в окне результатов (двойной щелчок "
                                           "по результату)"));
    resultsAction_->setEnabled(false);
    trussAction_ =
        action("ProjectTruss", QStringLiteral("Ферма..."), QKeySequence(Qt::CTRL | Qt::Key_T),
               QStringLiteral("Ферма по очертанию: геометрия, нагрузка, усилия и "
                              "подбор всех стержней"));
    connect(trussAction_, &QAction::triggered, this, &ProjectWindow::showTruss);

    connect(newAction_, &QAction::triggered, this, &ProjectWindow::newProject);
    connect(openAction_, &QAction::triggered, this, &ProjectWindow::openAsked);
    connect(saveAction_, &QAction::triggered, this, &ProjectWindow::save);
    connect(saveAsAction_, &QAction::triggered, this, &ProjectWindow::saveAsAsked);
    connect(importAction_, &QAction::triggered, this, &ProjectWindow::importAsked);
    connect(reportAction_, &QAction::triggered, this, &ProjectWindow::reportAsked);
    connect(takeoffAction_, &QAction::triggered, this, &ProjectWindow::takeoffAsked);
    connect(printAction_, &QAction::triggered, this, &ProjectWindow::printAsked);
    connect(previewAction_, &QAction::triggered, this, &ProjectWindow::previewAsked);
    connect(pdfAction_, &QAction::triggered, this, &ProjectWindow::pdfAsked);
    connect(closeAction_, &QAction::triggered, this, &QWidget::close);
    connect(addAction_, &QAction::triggered, this, &ProjectWindow::addMember);
    connect(duplicateAction_, &QAction::triggered, this, &ProjectWindow::duplicateMembers);
    connect(removeAction_, &QAction::triggered, this, &ProjectWindow::removeMembers);
    connect(upAction_, &QAction::triggered, this, &ProjectWindow::moveUp);
    connect(downAction_, &QAction::triggered, this, &ProjectWindow::moveDown);
    connect(designAction_, &QAction::triggered, this, &ProjectWindow::designAll);
    connect(cancelAction_, &QAction::triggered, this, &ProjectWindow::cancelDesign);
    connect(resultsAction_, &QAction::triggered, this, [this] {
        const QModelIndex current = table_->currentIndex();
        // The current index is a proxy row; openMember takes the project's row.
        if (current.isValid())
            openMember(modelRow(current.row()));
    });
}

void ProjectWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addAction(newAction_);
    file->addAction(openAction_);
    recentMenu_ = file->addMenu(QStringLiteral("Недавние"));
    recentMenu_->setObjectName(QStringLiteral("RecentProjects"));
    // The list is rebuilt each time the menu opens, so it reflects the latest list from
    // RecentFiles.
    connect(recentMenu_, &QMenu::aboutToShow, this, &ProjectWindow::refreshRecentMenu);
    file->addAction(saveAction_);
    file->addAction(saveAsAction_);
    file->addSeparator();
    file->addAction(importAction_);
    file->addSeparator();
    file->addAction(reportAction_);
    file->addAction(takeoffAction_);
    file->addAction(printAction_);
    file->addAction(previewAction_);
    file->addAction(pdfAction_);
    file->addSeparator();
    file->addAction(closeAction_);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    edit->addAction(undoAction_);
    edit->addAction(redoAction_);
    edit->addSeparator();
    edit->addAction(copyAction_);
    edit->addAction(pasteAction_);
    edit->addSeparator();
    for (QAction* a : {addAction_, duplicateAction_, removeAction_, upAction_, downAction_})
        edit->addAction(a);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&Вид"));
    view->addAction(failingOnlyAction_);
    QMenu* columns = view->addMenu(QStringLiteral("Столбцы"));
    columns->setObjectName(QStringLiteral("ColumnsMenu"));
    // These are the header menu's own QAction objects, so showing or hiding a column from either
    // menu checks it in both.
    columns->addActions(table_->columnMenu()->actions()); // the header's menu

    QMenu* design = menuBar()->addMenu(QStringLiteral("&Расчет"));
    design->addAction(trussAction_);
    design->addSeparator();
    design->addAction(designAction_);
    design->addAction(cancelAction_);
    design->addSeparator();
    design->addAction(resultsAction_);
}

void ProjectWindow::buildToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Проект"));
    bar->setObjectName(QStringLiteral("ProjectBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(openAction_);
    bar->addAction(saveAction_);
    bar->addSeparator();
    bar->addAction(undoAction_);
    bar->addAction(redoAction_);
    bar->addSeparator();
    for (QAction* a : {addAction_, duplicateAction_, removeAction_, upAction_, downAction_})
        bar->addAction(a);
    bar->addSeparator();
    bar->addAction(trussAction_);
    bar->addAction(designAction_);
    bar->addSeparator();
    bar->addAction(reportAction_);
    bar->addAction(pdfAction_);
}

QWidget* ProjectWindow::buildPassportPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PassportPanel"));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 4);
    // Each field gets a label before it, a length limit, a minimum width of `chars` letters x and
    // a stretch factor of `chars`.
    const auto edit = [&](const char* name, int length, const QString& label, int chars) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(length);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('x')) * chars);
        layout->addWidget(new QLabel(label, panel));
        layout->addWidget(e, chars);
        return e;
    };
    layout->addWidget(new QLabel(QStringLiteral("Нормы:"), panel));
    norms_ = new QComboBox(panel);
    norms_->setObjectName(QStringLiteral("PassportNorms"));
    // refreshPassport selects an item by passport().designCode used as an index, so this order
    // goes with that code.
    norms_->addItems({QString::fromUtf8(batch::kNormsSnip), QString::fromUtf8(batch::kNormsSp),
                      QString::fromUtf8(batch::kNormsSp16)});
    layout->addWidget(norms_);
    passportFile_ = edit("PassportFile", 10, QStringLiteral("Файл отчета:"), 10);
    shifr_ = edit("PassportShifr", 50, QStringLiteral("Шифр:"), 12);
    author_ = edit("PassportAuthor", 50, QStringLiteral("Исполнитель:"), 14);
    organisation_ = edit("PassportOrganisation", 50, QStringLiteral("Организация:"), 16);

    // activated fires only on the user's choice, not when refreshPassport sets the index.
    connect(norms_, &QComboBox::activated, this,
            [this] { commitPassport(QStringLiteral("norms"), norms_->currentText()); });
    const std::pair<QLineEdit*, const char*> fields[] = {{passportFile_, "file"},
                                                         {shifr_, "shifr"},
                                                         {author_, "author"},
                                                         {organisation_, "organisation"}};
    for (const auto& [e, field] : fields) {
        const QString key = QString::fromLatin1(field);
        // editingFinished fires on Enter or when the field loses focus; the field's key is
        // captured by value for the lambda.
        connect(e, &QLineEdit::editingFinished, this,
                [this, e = e, key] { commitPassport(key, e->text()); });
    }
    return panel;
}

// ---- Files ---------------------------------------------------------------------

QString ProjectWindow::askFile(const char* objectName, const QString& caption,
                               const QString& filter, bool save, const QString& suffix) {
    // Starts in the project file's folder, or in the current directory for an unsaved project.
    QFileDialog dialog(this, caption,
                       fileName_.isEmpty() ? QDir::currentPath()
                                           : QFileInfo(fileName_).absolutePath());
    dialog.setObjectName(QString::fromLatin1(objectName));
    // An empty filter turns the dialog into a folder chooser; otherwise save mode allows a new
    // name and open mode only an existing file.
    if (filter.isEmpty()) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setNameFilter(filter);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(suffix);
    }
    // Returns an empty string when the dialog is cancelled or nothing is selected.
    if (common::Modal::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString ProjectWindow::askExportFile(const char* objectName, const QString& caption,
                                     const QString& filter, const QString& suffix) {
    const QDir folder(fileName_.isEmpty() ? QDir::currentPath()
                                          : QFileInfo(fileName_).absolutePath());
    QFileDialog dialog(this, caption, folder.path());
    dialog.setObjectName(QString::fromLatin1(objectName));
    dialog.setNameFilter(filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    // Suggests the project's base name with the suffix in that folder. Example: project
    // "/w/roof.json" with suffix "pdf" suggests "/w/roof.pdf".
    dialog.selectFile(folder.filePath(exportBaseName() + QLatin1Char('.') + suffix));
    if (common::Modal::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The name of the files made from the project: its file's, else the
// passport's report file name.
QString ProjectWindow::exportBaseName() const {
    // completeBaseName drops only the last suffix: "roof.v2.json" gives "roof.v2".
    if (!fileName_.isEmpty())
        return QFileInfo(fileName_).completeBaseName();
    const QString report = model_->passport().file.trimmed();
    // A blank report name becomes "Noname".
    return report.isEmpty() ? QStringLiteral("Noname") : report;
}

void ProjectWindow::rememberFile(const QString& fileName) {
    // RecentFiles is built for each call; the list is kept by it, not by the window.
    RecentFiles().add(fileName);
}

void ProjectWindow::refreshRecentMenu() {
    recentMenu_->clear();
    const QStringList files = RecentFiles().list();
    for (const QString& f : files) {
        QAction* a = recentMenu_->addAction(QDir::toNativeSeparators(f));
        connect(a, &QAction::triggered, this, [this, f] {
            // An entry is dropped only when opening fails and the file no longer exists; a file
            // that exists but fails to open stays listed.
            if (!openFile(f) && !QFileInfo::exists(f))
                RecentFiles().remove(f);
        });
    }
    recentMenu_->setEnabled(true);
    if (files.isEmpty())
        recentMenu_->addAction(QStringLiteral("(нет)"))->setEnabled(false);
}

bool ProjectWindow::openFile(const QString& fileName) {
    // mayClose may save or ask the user, and false means the user chose to stay with the current
    // project.
    if (!mayClose())
        return false;
    if (designing()) {
        // A running design is cancelled and waited for before the model is replaced.
        runner_->cancel();
        waitForDesign();
    }
    QByteArray bytes;
    QString error;
    // On any failure the current project is left as it was.
    if (!readInput(fileName, bytes, error)) {
        common::Modal::error(this, QStringLiteral("Файл проекта «%1» не открывается: %2.")
                                       .arg(QDir::toNativeSeparators(fileName), error));
        return false;
    }
    // The file's text is given away: the rows keep what they need of it.
    OpenedProject opened = readProject(std::exchange(bytes, {}), fileName);
    if (!opened.errors.isEmpty()) {
        common::Modal::error(
            this, QStringLiteral("Файл проекта «%1» не открыт:\n%2")
                      .arg(QDir::toNativeSeparators(fileName), problemList(opened.errors)));
        return false;
    }
    model_->adopt(std::move(opened));
    common::returnFreedMemory(); // what reading the file took and let go
    // The absolute path is kept, so the title, the dialogs' start folder and the recent list all
    // use the full path.
    fileName_ = QFileInfo(fileName).absoluteFilePath();
    rememberFile(fileName_);
    refreshTitle();
    fitColumns();
    return true;
}

OpenedProject ProjectWindow::readProject(QByteArray bytes, const QString& fileName) {
    // Files below kReadInBackground are read on the GUI thread.
    if (bytes.size() < kReadInBackground)
        return ProjectModel::read(std::move(bytes));
    // The window keeps drawing (the progress bar moves) but takes no input
    // until the file is read: nothing can change the project meanwhile.
    opening_ = true;
    statusBar()->showMessage(
        QStringLiteral("Открывается проект «%1»…").arg(QFileInfo(fileName).fileName()));
    progress_->setRange(0, 0);
    progress_->show();
    OpenedProject opened;
    QEventLoop loop;
    // `opened` and `bytes` are captured by reference; they stay valid because join comes before
    // the return. The quit is queued to the loop, so even if the reader finishes before exec
    // starts, exec processes the quit once it runs and returns.
    std::thread reader([&] {
        opened = ProjectModel::read(std::move(bytes));
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Timers, painting and the runner's signals are still handled; only user input is held back.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    reader.join();
    progress_->hide();
    // A range of 0..0 showed a busy indicator; 0..1 ends it.
    progress_->setRange(0, 1);
    statusBar()->clearMessage();
    // While opening_ is set, closeEvent refuses to close the window.
    opening_ = false;
    return opened;
}

bool ProjectWindow::saveFile(const QString& fileName) {
    // saveFileAtomically leaves the old file untouched on failure, as the message says.
    const common::SaveResult saved = common::saveFileAtomically(fileName, model_->toJson());
    if (!saved.ok()) {
        common::Modal::error(this,
                             QStringLiteral("Проект не сохранен в файл «%1»: %2. Файл на диске "
                                            "не изменен.")
                                 .arg(QDir::toNativeSeparators(fileName), saved.reason()));
        return false;
    }
    fileName_ = QFileInfo(fileName).absoluteFilePath();
    // Marking the stack clean emits cleanChanged, which updates the title's modified mark and the
    // undo tooltips.
    model_->undoStack()->setClean();
    rememberFile(fileName_);
    refreshTitle();
    return true;
}

bool ProjectWindow::importMembers(const QString& csvFileName) {
    // Refused without a message while a run is going.
    if (designing())
        return false;
    QByteArray bytes;
    QString error;
    if (!readInput(csvFileName, bytes, error)) {
        common::Modal::error(this, QStringLiteral("Файл «%1» не открывается: %2.")
                                       .arg(QDir::toNativeSeparators(csvFileName), error));
        return false;
    }
    // An empty list of problems means the members were added.
    const QStringList problems = model_->importCsv(bytes);
    if (!problems.isEmpty()) {
        common::Modal::error(
            this, QStringLiteral("Стержни из файла «%1» не добавлены:\n%2")
                      .arg(QDir::toNativeSeparators(csvFileName), problemList(problems)));
        return false;
    }
    return true;
}

bool ProjectWindow::writeReport(const QString& folder) {
    if (designing())
        return false;
    // The report and table file names come from the passport's file name; if either already exists
    // in the folder, the user is asked before it is replaced. Example: when both exist, both names
    // are listed, joined by "и".
    const report::PassportFileNames names = report::passportFileNames(model_->passport().file);
    const QDir dir(folder);
    QStringList existing;
    for (const QString& name : {names.fileName, names.tabFileName})
        if (QFileInfo::exists(dir.filePath(name)))
            existing << name;
    if (!existing.isEmpty() &&
        !common::Modal::ask(
            this, QStringLiteral("В папке «%1» уже есть %2. Заменить?")
                      .arg(QDir::toNativeSeparators(folder), existing.join(QStringLiteral(" и ")))))
        return false;
    // The report is written on the GUI thread, with a wait cursor for its duration.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const batch::RunResult run = engine_.report(model_->project(), folder);
    QApplication::restoreOverrideCursor();
    if (!run.ioError.isEmpty()) {
        common::Modal::error(this, run.ioError);
        return false;
    }
    const QStringList leftOut = leftOutMembers(run);
    const QString why = leftOut.isEmpty()
                            ? QString()
                            : QStringLiteral("\nНе записаны в отчет:\n") + problemList(leftOut);
    // If no member was written, no files exist, so the user is told so and why.
    if (run.written() == 0) {
        common::Modal::inform(
            this, QStringLiteral("Ни один стержень не записан. Файлы не созданы.") + why);
        return false;
    }
    common::Modal::inform(
        this, QStringLiteral("В папку «%1» записаны отчет %2 и таблица %3: стержней "
                             "%4 из %5.")
                      .arg(QDir::toNativeSeparators(folder), run.reportFile, run.tableFile)
                      .arg(run.written())
                      .arg(model_->memberCount()) +
                  why);
    return true;
}

bool ProjectWindow::exportTakeoff(const QString& csvFileName) {
    // Undesigned members would be missing from the takeoff, so the export is refused until every
    // member is designed.
    if (designing() || model_->undesigned() > 0) {
        common::Modal::error(
            this, QStringLiteral("Не все стержни рассчитаны: ведомость была бы неполной. "
                                 "Выполните «Рассчитать все»."));
        return false;
    }
    refreshTakeoff(); // not only when the event loop comes round to it
    const common::SaveResult saved =
        common::saveFileAtomically(csvFileName, takeoffSpreadsheetCsv(takeoff_->takeoff()));
    if (!saved.ok()) {
        common::Modal::error(this, QStringLiteral("Ведомость не записана в файл «%1»: %2.")
                                       .arg(QDir::toNativeSeparators(csvFileName), saved.reason()));
        return false;
    }

    statusBar()->showMessage(
        QStringLiteral("Ведомость записана: %1").arg(QDir::toNativeSeparators(csvFileName)));
    return true;
}

bool ProjectWindow::exportPdf(const QString& pdfFileName) {
    if (designing() || model_->undesigned() > 0) {
        common::Modal::error(this,
                             QStringLiteral("Не все стержни рассчитаны: выполните «Рассчитать "
                                            "все»."));
        return false;
    }
    refreshTakeoff();
    // The PDF is built in memory and then written atomically in one step. The painter inside
    // printProject ends when that call returns, which completes the document, and the writer's
    // block closes before buffer.data() is read.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // At 300 dots per inch, the page size paintProject receives is in those units.
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Kelvor"));
        writer.setTitle(QStringLiteral("Проект %1").arg(model_->passport().file));
        printProject(writer, *model_, *takeoff_, fileName_);
    }
    const common::SaveResult saved = common::saveFileAtomically(pdfFileName, buffer.data());
    if (!saved.ok()) {
        common::Modal::error(this, QStringLiteral("Файл «%1» не записан: %2.")
                                       .arg(QDir::toNativeSeparators(pdfFileName), saved.reason()));
        return false;
    }

    statusBar()->showMessage(
        QStringLiteral("Сводка проекта записана: %1").arg(QDir::toNativeSeparators(pdfFileName)));
    return true;
}

void ProjectWindow::newProject() {
    if (!mayClose())
        return;
    if (designing()) {
        runner_->cancel();
        waitForDesign();
    }
    // The cleared file name makes the title read "новый" and makes Save ask for a name.
    startProject(*model_);
    fileName_.clear();
    refreshTitle();
}

void ProjectWindow::openAsked() {
    const QString name = askFile("OpenProjectDialog", QStringLiteral("Открыть проект"),
                                 QStringLiteral("Проекты (*.json);;Все файлы (*)"), false, {});
    if (!name.isEmpty())
        openFile(name);
}

bool ProjectWindow::save() {
    // A project without a file goes through Save As; cancelling that returns false.
    return fileName_.isEmpty() ? saveAsAsked() : saveFile(fileName_);
}

bool ProjectWindow::saveAsAsked() {
    const QString name = askFile("SaveProjectDialog", QStringLiteral("Сохранить проект"),
                                 QStringLiteral("Проекты (*.json)"), true, QStringLiteral("json"));
    return !name.isEmpty() && saveFile(name);
}

void ProjectWindow::importAsked() {
    const QString name = askFile("ImportMembersDialog", QStringLiteral("Стержни из CSV"),
                                 QStringLiteral("CSV (*.csv);;Все файлы (*)"), false, {});
    if (!name.isEmpty())
        importMembers(name);
}

void ProjectWindow::reportAsked() {
    const QString folder =
        askFile("ReportFolderDialog", QStringLiteral("Папка для отчета и таблицы"), {}, false, {});
    if (!folder.isEmpty())
        writeReport(folder);
}

void ProjectWindow::takeoffAsked() {
    const QString name =
        askExportFile("TakeoffCsvDialog", QStringLiteral("Ведомость расхода стали"),
                      QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    if (!name.isEmpty())
        exportTakeoff(name);
}

// The summary is printed of a designed project only, its takeoff current.
bool ProjectWindow::readyToPrint() {
    if (designing() || model_->undesigned() > 0) {
        common::Modal::error(this,
                             QStringLiteral("Не все стержни рассчитаны: выполните «Рассчитать "
                                            "все»."));
        return false;
    }
    // Brings the takeoff up to date before it is printed, in case a refresh is still queued.
    refreshTakeoff();
    return true;
}

void ProjectWindow::printAsked() {
    if (!readyToPrint())
        return;
    // At high resolution, paintProject's page size is in the printer's device units.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (common::Modal::exec(dialog) != QDialog::Accepted)
        return;
    printProject(printer, *model_, *takeoff_, fileName_);
}

// "Предварительный просмотр...": the pages "Печать..." would print.
void ProjectWindow::previewAsked() {
    if (!readyToPrint())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    dialog.setWindowTitle(QStringLiteral("Предварительный просмотр — %1").arg(exportBaseName()));
    // The preview calls printProject on each paintRequested, for example whenever the page
    // settings change.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* pages) { printProject(*pages, *model_, *takeoff_, fileName_); });
    common::Modal::exec(dialog);
}

void ProjectWindow::pdfAsked() {
    const QString name = askExportFile("PdfDialog", QStringLiteral("Сводка проекта в PDF"),
                                       QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (!name.isEmpty())
        exportPdf(name);
}

bool ProjectWindow::mayClose() {
    // A clean undo stack means there are no unsaved changes, so nothing is asked.
    if (model_->undoStack()->isClean())
        return true;
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    QStringLiteral("Проект изменен. Сохранить изменения?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("UnsavedProjectQuestion"));
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    switch (common::Modal::exec(box)) {
    case QMessageBox::Save:
        // A cancelled or failed save returns false, so the caller keeps the project open.
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        // Cancel, or closing the box, keeps the project open.
        return false;
    }
}

void ProjectWindow::closeEvent(QCloseEvent* event) {
    // The window cannot close while a background read is running.
    if (opening_ || !mayClose()) {
        event->ignore();
        return;
    }
    if (designing()) {
        runner_->cancel();
        waitForDesign();
    }
    event->accept();
}

// ---- Members -------------------------------------------------------------------

QList<int> ProjectWindow::selectedRows() const {
    // The project's rows of the selected cells, in the project's order.
    QList<int> rows;
    // selectedIndexes gives every selected cell, so each project row is taken once; rows mapped to
    // a negative index are skipped.
    for (const QModelIndex& i : table_->selectionModel()->selectedIndexes())
        if (const int row = modelRow(i.row()); row >= 0 && !rows.contains(row))
            rows << row;
    // With no selection, the current cell's row is used.
    if (rows.isEmpty() && table_->currentIndex().isValid())
        rows << modelRow(table_->currentIndex().row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ProjectWindow::addMember() {
    const QList<int> rows = selectedRows();
    // The new member goes after the last selected row, or at the end when nothing is selected.
    const int at = rows.isEmpty() ? model_->memberCount() : rows.last() + 1;
    model_->addMember(at);
    setCurrentMember(at, ColName);
}

void ProjectWindow::duplicateMembers() {
    const QList<int> rows = selectedRows();
    model_->duplicateMembers(rows);
    // The current cell moves to the row after the last selected one.
    if (!rows.isEmpty())
        setCurrentMember(rows.last() + 1, ColName);
}

void ProjectWindow::removeMembers() {
    model_->removeMembers(selectedRows());
}

// "Выше" and "Ниже" move a member in the project's order (offered while the
// table is not sorted; a filter may hide the member it passes).
void ProjectWindow::moveUp() {
    const QModelIndex current = table_->currentIndex();
    const int row = current.isValid() ? modelRow(current.row()) : -1;
    // moveMember returns false at either end of the list; the current cell follows the member it
    // moved.
    if (row >= 0 && model_->moveMember(row, row - 1))
        setCurrentMember(row - 1, current.column());
}

void ProjectWindow::moveDown() {
    const QModelIndex current = table_->currentIndex();
    const int row = current.isValid() ? modelRow(current.row()) : -1;
    if (row >= 0 && model_->moveMember(row, row + 1))
        setCurrentMember(row + 1, current.column());
}

void ProjectWindow::openMember(int row) {
    // Nothing opens without results windows, during a run, or for a row out of range.
    if (!memberWindows_ || designing() || row < 0 || row >= model_->memberCount())
        return;
    const std::optional<batch::MemberOutcome>& outcome = model_->outcome(row);
    if (!outcome || !outcome->written) {
        common::Modal::inform(this, QStringLiteral("У стержня %1 «%2» нет принятого сечения: окно "
                                                   "результатов не открывается.")
                                        .arg(row + 1)
                                        .arg(model_->member(row).name));
        return;
    }
    // The callback finds its member again by its id, since rows can move or be removed while the
    // results window is open. The QPointer makes it do nothing once this window is gone, and a
    // negative row (the member was removed) drops the section.
    const quint64 id = model_->rowId(row);
    QPointer<ProjectWindow> self(this);
    memberWindows_->openMember(model_->passport(), model_->member(row), *outcome,
                               [self, id](const TakenSection& taken) {
                                   if (!self)
                                       return;
                                   const int r = self->model_->rowOfId(id);
                                   if (r >= 0)
                                       self->model_->takeSection(r, taken);
                               });
}

// ---- Design --------------------------------------------------------------------

void ProjectWindow::designAll() {
    startRun(model_->allIds());
}

bool ProjectWindow::designing() const {
    return runner_->running();
}

void ProjectWindow::startRun(const QList<quint64>& ids) {
    // An empty list is ignored.
    if (ids.isEmpty())
        return;
    if (designing()) {
        // Ids that come in during a run wait in pending_ until runFinished starts them.
        pending_ += ids; // each designed once when the run ends
        return;
    }
    setRunning(true);
    runTotal_ = int(ids.size());
    runBefore_ = 0;
    progress_->setMaximum(runTotal_);
    progress_->setValue(0);
    runRest_ = ids.mid(kRunPart);
    // QList::first(n) needs n to be no more than the list's size, hence the std::min.
    runner_->start(model_->designJob(ids.first(std::min(kRunPart, ids.size()))));
}

void ProjectWindow::cancelDesign() {
    runner_->cancel();
    pending_.clear();
    runRest_.clear();
}

void ProjectWindow::waitForDesign() {
    // Returns only once the runner has stopped.
    while (designing())
        runner_->wait();
}

void ProjectWindow::runFinished(bool cancelled) {
    // An uncancelled run with ids left starts the next part. Example: with runTotal_ 250 and 150
    // ids still left, runBefore_ becomes 100.
    if (!cancelled && !runRest_.isEmpty()) {
        runBefore_ = runTotal_ - int(runRest_.size());
        const QList<quint64> part = runRest_.first(std::min(kRunPart, runRest_.size()));
        runRest_.remove(0, part.size());
        runner_->start(model_->designJob(part));
        return;
    }
    // The run ended: it was cancelled or its last part is done.
    runRest_.clear();
    setRunning(false);
    if (takeoffQueued_)
        refreshTakeoff();
    common::returnFreedMemory(); // the workers' passing memory
    // Pending ids are started once each, in the order they first came. Example: {5, 7, 5} becomes
    // {5, 7}. Column fitting then waits for that run's end.
    if (!pending_.isEmpty()) {
        QList<quint64> ids;
        QSet<quint64> seen;
        for (quint64 id : std::exchange(pending_, {}))
            if (!seen.contains(id)) {
                seen.insert(id);
                ids << id;
            }
        startRun(ids);
        return;
    }
    fitColumns();
    // The message stays for 8 seconds.
    if (cancelled)
        statusBar()->showMessage(QStringLiteral("Расчет прерван: не рассчитано стержней — %1. "
                                                "«Рассчитать все» (F9) продолжит.")
                                     .arg(model_->undesigned()),
                                 8000);
}

void ProjectWindow::setRunning(bool running) {
    // The model is locked for the whole run, so no edit reaches it while outcomes come in.
    model_->setLocked(running);
    for (QAction* a : {newAction_, openAction_, importAction_, reportAction_, takeoffAction_,
                       printAction_, pdfAction_, addAction_, duplicateAction_, removeAction_,
                       upAction_, downAction_, designAction_})
        a->setEnabled(!running);
    // Undo and redo also need something to undo or redo, not only a finished run.
    undoAction_->setEnabled(!running && model_->undoStack()->canUndo());
    redoAction_->setEnabled(!running && model_->undoStack()->canRedo());
    recentMenu_->setEnabled(!running);
    resultsAction_->setEnabled(!running && memberWindows_ != nullptr);
    cancelAction_->setEnabled(running);
    for (QWidget* w :
         std::initializer_list<QWidget*>{norms_, passportFile_, shifr_, author_, organisation_})
        w->setEnabled(!running);
    progress_->setVisible(running);
    cancel_->setVisible(running);
    for (QAction* a : {pasteAction_, previewAction_})
        a->setEnabled(!running);
    refreshMoveActions();
    // The rows keep their places while the results come in; the run's end
    // sorts and filters them anew.
    proxy_->setDynamicSortFilter(!running);
    if (!running)
        proxy_->invalidate();
}

// ---- Views ---------------------------------------------------------------------

void ProjectWindow::refreshTakeoff() {
    // Clearing the flag makes a queued timer skip its refresh.
    takeoffQueued_ = false;
    takeoff_->setTakeoff(batch::steelTakeoff(model_->takeoffItems()));
    takeoffTable_->resizeColumnsToContents();
    const int undesigned = model_->undesigned();
    const double total = takeoff_->takeoff().totalKg;
    QString text = QStringLiteral("Стержней: %1   проходят: %2   масса стали: %3 кг (%4 т)")
                       .arg(model_->memberCount())
                       .arg(model_->passing())
                       .arg(num::fixed(total, 0, 1), num::fixed(total / 1000, 0, 3));
    if (undesigned > 0)
        text += QStringLiteral("   не рассчитано: %1").arg(undesigned);
    summary_->setText(text);
}

void ProjectWindow::refreshPassport() {
    const QJsonObject& p = model_->passportJson();
    // The blockers stop the filled values from being committed back through commitPassport.
    const QSignalBlocker blockNorms(norms_);
    norms_->setCurrentIndex(model_->passport().designCode);
    const std::pair<QLineEdit*, const char*> fields[] = {{passportFile_, "file"},
                                                         {shifr_, "shifr"},
                                                         {author_, "author"},
                                                         {organisation_, "organisation"}};
    for (const auto& [e, field] : fields) {
        const QSignalBlocker block(e);
        // A passport without a file name shows "Noname"; the other fields show empty.
        e->setText(p.value(QString::fromLatin1(field))
                       .toString(QLatin1String(field) == QLatin1String("file")
                                     ? QStringLiteral("Noname")
                                     : QString()));
    }
}

void ProjectWindow::commitPassport(const QString& field, const QString& text) {
    // Compared before the model changes, so only a text that really differs is remembered.
    const bool typed = model_->passportJson().value(field).toString() != text;
    if (!model_->setPassportField(field, text))
        refreshPassport();
    else if (typed)
        report::rememberPassportText(field, text); // the next project starts from it
}

void ProjectWindow::refreshTitle() {
    const QString name =
        fileName_.isEmpty() ? QStringLiteral("новый") : QFileInfo(fileName_).fileName();
    // The "[*]" placeholder shows the modified mark that setWindowModified turns on.
    setWindowTitle(QStringLiteral("Проект — %1[*]").arg(name));
    setWindowModified(!model_->undoStack()->isClean());
}

} // namespace project
