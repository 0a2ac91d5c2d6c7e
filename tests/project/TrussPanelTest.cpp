// The truss of the project window as the engineers tried it: a 24 m
// trapezoidal truss (8 panels, 2.25 m at the supports, 1:10, q = 3.5 kPa,
// B = 6 m, braces every 3 m) given by "Ферма...", every member designed and
// drawn; the span changed to 30 m re-designs it, undo returns to 24 m; the
// project saved, reopened and given to kelvor-batch writes the same report as
// the window. Values the truss cannot take are refused and the fields go back.

#include "project/TrussPanel.h"
#include "common/HelpKey.h"
#include "project/ProjectModel.h"
#include "project/ProjectWindow.h"
#include "project/TrussPanelNames.h"
#include "ScriptedModal.h"
#include "tools/HelpContents.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

using namespace project;

QByteArray bytesOf(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TrussPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath("settings"));
        window.showTruss();
        settle();
    }

    // The design run ends, the queued refusals and the drawing come.
    void settle() {
        window.waitForDesign();
        for (int round = 0; round < 3; ++round)
            QApplication::sendPostedEvents();
        window.waitForDesign();
        QApplication::sendPostedEvents();
    }

    QLineEdit* field(const char* name) const {
        return window.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // Types into a field and leaves it, as the engineer does.
    void type(const char* name, const QString& text) {
        QLineEdit* e = field(name);
        ASSERT_NE(e, nullptr) << name;
        e->setText(text);
        emit e->editingFinished();
        settle();
    }

    const truss::BuiltTruss& built() const { return *window.model().truss(); }
    double upperChordMass() const {
        double mass = 0;
        for (int row = 0; row < 8; ++row)
            mass += window.model().outcome(row)->mass;
        return mass;
    }

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    ScriptedModal modal;
    project::ProjectWindow window{batchDesignEngine()};
};

TEST_F(TrussPanelTest, TheTrialTrussIsDesignedAndDrawnAndFollowsTheSpanWithUndo) {
    ProjectModel& model = window.model();
    ASSERT_NE(model.truss(), nullptr);
    EXPECT_TRUE(window.findChild<QDockWidget*>(TrussPanelNames::kDock)->isVisibleTo(&window));
    // 33 members of the truss lead the table, before the new project's member.
    ASSERT_EQ(model.trussRows(), 33);
    ASSERT_EQ(model.memberCount(), 34);
    EXPECT_EQ(model.member(0).name, QStringLiteral("ВП1"));
    EXPECT_EQ(model.member(33).name, QStringLiteral("Стержень 1"));
    for (int row = 0; row < 33; ++row) {
        ASSERT_TRUE(model.outcome(row)) << row;
        EXPECT_TRUE(model.outcome(row)->passes) << model.member(row).name.toStdString();
    }
    // Every bar drawn with its name, section and a utilisation within 1.
    const std::vector<truss::BarMark>& marks = window.trussPanel().marks();
    ASSERT_EQ(marks.size(), built().outline.bars.size());
    for (const truss::BarMark& m : marks) {
        EXPECT_FALSE(m.name.isEmpty());
        EXPECT_FALSE(m.section.isEmpty()) << m.name.toStdString();
        ASSERT_TRUE(m.utilisation) << m.name.toStdString();
        EXPECT_LE(*m.utilisation, 1.0) << m.name.toStdString();
    }
    const double force24 = std::abs(built().members.groups[0].maxCompression);
    const double mass24 = upperChordMass();

    // 30 m: the whole truss again, its chord forces about (30/24)² larger.
    type(TrussPanelNames::kSpan, QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(built().input.outline.span, 30);
    EXPECT_GT(built().members.groups[0].maxCompression, 1.4 * force24);
    for (int row = 0; row < model.trussRows(); ++row)
        ASSERT_TRUE(model.outcome(row)) << row;
    EXPECT_GT(upperChordMass(), mass24);
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Error).isEmpty());

    // Undo: 24 m, in the truss and in its field.
    model.undoStack()->undo();
    settle();
    EXPECT_DOUBLE_EQ(built().input.outline.span, 24);
    EXPECT_EQ(field(TrussPanelNames::kSpan)->text(), QStringLiteral("24"));
    EXPECT_DOUBLE_EQ(upperChordMass(), mass24);
}

TEST_F(TrussPanelTest, SavedReopenedAndGivenToKelvorBatchWritesTheWindowsReport) {
    type(TrussPanelNames::kSpan, QStringLiteral("30"));
    ASSERT_TRUE(window.saveFile(path("truss30.json")));
    // The file keeps the truss as its outline, not as a list of its members.
    const QByteArray saved = bytesOf(path("truss30.json"));
    EXPECT_TRUE(saved.contains("\"truss\": {\"outline\": \"trapezoid\""));
    EXPECT_FALSE(saved.contains("ВП1"));

    project::ProjectWindow reopened{batchDesignEngine()};
    ASSERT_TRUE(reopened.openFile(path("truss30.json")));
    reopened.waitForDesign();
    ASSERT_NE(reopened.model().truss(), nullptr);
    EXPECT_TRUE(reopened.model().truss()->input == built().input);
    EXPECT_EQ(reopened.model().memberCount(), window.model().memberCount());
    ASSERT_TRUE(reopened.writeReport(path("window")));

    QProcess batch;
    batch.start(QStringLiteral(KELVOR_BATCH_EXE), {path("truss30.json"), QStringLiteral("--out"),
                                                   path("batch"), QStringLiteral("--quiet")});
    ASSERT_TRUE(batch.waitForFinished(60000));
    EXPECT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    for (const char* name : {"Noname.txt", "Noname_Tab.txt"}) {
        const QByteArray expected = bytesOf(path("batch") + "/" + name);
        ASSERT_FALSE(expected.isEmpty()) << name;
        EXPECT_EQ(bytesOf(path("window") + "/" + name), expected) << name;
    }
}

TEST_F(TrussPanelTest, ValuesTheTrussCannotTakeAreRefusedAndTheFieldGoesBack) {
    struct Case {
        const char* field;
        const char* typed;
        const char* says;
    };
    const Case cases[] = {
        {TrussPanelNames::kSpan, "100", "Пролет фермы должен быть от 6 до 60 м"},
        {TrussPanelNames::kSpan, "2,5", "не число"},
        {TrussPanelNames::kHeight, "9", "Высота фермы на опоре должна быть"},
        {TrussPanelNames::kSlope, "3", "Уклон кровли должен быть от 1:5 до 1:20"},
        {TrussPanelNames::kRoofLoad, "-1", "Расчетная нагрузка на покрытие"},
        {TrussPanelNames::kUpperBraces, "0.1", "Расстояние между связями верхнего пояса"},
        {TrussPanelNames::kGammaN, "3", "«γn»"},
    };
    QUndoStack* undo = window.model().undoStack();
    for (const Case& c : cases) {
        const QString before = field(c.field)->text();
        const int steps = undo->count();
        type(c.field, QString::fromUtf8(c.typed));
        const QStringList errors = modal.texts(ScriptedModal::Kind::Error);
        ASSERT_FALSE(errors.isEmpty()) << c.field << " " << c.typed;
        EXPECT_TRUE(errors.back().contains(QString::fromUtf8(c.says)))
            << c.typed << ": " << errors.back().toStdString();
        EXPECT_EQ(field(c.field)->text(), before) << c.field;
        EXPECT_EQ(undo->count(), steps) << c.field;
    }
}

TEST_F(TrussPanelTest, TheTrussMembersAreTheOutlinesToChangeAndTheTrussCanGo) {
    ProjectModel& model = window.model();
    // Removing, moving or taking a section for a truss member is refused.
    EXPECT_FALSE(model.removeMembers({0}));
    EXPECT_FALSE(model.moveMember(33, 2));
    EXPECT_FALSE(model.setData(model.index(0, ColForce), QStringLiteral("10")));
    EXPECT_FALSE(model.flags(model.index(0, ColForce)).testFlag(Qt::ItemIsEditable));
    settle();
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Error).back().contains("стержни фермы"));
    // A new member goes after the truss's.
    model.addMember(0);
    EXPECT_EQ(model.member(33).name, QStringLiteral("Стержень 34"));
    EXPECT_EQ(model.trussRows(), 33);

    // "Убрать ферму": its members go, the panel hides; undo brings them back.
    window.findChild<QPushButton*>(TrussPanelNames::kRemove)->click();
    settle();
    EXPECT_EQ(model.truss(), nullptr);
    EXPECT_EQ(model.memberCount(), 2);
    EXPECT_FALSE(window.findChild<QDockWidget*>(TrussPanelNames::kDock)->isVisibleTo(&window));
    model.undoStack()->undo();
    settle();
    EXPECT_EQ(model.memberCount(), 35);
    EXPECT_EQ(model.member(0).name, QStringLiteral("ВП1"));
}

// F1 opens the truss topic while the panel holds the focus, the project's
// elsewhere in the window: one shortcut, so F1 is never ambiguous.
TEST_F(TrussPanelTest, F1InThePanelOpensTheTrussTopic) {
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    int opened = -1;
    HelpKey::setOpener([&opened](QWidget*, int number) { opened = number; });
    QList<QShortcut*> f1;
    for (QShortcut* s : window.findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::Key_F1))
            f1 << s;
    ASSERT_EQ(f1.size(), 1);
    field(TrussPanelNames::kSpan)->setFocus();
    QApplication::processEvents();
    emit f1.front()->activated();
    EXPECT_EQ(opened, project::TrussPanel::kHelpContext);
    window.table()->setFocus();
    QApplication::processEvents();
    emit f1.front()->activated();
    EXPECT_EQ(opened, project::ProjectWindow::kHelpContext);
    HelpKey::setOpener({});
    EXPECT_EQ(tools::helpTopicForContext(project::TrussPanel::kHelpContext),
              QStringLiteral("Truss"));
}

} // namespace
