// The member table of the project window as the engineer works with it, on
// the small fixture (В1 250 kN, Р2 120 kN, Т1 600 kN, С1 400 kN; С1 fails):
// copy and paste with a spreadsheet, Delete, the table's menu, every command
// on the sorted or filtered table reaching the right member, the name column
// frozen while the table scrolls sideways, the columns chosen and kept, the
// columns fitted when a run ends and never during it, the choice lists as
// wide as their choices, the print preview, the export files' names and the
// status line after an export.

#include "project/ColumnSettings.h"
#include "project/MemberProxyModel.h"
#include "project/MemberTable.h"
#include "project/ProjectModel.h"
#include "project/ProjectWindow.h"
#include "project/TableClipboard.h"
#include "ScriptedModal.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QUndoStack>

namespace {

using namespace project;

QString fixture(const char* name) {
    return QStringLiteral(KELVOR_PROJECT_FIXTURES "/") + QString::fromUtf8(name);
}

// The program's settings in `dir` (the hidden columns are read when a
// window is made).
bool settingsIn(const QTemporaryDir& dir) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath("settings"));
    return dir.isValid();
}

// Copies every member `times` times over: 4 members, 3 times, 32.
void doubleMembers(ProjectModel& model, int times) {
    for (int i = 0; i < times; ++i) {
        QList<int> all;
        for (int r = 0; r < model.memberCount(); ++r)
            all << r;
        model.duplicateMembers(all);
    }
}

// The main window's part of the road to the results window, as a stand-in.
class RecordingWindows : public MemberWindows {
public:
    void openMember(const batch::Passport&, const batch::Member& member,
                    const batch::MemberOutcome&,
                    std::function<void(const TakenSection&)>) override {
        opened << member.name;
    }
    QStringList opened;
};

class ProjectTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(settingsHere);
        ASSERT_TRUE(window.openFile(fixture("small.json")));
    }

    project::MemberTable& table() const { return *window.table(); }
    QModelIndex viewIndex(int row, int column) const {
        return table().model()->index(window.viewRow(row), column);
    }
    QModelIndex at(int viewRow, int column) const {
        return table().model()->index(viewRow, column);
    }
    QString cell(int row, int column) const {
        return window.model().index(row, column).data().toString();
    }
    QStringList column(int c) const {
        QStringList list;
        for (int r = 0; r < window.model().memberCount(); ++r)
            list << cell(r, c);
        return list;
    }
    // The names down the table as it shows them.
    QStringList shownNames() const {
        QStringList list;
        for (int r = 0; r < table().model()->rowCount(); ++r)
            list << at(r, ColName).data().toString();
        return list;
    }
    void sortBy(int column, Qt::SortOrder order) {
        table().horizontalHeader()->setSortIndicator(column, order);
    }
    void select(const QModelIndex& from, const QModelIndex& to) {
        table().selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::Select);
    }
    QAction* action(const char* name) const {
        auto* a = window.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // The run ends, the queued messages come.
    void settle() {
        window.waitForDesign();
        for (int round = 0; round < 3; ++round)
            QApplication::sendPostedEvents();
    }

    QTemporaryDir dir;
    const bool settingsHere = settingsIn(dir);
    ScriptedModal modal;
    project::ProjectWindow window{batchDesignEngine()};
};

TEST_F(ProjectTableTest, CopyGivesTheSelectedCellsUnderTheirTitles) {
    struct Case {
        const char* what;
        std::function<void()> choose;
        QString text;
    };
    const Case cases[] = {
        {"a block of inputs", [&] { select(at(0, ColName), at(1, ColMuY)); },
         "Стержень\tN, кН\tL, мм\tμx\tμy\n"
         "В1\t250\t2850\t1\t1\n"
         "Р2\t120\t3900\t0.8\t1\n"},
        {"cells apart: their rectangle, the others empty",
         [&] {
             select(at(0, ColName), at(0, ColName));
             select(at(1, ColForce), at(1, ColForce));
         },
         "Стержень\tN, кН\nВ1\t\n\t120\n"},
        {"no selection: the current cell",
         [&] {
             table().selectionModel()->setCurrentIndex(at(2, ColSteel),
                                                       QItemSelectionModel::NoUpdate);
         },
         "Сталь\nC345\n"},
        {"the rows as the sorted table shows them",
         [&] {
             sortBy(ColForce, Qt::DescendingOrder);
             select(at(0, ColName), at(1, ColForce));
         },
         "Стержень\tN, кН\nТ1\t600\nС1\t400\n"},
        {"hidden columns left out",
         [&] {
             table().setHiddenColumns({ColLength});
             select(at(0, ColName), at(0, ColMuX));
         },
         "Стержень\tN, кН\tμx\nВ1\t250\t1\n"},
    };
    for (const Case& c : cases) {
        table().selectionModel()->clear();
        table().setHiddenColumns({});
        sortBy(-1, Qt::AscendingOrder);
        c.choose();
        EXPECT_EQ(window.copiedText(), c.text) << c.what;
        action("CellsCopy")->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.text) << c.what;
    }
    // A whole row: every column, the results as shown.
    table().selectionModel()->clear();
    table().setHiddenColumns({});
    table().selectRow(window.viewRow(3));
    const QList<QStringList> rows = parseTabSeparated(window.copiedText());
    ASSERT_EQ(rows.size(), 2);
    ASSERT_EQ(rows[0].size(), ColumnCount);
    EXPECT_EQ(rows[0][ColUtilisation], "σ/(Ry·γc)");
    EXPECT_EQ(rows[1].mid(0, 3), QStringList({"С1", "400", "3000"}));
    EXPECT_EQ(rows[1][ColTaken], "63 x 5");
    EXPECT_EQ(rows[1][ColVerdict], "не проходит");
}

TEST_F(ProjectTableTest, PasteGoesDownTheTableAsItIsSortedInOneUndoStep) {
    sortBy(ColForce, Qt::AscendingOrder); // Р2 120, В1 250, С1 400, Т1 600
    table().setCurrentIndex(at(0, ColForce));
    QGuiApplication::clipboard()->setText("130\t3000\r\n260\t2900\r\n");
    action("CellsPaste")->trigger();
    EXPECT_EQ(column(ColForce), QStringList({"260", "130", "600", "400"}));
    EXPECT_EQ(column(ColLength), QStringList({"2900", "3000", "3000", "3000"}));
    EXPECT_TRUE(modal.shown().empty());
    EXPECT_EQ(window.statusBar()->currentMessage(), "Вставлено строк: 2");
    // The pasted cells are selected where the sort put them.
    const QModelIndexList selected = table().selectionModel()->selectedIndexes();
    EXPECT_EQ(selected.size(), 4);
    for (const QModelIndex& i : selected)
        EXPECT_TRUE(i.column() == ColForce || i.column() == ColLength);
    window.model().undoStack()->undo();
    EXPECT_EQ(column(ColForce), QStringList({"250", "120", "600", "400"}));
    EXPECT_TRUE(window.model().undoStack()->isClean());

    // A value refused: the cell's message, nothing pasted.
    QGuiApplication::clipboard()->setText("130\n-5\n");
    action("CellsPaste")->trigger();
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Error),
              QStringList({"Стержень 1 «В1», поле «N, кН»: должно лежать в пределах от 0 до "
                           "99999.99\nВставка отменена: проект не изменен."}));
    EXPECT_EQ(column(ColForce), QStringList({"250", "120", "600", "400"}));
    EXPECT_TRUE(window.model().undoStack()->isClean());
}

// Whole rows copied with their titles and results and pasted onto other
// members give those members the same inputs; the results are the design's.
TEST_F(ProjectTableTest, RowsCopiedWithTheirResultsPasteTheirInputs) {
    select(at(0, ColName), at(1, ColVerdict));
    const QString copied = window.copiedText();
    table().selectionModel()->clear();
    table().setCurrentIndex(at(2, ColName));
    ASSERT_TRUE(window.pasteText(copied));
    settle();
    EXPECT_EQ(column(ColName), QStringList({"В1", "Р2", "В1", "Р2"}));
    for (int c = ColName; c < ColTaken; ++c) {
        EXPECT_EQ(cell(2, c), cell(0, c)) << columnTitle(c).toStdString();
        EXPECT_EQ(cell(3, c), cell(1, c)) << columnTitle(c).toStdString();
    }
    EXPECT_EQ(cell(3, ColTaken), cell(1, ColTaken));
    EXPECT_EQ(cell(3, ColVerdict), "проходит");
    EXPECT_EQ(window.model().undoStack()->count(), 1);
}

// "только не проходящие" shows Т1 and С1: a paste of two rows from С1 puts the
// second into a new member, not into a member the filter hides.
TEST_F(ProjectTableTest, PasteBelowTheLastShownRowAddsAMember) {
    window.findChild<QCheckBox*>("FailingOnly")->setChecked(true);
    ASSERT_EQ(shownNames(), QStringList({"Т1", "С1"}));
    table().setCurrentIndex(at(1, ColName));
    ASSERT_TRUE(window.pasteText("С1\t410\nР5\t90\n"));
    settle();
    EXPECT_EQ(column(ColName), QStringList({"В1", "Р2", "Т1", "С1", "Р5"}));
    EXPECT_EQ(column(ColForce), QStringList({"250", "120", "600", "410", "90"}));
    EXPECT_EQ(window.statusBar()->currentMessage(), "Вставлено строк: 2, из них новых стержней: 1");
}

TEST_F(ProjectTableTest, FailingOnlyIsACheckAboveTheTableAndInTheViewMenu) {
    auto* check = window.findChild<QCheckBox*>("FailingOnly");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), "только не проходящие");
    check->setChecked(true);
    EXPECT_EQ(shownNames(), QStringList({"Т1", "С1"}));
    EXPECT_TRUE(action("FailingOnlyAction")->isChecked());
    action("FailingOnlyAction")->trigger();
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(shownNames(), QStringList({"В1", "Р2", "Т1", "С1"}));
}

TEST_F(ProjectTableTest, DeleteAndTheTableMenuActOnTheRowsShown) {
    QAction* del = action("CellsDelete");
    EXPECT_EQ(del->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(del->shortcutContext(), Qt::WidgetShortcut) << "not in a cell's editor";
    EXPECT_TRUE(table().actions().contains(del));
    sortBy(ColForce, Qt::AscendingOrder);
    table().selectRow(0); // Р2
    del->trigger();
    EXPECT_EQ(column(ColName), QStringList({"В1", "Т1", "С1"}));
    window.model().undoStack()->undo();

    auto* menu = window.findChild<QMenu*>("MemberTableMenu");
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    EXPECT_EQ(texts, QStringList({"Копировать", "Вставить", "Удалить", "", "Окно результатов"}));
    EXPECT_EQ(action("CellsCopy")->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(action("CellsPaste")->shortcut(), QKeySequence(QKeySequence::Paste));
    EXPECT_EQ(action("MemberDuplicate")->text(), "Дублировать");

    // While a run goes nothing is pasted or deleted.
    window.designAll();
    ASSERT_TRUE(window.designing());
    EXPECT_FALSE(del->isEnabled());
    EXPECT_FALSE(action("CellsPaste")->isEnabled());
    EXPECT_TRUE(action("CellsCopy")->isEnabled());
    settle();
    EXPECT_TRUE(del->isEnabled());
    EXPECT_TRUE(action("CellsPaste")->isEnabled());
}

TEST_F(ProjectTableTest, TheResultsWindowOpensTheMemberOfTheRowShown) {
    RecordingWindows windows;
    window.setMemberWindows(&windows);
    sortBy(ColForce, Qt::AscendingOrder); // Р2, В1, С1, Т1
    emit table().doubleClicked(at(0, ColSigma));
    emit table().verticalHeader()->sectionDoubleClicked(1);
    table().setCurrentIndex(at(2, ColTaken));
    action("MemberResults")->trigger();
    // С1's explicit 63 x 5 fails but is written: its window opens too.
    EXPECT_EQ(windows.opened, QStringList({"Р2", "В1", "С1"}));
    // Т1 has no section: said, no window.
    emit table().doubleClicked(at(3, ColSigma));
    EXPECT_EQ(windows.opened.size(), 3);
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList({"У стержня 3 «Т1» нет принятого сечения: окно результатов не "
                           "открывается."}));
    // The row numbers are the members' numbers in the project.
    EXPECT_EQ(table().model()->headerData(0, Qt::Vertical).toString(), "2");
}

TEST_F(ProjectTableTest, UpAndDownMoveInTheProjectsOrderOnlyWhenItIsShown) {
    sortBy(ColForce, Qt::AscendingOrder);
    EXPECT_FALSE(action("MemberUp")->isEnabled());
    EXPECT_FALSE(action("MemberDown")->isEnabled());
    sortBy(-1, Qt::AscendingOrder);
    EXPECT_TRUE(action("MemberUp")->isEnabled());
    table().setCurrentIndex(at(3, ColForce)); // С1
    action("MemberUp")->trigger();
    EXPECT_EQ(column(ColName), QStringList({"В1", "Р2", "С1", "Т1"}));
    EXPECT_EQ(table().currentIndex().data().toString(), "400");
    // Filtered: С1 alone is shown; "Ниже" moves it past Т1.
    window.setFailingOnly(true);
    table().setCurrentIndex(at(0, ColName));
    action("MemberDown")->trigger();
    EXPECT_EQ(column(ColName), QStringList({"В1", "Р2", "Т1", "С1"}));
    EXPECT_EQ(table().currentIndex().data().toString(), "С1");
    // Added and copied members become the current row wherever they are shown.
    window.setFailingOnly(false);
    sortBy(ColForce, Qt::DescendingOrder);
    table().setCurrentIndex(at(0, ColName)); // Т1
    action("MemberDuplicate")->trigger();
    EXPECT_EQ(column(ColName), QStringList({"В1", "Р2", "Т1", "Т1", "С1"}));
    EXPECT_EQ(window.modelRow(table().currentIndex().row()), 3);
}

TEST_F(ProjectTableTest, ChosenColumnsAreKeptBetweenSessions) {
    QMenu* menu = table().columnMenu();
    QAction* sigma = nullptr;
    for (QAction* a : menu->actions())
        if (a->data().toInt() == ColSigma && a->data().isValid())
            sigma = a;
    ASSERT_NE(sigma, nullptr);
    EXPECT_EQ(sigma->text(), "σ, МПа");
    EXPECT_FALSE(menu->actions().front()->isEnabled()) << "the name column stays";
    sigma->trigger();
    EXPECT_TRUE(table().isColumnHidden(ColSigma));
    EXPECT_EQ(project::hiddenColumns(), QList<int>({ColSigma}));
    // Kept when another project is opened, and in the next session.
    ASSERT_TRUE(window.openFile(fixture("takeoff.json")));
    EXPECT_TRUE(table().isColumnHidden(ColSigma));
    {
        project::ProjectWindow next(batchDesignEngine());
        EXPECT_TRUE(next.table()->isColumnHidden(ColSigma));
        EXPECT_FALSE(next.table()->isColumnHidden(ColPhi));
    }
    // "Вид → Столбцы" holds the same checks.
    QMenu* columns = window.findChild<QMenu*>("ColumnsMenu");
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(columns->actions(), menu->actions());
    EXPECT_FALSE(sigma->isChecked());
    sigma->trigger();
    EXPECT_FALSE(table().isColumnHidden(ColSigma));
    EXPECT_EQ(project::hiddenColumns(), QList<int>());
    // The frozen column shows the name only, whatever is chosen.
    for (int c = 0; c < ColumnCount; ++c)
        EXPECT_EQ(table().frozenColumn()->isColumnHidden(c), c != ColName) << c;
}

TEST_F(ProjectTableTest, TheNameColumnStaysWhileTheTableScrollsSideways) {
    window.resize(700, 500);
    window.show();
    QApplication::processEvents();
    QTableView* frozen = table().frozenColumn();
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozen->objectName(), "FrozenNameColumn");
    EXPECT_EQ(frozen->width(), table().columnWidth(ColName));
    EXPECT_EQ(frozen->x(), table().verticalHeader()->width() + table().frameWidth());
    EXPECT_EQ(frozen->horizontalHeader()->height(), table().horizontalHeader()->height());
    // On top: its title over the table's header, its names over the cells.
    for (const QPoint at : {QPoint(5, 5), QPoint(5, frozen->horizontalHeader()->height() + 5)}) {
        const QWidget* top = table().childAt(frozen->geometry().topLeft() + at);
        EXPECT_TRUE(top == frozen || frozen->isAncestorOf(top)) << at.y();
    }

    table().horizontalScrollBar()->setValue(table().horizontalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(table().horizontalScrollBar()->maximum(), 0) << "the table is wider than 700";
    EXPECT_LT(table().columnViewportPosition(ColForce), 0) << "scrolled away beneath";
    const int y = frozen->rowViewportPosition(2) + 2;
    EXPECT_EQ(frozen->indexAt(QPoint(4, y)).data().toString(), "Т1");
    // A cell beneath the frozen column comes out to its right.
    table().setCurrentIndex(at(0, ColForce));
    EXPECT_GE(table().visualRect(at(0, ColForce)).left(), frozen->width());
    // A name is edited in the frozen column, in sight.
    table().edit(at(0, ColName));
    EXPECT_NE(frozen->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(table().viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_TRUE(table().editing());

    // Up and down together; the column follows a new width.
    table().setColumnWidth(ColName, 150);
    EXPECT_EQ(frozen->width(), 150);
    doubleMembers(window.model(), 3);
    ASSERT_EQ(window.model().memberCount(), 32);
    settle();
    QApplication::processEvents();
    table().verticalScrollBar()->setValue(table().verticalScrollBar()->maximum());
    EXPECT_EQ(frozen->verticalScrollBar()->value(), table().verticalScrollBar()->value());
    EXPECT_EQ(frozen->rowAt(5), table().rowAt(5));
}

// A run whose worker waits after its first members: the table keeps its
// widths while their results come in, and fits them to the results when the
// run ends, the frozen column with the name column.
TEST(ProjectTableRun, ColumnsAreFittedWhenARunEndsNeverDuringIt) {
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = true;
        int passed = 0;
    };
    auto gate = std::make_shared<Gate>();
    DesignEngine engine = batchDesignEngine();
    engine.concurrent = false;
    engine.design = [gate, design = engine.design](const batch::Passport& p,
                                                   const batch::Member& m) {
        {
            std::unique_lock lock(gate->mutex);
            gate->changed.wait(lock, [&] { return gate->open || gate->passed < 3; });
            ++gate->passed;
        }
        return design(p, m);
    };
    const QTemporaryDir dir;
    ASSERT_TRUE(settingsIn(dir));
    ScriptedModal modal;
    project::ProjectWindow window(engine);
    ASSERT_TRUE(window.openFile(fixture("small.json")));
    doubleMembers(window.model(), 3);
    ASSERT_EQ(window.model().memberCount(), 32);
    project::MemberTable& table = *window.table();
    const int narrow = table.horizontalHeader()->minimumSectionSize();
    for (int c = 0; c < ColumnCount; ++c)
        table.setColumnWidth(c, narrow);

    {
        const std::lock_guard lock(gate->mutex);
        gate->open = false;
        gate->passed = 0;
    }
    // The passport's code designs every member again, on the worker.
    ASSERT_TRUE(window.model().setPassportField("norms", "СП 53-102-2004"));
    ASSERT_TRUE(window.designing());
    // The worker's first three outcomes, however busy the machine (a fixed
    // number of rounds ran out under a sanitizer build beside a second one).
    const QDeadlineTimer deadline(60000);
    while (window.model().undesigned() > 32 - 3 && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    ASSERT_EQ(window.model().undesigned(), 32 - 3) << "the first results are in";
    ASSERT_TRUE(window.designing());
    for (int c = 0; c < ColumnCount; ++c)
        EXPECT_EQ(table.columnWidth(c), narrow) << columnTitle(c).toStdString();
    EXPECT_EQ(table.frozenColumn()->width(), narrow) << "the frozen header over its own column";

    {
        const std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->changed.notify_all();
    window.waitForDesign();
    QApplication::sendPostedEvents();
    ASSERT_FALSE(window.designing());
    ASSERT_EQ(window.model().undesigned(), 0);
    const QFontMetrics metrics = table.fontMetrics();
    const auto fitted = [&](const char* when) {
        for (int c = 0; c < ColumnCount; ++c)
            for (int r = 0; r < window.model().memberCount(); ++r) {
                const QString text = window.model().index(r, c).data().toString();
                EXPECT_GE(table.columnWidth(c), metrics.horizontalAdvance(text))
                    << when << ": " << columnTitle(c).toStdString() << " " << text.toStdString();
            }
        EXPECT_EQ(table.frozenColumn()->width(), table.columnWidth(ColName)) << when;
    };
    fitted("after the run");

    // Opening a file: its inputs fitted at once, its results when its run
    // ends.
    const QString saved = dir.filePath("32.json");
    ASSERT_TRUE(window.saveFile(saved));
    for (int c = 0; c < ColumnCount; ++c)
        table.setColumnWidth(c, narrow);
    {
        const std::lock_guard lock(gate->mutex);
        gate->open = false;
        gate->passed = 0;
    }
    ASSERT_TRUE(window.openFile(saved));
    ASSERT_TRUE(window.designing());
    for (int c = 0; c < ColumnCount; ++c)
        for (int r = 0; r < window.model().memberCount() && c < ColTaken; ++r) {
            const QString text = window.model().index(r, c).data().toString();
            EXPECT_GE(table.columnWidth(c), metrics.horizontalAdvance(text))
                << "an input: " << columnTitle(c).toStdString() << " " << text.toStdString();
        }
    for (int c = ColTaken; c < ColumnCount; ++c)
        EXPECT_EQ(table.columnWidth(c), narrow) << "a result: " << columnTitle(c).toStdString();
    {
        const std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->changed.notify_all();
    window.waitForDesign();
    QApplication::sendPostedEvents();
    fitted("after opening");
}

// A paste, its undo and its redo design each member they change once, not
// once for every value.
TEST(ProjectTableRun, APasteAndItsUndoDesignEachMemberOnce) {
    const QTemporaryDir dir;
    ASSERT_TRUE(settingsIn(dir));
    auto designs = std::make_shared<std::atomic<int>>(0);
    DesignEngine engine = batchDesignEngine();
    engine.concurrent = false;
    engine.design = [designs, design = engine.design](const batch::Passport& p,
                                                      const batch::Member& m) {
        ++*designs;
        return design(p, m);
    };
    ScriptedModal modal;
    project::ProjectWindow window(engine);
    ASSERT_TRUE(window.openFile(fixture("small.json")));
    window.table()->setCurrentIndex(window.table()->model()->index(0, ColForce));
    const auto forces = [&window] {
        QStringList list;
        for (int r = 0; r < window.model().memberCount(); ++r)
            list << window.model().index(r, ColForce).data().toString();
        return list;
    };

    *designs = 0;
    ASSERT_TRUE(window.pasteText("260\t2900\t1.1\n130\t3000\t0.9\n"));
    EXPECT_EQ(forces(), QStringList({"260", "130", "600", "400"}));
    EXPECT_EQ(*designs, 2);
    *designs = 0;
    window.findChild<QAction*>("ProjectUndo")->trigger();
    EXPECT_EQ(forces(), QStringList({"250", "120", "600", "400"}));
    EXPECT_EQ(*designs, 2);
    *designs = 0;
    window.findChild<QAction*>("ProjectRedo")->trigger();
    EXPECT_EQ(forces(), QStringList({"260", "130", "600", "400"}));
    EXPECT_EQ(*designs, 2);
    EXPECT_EQ(window.model().undesigned(), 0);
}

TEST_F(ProjectTableTest, AChoiceListIsAsWideAsItsWidestChoice) {
    for (const int c : {int(ColDesignation), int(ColSteel), int(ColSectionType)}) {
        table().setColumnWidth(c, 30);
        table().setCurrentIndex(viewIndex(0, c));
        table().edit(viewIndex(0, c));
        auto* combo = table().viewport()->findChild<QComboBox*>("ChoiceEditor");
        ASSERT_NE(combo, nullptr) << c;
        QAbstractItemView* list = combo->view();
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(combo->itemText(i)));
        EXPECT_GT(widest, table().columnWidth(c));
        EXPECT_GE(list->minimumWidth(), widest) << columnTitle(c).toStdString();
        delete combo;
    }
}

TEST_F(ProjectTableTest, ThePrintPreviewShowsTheSummaryPages) {
    int pages = 0;
    modal.onDialog("PrintPreviewDialog", [&pages](QDialog& d) {
        auto* preview = d.findChild<QPrintPreviewWidget*>();
        if (preview) {
            preview->updatePreview();
            pages = preview->pageCount();
        }
        return int(QDialog::Rejected);
    });
    action("ProjectPrintPreview")->trigger();
    EXPECT_EQ(modal.dialogs(), QStringList({"PrintPreviewDialog"}));
    EXPECT_GE(pages, 1);
    EXPECT_EQ(action("ProjectPrintPreview")->text(), "Предварительный просмотр...");
}

TEST_F(ProjectTableTest, ExportsOfferTheProjectsNameAndSayWhereTheyWent) {
    QStringList offered;
    const auto record = [&offered](QDialog& d) {
        offered << static_cast<QFileDialog&>(d).selectedFiles().value(0);
        return int(QDialog::Rejected);
    };
    modal.always("TakeoffCsvDialog", record);
    modal.always("PdfDialog", record);
    const QString folder = QFileInfo(fixture("small.json")).absolutePath();
    action("ProjectTakeoffCsv")->trigger();
    action("ProjectPdf")->trigger();
    // Unsaved: the passport's report file name.
    project::ProjectWindow unsaved(batchDesignEngine());
    ASSERT_TRUE(unsaved.model().setPassportField("file", "Ferma18"));
    unsaved.findChild<QAction*>("ProjectPdf")->trigger();
    EXPECT_EQ(offered, QStringList({folder + "/small.csv", folder + "/small.pdf",
                                    QDir::current().filePath("Ferma18.pdf")}));

    const QString csv = dir.filePath("takeoff.csv");
    ASSERT_TRUE(window.exportTakeoff(csv));
    EXPECT_EQ(window.statusBar()->currentMessage(),
              "Ведомость записана: " + QDir::toNativeSeparators(csv));
    const QString pdf = dir.filePath("summary.pdf");
    ASSERT_TRUE(window.exportPdf(pdf));
    EXPECT_EQ(window.statusBar()->currentMessage(),
              "Сводка проекта записана: " + QDir::toNativeSeparators(pdf));
}

} // namespace
