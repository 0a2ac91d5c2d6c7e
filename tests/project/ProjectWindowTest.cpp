// The project window headless: the example truss opened, designed on the
// worker and edited in a cell; the report and the table byte for byte as
// kelvor-batch writes them; the takeoff of a hand-summed fixture; saving that
// fails leaves the file on disk as it was; unsaved changes asked about on
// closing; recent files; F1; the road to the results window; the PDF.

#include "project/ProjectWindow.h"
#include "common/HelpKey.h"
#include "core/DesignState.h"
#include "project/ProjectModel.h"
#include "project/ProjectPrint.h"
#include "project/RecentFiles.h"
#include "project/TakeoffModel.h"
#include "ScriptedModal.h"
#include "tools/HelpContents.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>
#include <sys/stat.h>

namespace {

using namespace project;

QString fixture(const char* name) {
    return QStringLiteral(KELVOR_PROJECT_FIXTURES "/") + QString::fromUtf8(name);
}

const QString kTruss = QStringLiteral(KELVOR_EXAMPLES_DIR "/truss.json");

QByteArray bytesOf(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

int runBatch(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral(KELVOR_BATCH_EXE), arguments);
    EXPECT_TRUE(p.waitForFinished(60000));
    return p.exitCode();
}

class ProjectWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath("settings"));
    }

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString cell(int row, int column) const {
        return window.model().index(row, column).data().toString();
    }
    QTableView* frozenColumn() const {
        return window.findChild<QTableView*>(QStringLiteral("FrozenNameColumn"));
    }
    // The table's cell of the project's member in `row`.
    QModelIndex viewIndex(int row, int column) const {
        return window.table()->model()->index(window.viewRow(row), column);
    }
    // Types into a cell's editor and presses Enter, as the engineer does.
    void typeInto(int row, int column, const QString& text) {
        QTableView* table = window.table();
        const QModelIndex index = viewIndex(row, column);
        table->setCurrentIndex(index);
        table->edit(index);
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        // The delegate commits after the key press (queued), a refusal's error
        // box comes after that (queued), the closed editor is deleted later.
        for (int round = 0; round < 3; ++round)
            QApplication::sendPostedEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Types key by key into a cell's editor and presses Enter; the editor's
    // text just before Enter.
    QString typeKeysInto(int row, int column, const QString& text) {
        QTableView* table = window.table();
        const QModelIndex index = viewIndex(row, column);
        table->setCurrentIndex(index);
        table->edit(index);
        // A name is edited in the frozen name column over the table.
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        if (!editor)
            editor = frozenColumn()->viewport()->findChild<QLineEdit*>();
        if (!editor) {
            ADD_FAILURE() << "no editor";
            return {};
        }
        editor->selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &press);
        }
        const QString typed = editor->text();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        for (int round = 0; round < 3; ++round)
            QApplication::sendPostedEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return typed;
    }

    QTemporaryDir dir;
    ScriptedModal modal;
    project::ProjectWindow window{batchDesignEngine()};
};

TEST_F(ProjectWindowTest, OpensTheTrussDesignsItAndAChangedForceUpdatesItsRow) {
    ASSERT_TRUE(window.openFile(kTruss));
    EXPECT_EQ(window.windowTitle(), "Проект — truss.json[*]");
    ASSERT_EQ(window.model().rowCount(), 11);
    EXPECT_EQ(window.model().undesigned(), 0);
    EXPECT_EQ(cell(1, ColTaken), "100 x 7");

    window.designAll();
    EXPECT_TRUE(window.designing());
    EXPECT_FALSE(window.model().flags(window.model().index(1, ColForce)) & Qt::ItemIsEditable);
    window.waitForDesign();
    EXPECT_FALSE(window.designing());
    EXPECT_EQ(window.model().undesigned(), 0);
    EXPECT_FALSE(window.findChild<QProgressBar*>("DesignProgress")->isVisibleTo(&window));

    // В2: 380 kN takes 100 x 7; 150 kN a lighter pair.
    const QString before = cell(1, ColTaken);
    const QString sigma = cell(1, ColSigma);
    typeInto(1, ColForce, "150");
    EXPECT_EQ(cell(1, ColForce), "150");
    EXPECT_NE(cell(1, ColTaken), before);
    EXPECT_NE(cell(1, ColSigma), sigma);
    EXPECT_LT(window.model().outcome(1)->mass, 64.74);
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_TRUE(modal.shown().empty());

    // μx 0 passes the field's mask but not its limits: refused with the
    // message, the old value kept.
    typeInto(1, ColMuX, "0");
    EXPECT_EQ(cell(1, ColMuX), "1");
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Error),
              QStringList({"Стержень 2 «В2 верхний пояс», поле «μx»: должно быть больше 0 и не "
                           "больше 9.999"}));
}

// An editor takes every character typed; a value longer than the field, with
// more decimals than its dialog's field holds or out of its range is refused
// with the field's message, and the cell keeps its value (В2 верхний пояс:
// N 380, L 3000, μ 1, γn 0.95, λ зад. 90, no lattice force).
TEST_F(ProjectWindowTest, EditorsTakeWhatIsTypedWholeAndRefuseWhatTheFieldCannotHold) {
    ASSERT_TRUE(window.openFile(kTruss));
    const struct {
        const char* what;
        int column;
        QString typed;
        const char* refusal; // the end of the message
    } cases[] = {
        {"force too long", ColForce, "123456789",
         "«N, кН»: должно лежать в пределах от 0 до 99999.99"},
        {"force too precise", ColForce, "1500.257", "«N, кН»: не более 2 знаков после точки"},
        {"force out of range", ColForce, "100000",
         "«N, кН»: должно лежать в пределах от 0 до 99999.99"},
        {"length out of range", ColLength, "0",
         "«L, мм»: должно быть больше 0 и не больше 99999.99"},
        {"length too precise", ColLength, "3000.001", "«L, мм»: не более 2 знаков после точки"},
        {"μx too long", ColMuX, "12.5", "«μx»: должно быть больше 0 и не больше 9.999"},
        {"μy too precise", ColMuY, "0.7071", "«μy»: не более 3 знаков после точки"},
        {"γn too precise", ColGammaN, "0.955", "«γn»: не более 2 знаков после точки"},
        {"γn out of range", ColGammaN, "1.6", "«γn»: должно лежать в пределах от 0.5 до 1.5"},
        {"assumed slenderness not whole", ColAssumedSlenderness, "90.5",
         "«λ зад.»: должно быть целым числом от 0 до 200"},
        {"assumed slenderness too long", ColAssumedSlenderness, "1200",
         "«λ зад.»: должно быть целым числом от 0 до 200"},
        {"lattice force too precise", ColLatticeForce, "500.125",
         "«Nреш, кН»: не более 2 знаков после точки"},
        {"name too long", ColName, QString(51, QChar(u'Ж')), "«Стержень»: длиннее 50 символов"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        modal.clear();
        const QString before = cell(1, c.column);
        EXPECT_EQ(typeKeysInto(1, c.column, c.typed), c.typed);
        EXPECT_EQ(cell(1, c.column), before);
        const QStringList errors = modal.texts(ScriptedModal::Kind::Error);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.front().endsWith(QStringLiteral("поле ") + QString::fromUtf8(c.refusal)))
            << errors.front().toStdString();
    }

    // What fits is taken as typed: the most places each field has.
    const struct {
        int column;
        const char* typed;
    } fits[] = {{ColForce, "99999.99"},
                {ColLength, "2999.75"},
                {ColMuX, "0.875"},
                {ColGammaN, "0.95"},
                {ColLatticeForce, "0.01"}};
    for (const auto& f : fits) {
        modal.clear();
        EXPECT_EQ(typeKeysInto(1, f.column, QString::fromUtf8(f.typed)), f.typed);
        EXPECT_EQ(cell(1, f.column), QString::fromUtf8(f.typed));
        EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Error).isEmpty()) << f.typed;
    }
}

// A cell shows its whole value: a column too narrow for a number widens to it
// (the name alone is shortened, with the whole name in its tooltip).
TEST_F(ProjectWindowTest, ANumberIsNeverShownInPart) {
    ASSERT_TRUE(window.openFile(kTruss));
    window.resize(1400, 700);
    window.show();
    QTableView* table = window.table();
    table->setColumnWidth(ColForce, 8);
    table->setColumnWidth(ColName, 8);
    window.model().setData(window.model().index(0, ColForce), "99999.99");
    window.grab(); // paints the visible cells
    QApplication::sendPostedEvents();
    // The cell (the column less its grid line) as wide as its text asks.
    const QModelIndex force = viewIndex(0, ColForce);
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.widget = table;
    EXPECT_GE(table->visualRect(force).width(),
              table->itemDelegate()->sizeHint(option, force).width());
    EXPECT_LT(table->columnWidth(ColName),
              table->fontMetrics().horizontalAdvance(QStringLiteral("В1 верхний пояс")));

    // The name shortened (in the frozen name column): its tooltip holds it whole.
    QTableView* names = frozenColumn();
    ASSERT_NE(names, nullptr);
    const QRect nameCell = names->visualRect(viewIndex(0, ColName));
    QHelpEvent help(QEvent::ToolTip, nameCell.center(),
                    names->viewport()->mapToGlobal(nameCell.center()));
    QApplication::sendEvent(names->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("В1 верхний пояс"));
}

// The passport of a new project holds no organisation of the program's own:
// it starts empty, then from the project code, author and organisation typed
// last (also in a window opened anew); a project file keeps its own.
TEST_F(ProjectWindowTest, ANewProjectStartsFromThePassportTextsTypedLast) {
    EXPECT_EQ(window.model().passport().organisation, QString());
    EXPECT_EQ(window.model().passport().author, QString());
    const std::pair<const char*, const char*> typed[] = {
        {"PassportShifr", "12-04-КМ"},
        {"PassportAuthor", "Иванов И.И."},
        {"PassportOrganisation", "ООО «Сталь»"},
    };
    for (const auto& [field, text] : typed) {
        auto* edit = window.findChild<QLineEdit*>(field);
        ASSERT_NE(edit, nullptr) << field;
        edit->setText(QString::fromUtf8(text));
        emit edit->editingFinished();
    }
    const auto expectRemembered = [](const batch::Passport& p) {
        EXPECT_EQ(p.projectCode, QStringLiteral("12-04-КМ"));
        EXPECT_EQ(p.author, QStringLiteral("Иванов И.И."));
        EXPECT_EQ(p.organisation, QStringLiteral("ООО «Сталь»"));
        EXPECT_EQ(p.file, QStringLiteral("Noname"));
    };
    // The typed passport is a change: opening a file asks about it.
    modal.onDialog("UnsavedProjectQuestion", [](QDialog&) { return int(QMessageBox::Discard); });
    ASSERT_TRUE(window.openFile(kTruss));
    EXPECT_EQ(window.model().passport().organisation, QStringLiteral("Проектная группа"));
    window.findChild<QAction*>("ProjectNew")->trigger();
    expectRemembered(window.model().passport());
    EXPECT_TRUE(window.model().undoStack()->isClean());

    project::ProjectWindow again{batchDesignEngine()};
    expectRemembered(again.model().passport());
}

// A large project file is read on a worker thread: meanwhile the window goes
// on (its timers run, it draws), says that it opens the file with a busy bar
// and cannot be closed; then the project is there as a small file's would be,
// designed in parts under one progress bar (the members of one part are
// copied for the worker, not the whole project's).
TEST_F(ProjectWindowTest, ALargeFileIsReadWhileTheWindowGoesOnAndDesignedInParts) {
    const QString file = path("big.json");
    QByteArray json = R"({"passport": {"norms": "СНиП II-23-81*", "file": "Big"}, "members": [)";
    const int members = int(ProjectWindow::kRunPart) + 1;
    for (int i = 1; i <= members; ++i)
        json += QStringLiteral(R"(%1
    {"name": "С%2", "force": %3, "length": 3000, "mu_x": 1, "mu_y": 1, "kind": "compression",
     "gamma_n": 1, "gamma_c": 1, "steel": "C255", "limit": {"rule": 1},
     "section": {"type": 9, "variant": 3, "designation": "57 x 4"}})")
                    .arg(i == 1 ? "" : ",")
                    .arg(i)
                    .arg(20 + i % 50)
                    .toUtf8();
    json += "]}\n";
    ASSERT_GE(json.size(), ProjectWindow::kReadInBackground);
    write(file, json);

    bool sawOpening = false;
    QTimer::singleShot(0, &window, [&] {
        sawOpening = window.opening();
        EXPECT_EQ(window.statusBar()->currentMessage(), "Открывается проект «big.json»…");
        EXPECT_TRUE(window.findChild<QProgressBar*>("DesignProgress")->isVisibleTo(&window));
        EXPECT_FALSE(window.close()); // not while the file is read
    });
    ASSERT_TRUE(window.openFile(file));
    EXPECT_TRUE(sawOpening);
    EXPECT_FALSE(window.opening());
    ASSERT_EQ(window.model().rowCount(), members);
    EXPECT_EQ(cell(members - 1, ColName), QStringLiteral("С%1").arg(members));
    ASSERT_TRUE(window.designing());
    window.waitForDesign();
    EXPECT_EQ(window.model().undesigned(), 0);
    auto* bar = window.findChild<QProgressBar*>("DesignProgress");
    EXPECT_EQ(bar->maximum(), members);
    // The bar holds "N из M" on one line, up to the largest project's.
    bar->setRange(0, 100000);
    bar->setValue(99999);
    EXPECT_LT(bar->fontMetrics().horizontalAdvance(bar->text()) + 8, bar->width())
        << bar->text().toStdString();
    EXPECT_EQ(cell(members - 1, ColTaken), "57 x 4");
    EXPECT_TRUE(modal.shown().empty());
}

// A project under SP 16.13330.2017, which kelvor-batch designs, shows its code
// in the passport panel (the panel had only the two older codes, so the list
// showed no code at all), and the code can be chosen there.
TEST_F(ProjectWindowTest, ThePassportPanelShowsAndOffersSp16) {
    const QString file = path("sp16.json");
    write(file, R"({
  "passport": {"norms": "СП 16.13330.2017", "file": "Sp16"},
  "members": [
    {"name": "С1", "force": 80, "length": 2000, "mu_x": 1, "mu_y": 1, "kind": "compression",
     "gamma_n": 1, "gamma_c": 1, "steel": "C255", "limit": {"rule": 1},
     "section": {"type": 9, "variant": 3, "designation": "57 x 4"}}]})");
    ASSERT_TRUE(window.openFile(file));
    auto* norms = window.findChild<QComboBox*>("PassportNorms");
    ASSERT_NE(norms, nullptr);
    ASSERT_EQ(norms->count(), 3);
    EXPECT_EQ(norms->currentText(), QStringLiteral("СП 16.13330.2017"));
    EXPECT_EQ(window.model().passport().designCode, 2);
    // The steel editor offers the grades of the project's code.
    const auto steelChoices = [&] {
        QTableView* table = window.table();
        const QModelIndex index = viewIndex(0, ColSteel);
        table->setCurrentIndex(index);
        table->edit(index);
        auto* combo = table->viewport()->findChild<QComboBox*>("ChoiceEditor");
        QStringList items;
        for (int i = 0; combo && i < combo->count(); ++i)
            items << combo->itemText(i);
        table->closePersistentEditor(index);
        if (combo)
            delete combo;
        return items;
    };
    const QStringList sp16 = steelChoices();
    EXPECT_TRUE(sp16.contains("C355") && sp16.contains("C440")) << sp16.join(' ').toStdString();
    EXPECT_FALSE(sp16.contains("C275"));

    norms->setCurrentIndex(0);
    emit norms->activated(0);
    EXPECT_EQ(window.model().passport().designCode, 0);
    const QStringList snip = steelChoices();
    EXPECT_TRUE(snip.contains("C275") && snip.contains("C255"));
    EXPECT_FALSE(snip.contains("C355"));
    norms->setCurrentIndex(2);
    emit norms->activated(2);
    EXPECT_EQ(window.model().passport().designCode, 2);
    EXPECT_EQ(window.model().passport().norms, QStringLiteral("СП 16.13330.2017"));
}

// "Отчет" writes what kelvor-batch writes for the same project, also after an
// edit (the project saved and given to kelvor-batch).
TEST_F(ProjectWindowTest, ReportFilesAreKelvorBatchsByteForByte) {
    ASSERT_TRUE(window.openFile(kTruss));
    ASSERT_TRUE(window.writeReport(path("window")));
    EXPECT_EQ(runBatch({kTruss, "--out", path("batch"), "--quiet"}), 0);
    for (const char* name : {"Ferma18.txt", "Ferma18_Tab.txt"}) {
        const QByteArray expected = bytesOf(path("batch") + "/" + name);
        ASSERT_FALSE(expected.isEmpty()) << name;
        EXPECT_EQ(bytesOf(path("window") + "/" + name), expected) << name;
    }
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform).size(), 1);
    // The takeoff too: the groups kelvor-batch --takeoff writes, in the
    // spreadsheet's form (';', decimal comma, "по Ry" for a typed Ry).
    ASSERT_TRUE(window.exportTakeoff(path("window.csv")));
    runBatch({kTruss, "--takeoff", path("batch.csv"), "--out", path("batch0"), "--quiet"});
    const QList<QByteArray> batchLines = bytesOf(path("batch.csv")).split('\n');
    ASSERT_GT(batchLines.size(), 2);
    const QByteArray sheet = bytesOf(path("window.csv"));
    for (const QByteArray& line : batchLines.mid(1)) {
        if (line.isEmpty())
            continue;
        QList<QByteArray> cells = line.split(',');
        ASSERT_EQ(cells.size(), 6) << line.toStdString();
        if (cells[2].isEmpty())
            cells[2] = "по Ry";
        cells[4].replace('.', ',');
        cells[5].replace('.', ',');
        EXPECT_TRUE(sheet.contains("\r\n" + cells.join(';') + "\r\n")) << line.toStdString();
    }

    window.model().setData(window.model().index(0, ColForce), "260");
    window.model().setData(window.model().index(9, ColSectionType),
                           sectionTypeName(core::SectionType::Tee));
    ASSERT_TRUE(window.saveFile(path("edited.json")));
    ASSERT_TRUE(window.writeReport(path("window2")));
    runBatch({path("edited.json"), "--out", path("batch2"), "--quiet"});
    for (const char* name : {"Ferma18.txt", "Ferma18_Tab.txt"}) {
        const QByteArray expected = bytesOf(path("batch2") + "/" + name);
        ASSERT_FALSE(expected.isEmpty()) << name;
        EXPECT_EQ(bytesOf(path("window2") + "/" + name), expected) << name;
    }

    // Files of the same names are replaced only when the engineer agrees.
    write(path("window") + "/Ferma18.txt", "kept");
    modal.answer(false);
    EXPECT_FALSE(window.writeReport(path("window")));
    EXPECT_EQ(bytesOf(path("window") + "/Ferma18.txt"), "kept");
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Ask).back().contains("Ferma18.txt"));
}

// 63 x 5 weighs 4.81 kg/m and 57 x 3 4.00 kg/m (GOST 8509-93, GOST 8732-78):
// pairs of angles 2 × 4.81 × (3.0 + 2.0) = 48.10 kg in C245, 2 × 4.81 × 1.5 =
// 14.43 kg in C345, the pipe 4.00 × 3.9 = 15.60 kg; the fifth member has no
// section and is left out. Total 78.13 kg.
TEST_F(ProjectWindowTest, TakeoffOfAHandSummedFixture) {
    ASSERT_TRUE(window.openFile(fixture("takeoff.json")));
    QApplication::processEvents();
    const TakeoffModel& t = window.takeoff();
    const batch::Takeoff& sums = t.takeoff();
    ASSERT_EQ(sums.groups.size(), 3u);
    EXPECT_EQ(sums.groups[0].designation, "63 x 5");
    EXPECT_EQ(sums.groups[0].steel, "C245");
    EXPECT_EQ(sums.groups[0].members, 2);
    EXPECT_NEAR(sums.groups[0].lengthM, 5.0, 1e-9);
    EXPECT_NEAR(sums.groups[0].massKg, 48.10, 1e-9);
    EXPECT_EQ(sums.groups[1].steel, "C345");
    EXPECT_NEAR(sums.groups[1].massKg, 14.43, 1e-9);
    EXPECT_EQ(sums.groups[2].designation, "57 x 3");
    EXPECT_NEAR(sums.groups[2].massKg, 15.60, 1e-9);
    ASSERT_EQ(sums.byFamily.size(), 2u);
    EXPECT_EQ(sums.byFamily[0].members, 3);
    EXPECT_NEAR(sums.byFamily[0].massKg, 62.53, 1e-9);
    ASSERT_EQ(sums.bySteel.size(), 3u);
    EXPECT_NEAR(sums.bySteel[0].massKg, 15.60, 1e-9); // typed Ry
    EXPECT_NEAR(sums.bySteel[1].massKg, 48.10, 1e-9);
    EXPECT_NEAR(sums.bySteel[2].massKg, 14.43, 1e-9);
    EXPECT_EQ(sums.members, 4);
    EXPECT_NEAR(sums.totalKg, 78.13, 1e-9);

    // The table: groups, the two headings with their subtotals, the total.
    ASSERT_EQ(t.rowCount(), 3 + 1 + 2 + 1 + 3 + 1);
    EXPECT_EQ(t.lineTexts(0), QStringList({"Уголки равнополочные ГОСТ 8509-93", "63 x 5", "C245",
                                           "2", "5.000", "48.1"}));
    EXPECT_EQ(t.lineTexts(2).value(2), "по Ry");
    EXPECT_EQ(t.lineTexts(3).value(0), "Итого по видам профилей");
    EXPECT_EQ(t.lineTexts(4),
              QStringList({"Уголки равнополочные ГОСТ 8509-93", "", "", "3", "", "62.5"}));
    EXPECT_EQ(t.lineTexts(t.rowCount() - 1),
              QStringList({"Всего: 0.078 т", "", "", "4", "", "78.1"}));
    EXPECT_TRUE(window.findChild<QLabel*>("ProjectSummary")->text().contains("78.1 кг"));

    // The file for a spreadsheet: a byte-order mark, Russian titles, ';'
    // between cells, decimal commas, the subtotals and the total of the table.
    ASSERT_TRUE(window.exportTakeoff(path("takeoff.csv")));
    EXPECT_EQ(bytesOf(path("takeoff.csv")),
              QByteArray("\xEF\xBB\xBF"
                         "Профиль;Сечение;Сталь;Стержней;Длина, м;Масса, кг\r\n"
                         "Уголки равнополочные ГОСТ 8509-93;63 x 5;C245;2;5,000;48,1\r\n"
                         "Уголки равнополочные ГОСТ 8509-93;63 x 5;C345;1;1,500;14,4\r\n"
                         "Трубы бесшовные горячедеформированные ГОСТ 8732-78;57 x 3;по Ry;1;"
                         "3,900;15,6\r\n"
                         "Итого по видам профилей;;;;;\r\n"
                         "Уголки равнополочные ГОСТ 8509-93;;;3;;62,5\r\n"
                         "Трубы бесшовные горячедеформированные ГОСТ 8732-78;;;1;;15,6\r\n"
                         "Итого по маркам стали;;;;;\r\n"
                         ";;по Ry;1;;15,6\r\n"
                         ";;C245;2;;48,1\r\n"
                         ";;C345;1;;14,4\r\n"
                         "Всего: 0,078 т;;;4;;78,1\r\n"));

    // The report names the member it leaves out and why.
    ASSERT_TRUE(window.writeReport(path("report")));
    const QString told = modal.texts(ScriptedModal::Kind::Inform).back();
    EXPECT_TRUE(told.contains("стержней 4 из 5")) << told.toStdString();
    EXPECT_TRUE(told.contains("Не записаны в отчет:\nстержень 5 «Н9»: ни один профиль"))
        << told.toStdString();
}

// A save that cannot be written leaves what is on disk as it was: a folder
// where the file should be, a path through a regular file.
TEST_F(ProjectWindowTest, ASaveThatFailsLeavesTheFileOnDisk) {
    ASSERT_TRUE(window.openFile(fixture("small.json")));
    const QString opened = window.fileName();
    window.model().setData(window.model().index(0, ColForce), "300");

    ASSERT_TRUE(QDir().mkpath(path("blocked")));
    write(path("blocked") + "/keep.txt", "keep");
    EXPECT_FALSE(window.saveFile(path("blocked")));
    ASSERT_EQ(modal.texts(ScriptedModal::Kind::Error).size(), 1);
    EXPECT_TRUE(
        modal.texts(ScriptedModal::Kind::Error)
            .front()
            .startsWith("Проект не сохранен в файл «" + QDir::toNativeSeparators(path("blocked"))));
    EXPECT_TRUE(QFileInfo(path("blocked")).isDir());
    EXPECT_EQ(bytesOf(path("blocked") + "/keep.txt"), "keep");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(window.model().undoStack()->isClean());
    EXPECT_EQ(window.fileName(), opened);

    write(path("plain.json"), "old bytes");
    EXPECT_FALSE(window.saveFile(path("plain.json") + "/inside.json"));
    EXPECT_EQ(bytesOf(path("plain.json")), "old bytes");

    // A save that works replaces the file whole.
    ASSERT_TRUE(window.saveFile(path("plain.json")));
    EXPECT_TRUE(bytesOf(path("plain.json")).contains("\"force\": 300,"));
    EXPECT_TRUE(window.model().undoStack()->isClean());
    EXPECT_EQ(window.fileName(), path("plain.json"));
}

// What is not a regular file is refused at once with a message, never read
// without end (a device) nor waited for (a named pipe nobody writes to); the
// project open stays as it was.
TEST_F(ProjectWindowTest, ADeviceOrANamedPipeIsRefusedAtOnce) {
    ASSERT_TRUE(window.openFile(fixture("small.json")));
    const QString opened = window.fileName();
    const int members = window.model().memberCount();
    const QString fifo = path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& name : {QStringLiteral("/dev/zero"), fifo}) {
        EXPECT_FALSE(window.openFile(name));
        EXPECT_FALSE(window.importMembers(name));
    }
    const QStringList errors = modal.texts(ScriptedModal::Kind::Error);
    ASSERT_EQ(errors.size(), 4);
    EXPECT_EQ(errors[0], "Файл проекта «/dev/zero» не открывается: это не обычный файл "
                         "(устройство, канал или сокет).");
    EXPECT_EQ(errors[3], "Файл «" + QDir::toNativeSeparators(fifo) +
                             "» не открывается: это не обычный файл (устройство, канал или "
                             "сокет).");
    EXPECT_EQ(window.fileName(), opened);
    EXPECT_EQ(window.model().memberCount(), members);
}

// The reason of a failed save is named in Russian.
TEST_F(ProjectWindowTest, AFailedSaveSaysWhyInRussian) {
    ASSERT_TRUE(window.openFile(fixture("small.json")));
    EXPECT_FALSE(window.saveFile(path("none") + "/p.json"));
    ASSERT_EQ(modal.texts(ScriptedModal::Kind::Error).size(), 1);
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Error).front(),
              "Проект не сохранен в файл «" + QDir::toNativeSeparators(path("none") + "/p.json") +
                  "»: папка не существует. Файл на диске не изменен.");
}

TEST_F(ProjectWindowTest, ClosingWithUnsavedChangesAsks) {
    write(path("small.json"), bytesOf(fixture("small.json")));
    ASSERT_TRUE(window.openFile(path("small.json")));
    window.show();
    window.model().setData(window.model().index(0, ColForce), "300");
    EXPECT_TRUE(window.isWindowModified());
    modal.onDialog("UnsavedProjectQuestion", [](QDialog&) { return int(QMessageBox::Cancel); });
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    // Opening another project asks too; "Сохранить" saves the first one.
    modal.onDialog("UnsavedProjectQuestion", [](QDialog&) { return int(QMessageBox::Save); });
    ASSERT_TRUE(window.openFile(kTruss));
    EXPECT_EQ(modal.dialogs(), QStringList({"UnsavedProjectQuestion", "UnsavedProjectQuestion"}));
    EXPECT_TRUE(bytesOf(path("small.json")).contains("\"force\": 300,"));
    EXPECT_EQ(window.model().memberCount(), 11);
    // No change, no question.
    EXPECT_TRUE(window.close());
}

TEST_F(ProjectWindowTest, DiscardingCloses) {
    write(path("small.json"), bytesOf(fixture("small.json")));
    ASSERT_TRUE(window.openFile(path("small.json")));
    window.show();
    window.model().setData(window.model().index(0, ColForce), "300");
    modal.onDialog("UnsavedProjectQuestion", [](QDialog&) { return int(QMessageBox::Discard); });
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(bytesOf(path("small.json")), bytesOf(fixture("small.json")));
}

TEST_F(ProjectWindowTest, SaveAsAsksForTheFileThroughTheSeam) {
    window.model().setData(window.model().index(0, ColForce), "300");
    const QString target = path("asked.json");
    modal.onDialog("UnsavedProjectQuestion", [](QDialog&) { return int(QMessageBox::Save); });
    modal.onDialog("SaveProjectDialog", [target](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(target);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(window.mayClose());
    EXPECT_EQ(modal.dialogs(), QStringList({"UnsavedProjectQuestion", "SaveProjectDialog"}));
    EXPECT_EQ(window.fileName(), target);
    EXPECT_TRUE(bytesOf(target).contains("\"force\": 300,"));
}

TEST_F(ProjectWindowTest, RecentFilesPutTheLastOneFirst) {
    ASSERT_TRUE(window.openFile(kTruss));
    ASSERT_TRUE(window.saveFile(path("copy.json")));
    const QStringList recent = RecentFiles().list();
    ASSERT_GE(recent.size(), 2);
    EXPECT_EQ(recent[0], path("copy.json"));
    EXPECT_EQ(recent[1], QFileInfo(kTruss).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(path("settings")));
    for (int i = 0; i < 10; ++i)
        RecentFiles().add(path("x") + QString::number(i));
    EXPECT_EQ(RecentFiles().list().size(), RecentFiles::kKept);
}

TEST_F(ProjectWindowTest, F1OpensTheProjectTopic) {
    int opened = -1;
    HelpKey::setOpener([&opened](QWidget*, int number) { opened = number; });
    QShortcut* f1 = nullptr;
    for (QShortcut* s : window.findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::Key_F1))
            f1 = s;
    ASSERT_NE(f1, nullptr);
    emit f1->activated();
    HelpKey::setOpener({});
    EXPECT_EQ(opened, project::ProjectWindow::kHelpContext);
    EXPECT_EQ(tools::helpTopicForContext(opened), "Project");
    EXPECT_TRUE(
        tools::helpTopicPlainText("Project").contains("фасонки, прокладки, сварные швы и болты"));
}

// The main window's part of the road to the results window, as a stand-in.
class RecordingWindows : public MemberWindows {
public:
    void openMember(const batch::Passport& passport, const batch::Member& member,
                    const batch::MemberOutcome& outcome,
                    std::function<void(const TakenSection&)> takeBack) override {
        opened << member.name + " / " + outcome.section + " / " + passport.file;
        this->takeBack = std::move(takeBack);
    }
    QStringList opened;
    std::function<void(const TakenSection&)> takeBack;
};

TEST_F(ProjectWindowTest, DoubleClickOpensTheResultsWindowAndTheTakenSectionComesBack) {
    ASSERT_TRUE(window.openFile(kTruss));
    RecordingWindows windows;
    window.setMemberWindows(&windows);
    emit window.table()->doubleClicked(viewIndex(1, ColForce)); // an input: edits
    EXPECT_TRUE(windows.opened.isEmpty());
    emit window.table()->doubleClicked(viewIndex(1, ColSigma));
    ASSERT_EQ(windows.opened, QStringList({"В2 верхний пояс / 100 x 7 / Ferma18"}));
    TakenSection taken;
    taken.sectionType = core::SectionType::EqualAnglesT;
    taken.designation = "110 x 8";
    windows.takeBack(taken);
    EXPECT_EQ(cell(1, ColDesignation), "110 x 8");
    EXPECT_EQ(cell(1, ColTaken), "110 x 8");
    window.model().undoStack()->undo();
    EXPECT_EQ(cell(1, ColDesignation), "подобрать");
}

// The members are designed on design states of their own: while a run goes,
// the other windows take their input as ever.
TEST_F(ProjectWindowTest, ARunCanBeCancelledAndLeavesTheOtherWindowsAtWork) {
    ASSERT_TRUE(window.openFile(kTruss));
    QList<int> rows;
    for (int r = 0; r < 11; ++r)
        rows << r;
    for (int i = 0; i < 3; ++i) {
        window.model().duplicateMembers(rows);
        rows.clear();
        for (int r = 0; r < window.model().memberCount(); ++r)
            rows << r;
    }
    ASSERT_EQ(window.model().memberCount(), 88);
    QLineEdit other;
    other.show();
    window.designAll();
    ASSERT_TRUE(window.designing());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&other, &key);
    EXPECT_EQ(other.text(), "a");
    EXPECT_FALSE(window.model().flags(window.model().index(0, ColForce)) & Qt::ItemIsEditable);
    window.findChild<QPushButton*>("CancelDesign")->click();
    window.waitForDesign();
    EXPECT_FALSE(window.designing());
    EXPECT_TRUE(window.model().flags(window.model().index(0, ColForce)) & Qt::ItemIsEditable);
    window.designAll();
    window.waitForDesign();
    EXPECT_EQ(window.model().undesigned(), 0);
}

TEST_F(ProjectWindowTest, ThePdfHasTheTableAndTheTakeoffOnA4Pages) {
    ASSERT_TRUE(window.openFile(kTruss));
    ASSERT_TRUE(window.exportPdf(path("truss.pdf")));
    const QByteArray pdf = bytesOf(path("truss.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    const auto pages = [](const QByteArray& bytes) {
        return bytes.count("/Type /Page\n") + bytes.count("/Type /Page ") +
               bytes.count("/Type /Page/") + bytes.count("/Type /Page>");
    };
    EXPECT_GE(pages(pdf), 1);
    // A4 landscape: 842 x 595 points.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 842.000000 595.000000]")) << "no A4 landscape page";
    QList<int> rows;
    for (int r = 0; r < 11; ++r)
        rows << r;
    for (int i = 0; i < 4; ++i)
        window.model().duplicateMembers(rows);
    window.waitForDesign();
    ASSERT_TRUE(window.exportPdf(path("long.pdf")));
    EXPECT_GT(pages(bytesOf(path("long.pdf"))), pages(pdf));
    EXPECT_FALSE(window.exportPdf(path("truss.pdf") + "/x.pdf"));
}

// Blocks on pages of 100 with 30 taken by the title block on the first.
TEST(PageFlow, RowsNeverSplitAndHeadingsRepeat) {
    project::PageFlow flow(100, 30);
    struct Expected {
        double height;
        int section;
        double header;
        int page;
        double y, headerY;
    };
    const Expected cases[] = {
        {20, 0, 10, 0, 40, 30}, {20, 0, 10, 0, 60, -1}, {20, 0, 10, 0, 80, -1},
        {20, 0, 10, 1, 10, 0},  {20, 1, 15, 1, 45, 30}, {40, 1, 15, 2, 15, 0},
        {150, 1, 15, 3, 15, 0},
    };
    for (const Expected& e : cases) {
        const project::PageFlow::Place p = flow.place(e.height, e.section, e.header);
        EXPECT_EQ(p.page, e.page) << e.height;
        EXPECT_DOUBLE_EQ(p.y, e.y) << e.height;
        EXPECT_DOUBLE_EQ(p.headerY, e.headerY) << e.height;
    }
    EXPECT_EQ(flow.pages(), 4);
}

} // namespace
