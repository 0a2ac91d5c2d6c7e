/*
 * Tests for the main window's start-up and mode switching. The first two tests check that Qt's own
 * Russian translation changes the standard button texts, and that a missing file leaves the
 * English ones. The ShellTest cases build the window with create() or directly. Its separator
 * field sets the decimal separator that the start-up check reads, and modal scripts the answers to
 * every dialog and question and records which were shown. Later tests cover the initial enabled
 * and checked states of the commands, then how the tool bar, the menu and the input dialog's radio
 * buttons switch between the step-by-step and automatic modes.
 */
#include "app/AdditionalDataDialogNames.h"
#include "app/DecimalCommaWarning.h"
#include "app/MainWindowNames.h"
#include "app/MemberInputDialogNames.h"
#include "ShellFixture.h"
#include "tools/AboutWindowNames.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>

namespace {

// The texts of a question box's standard buttons, without their "&" marks.
QStringList standardButtonTexts() {
    // Qt sets the standard button texts when the box creates its buttons, so the translator must
    // already be installed when this runs. The three buttons named here make button(b) non-null
    // for each of them.
    QMessageBox box(QMessageBox::Information, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList texts;
    for (const auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        texts << box.button(b)->text().remove(QLatin1Char('&'));
    return texts;
}

// The question boxes read "Да" and "Нет" next to their Russian texts. Qt's
// translation comes from the Debian package that scripts/setup installs; its
// absence fails here.
TEST(QtTranslation, StandardButtonsReadRussianOnceStartUpInstalledIt) {
    // Called with no argument, it searches the default location. It returns nullptr when no file
    // is found, as the next test shows with an empty folder.
    QTranslator* translator = app::installQtTranslation();
    ASSERT_NE(translator, nullptr) << "qtbase_ru.qm is not installed (see scripts/setup)";
    const QStringList texts = standardButtonTexts();
    // The texts are read first. The translator is then removed and deleted so that later tests in
    // the same process see Qt's English texts again.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(texts,
              QStringList({QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Отмена")}));
}

// Without the translation file the program still starts, with Qt's English
// button texts.
TEST(QtTranslation, AMissingFileLeavesTheEnglishButtons) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // The empty folder holds no translation file, so nothing is installed. The English result also
    // depends on the previous test having removed its translator.
    EXPECT_EQ(app::installQtTranslation(empty.path()), nullptr);
    EXPECT_EQ(standardButtonTexts(),
              QStringList({QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")}));
}

TEST_F(ShellTest, DecimalCommaAtStartShowsTheWarningAndEndsAfterTheContentsFileIsWritten) {
    separator = QChar(u',');
    // Every time the TFPoint warning is shown, it is accepted. Any other dialog would be
    // unscripted.
    modal.always(QStringLiteral("TFPoint"), acceptDialog);
    window = std::make_unique<app::MainWindow>();
    // Building the window runs the separator check. With a comma, it refuses the start and marks
    // the program as ending.
    EXPECT_TRUE(window->startRefused());
    EXPECT_TRUE(app::programEnding());
    EXPECT_EQ(modal.dialogs(), QStringList{QStringLiteral("TFPoint")});
    // Even on a refused start, the contents file is created in the working directory.
    EXPECT_TRUE(QFile::exists(QStringLiteral("Kelvor.CNT")));
    EXPECT_EQ(child<QDialog>(mainForm(), "TFPoint").windowTitle(), QStringLiteral("Внимание!"));
}

TEST_F(ShellTest, DecimalPointStartsWithoutAWindow) {
    create();
    EXPECT_FALSE(app::programEnding());
    // With a decimal point, the check passes silently, so no dialog or question is shown during
    // create().
    EXPECT_TRUE(modal.shown().empty());
    EXPECT_EQ(mainForm().windowTitle(),
              QStringLiteral("Подбор сечений центрально-нагруженных стальных элементов"));
}

// The main window owns every other window, created once at start-up in this
// order (the φ calculator last: its creation runs the decimal-separator check).
TEST_F(ShellTest, EveryWindowIsCreatedOnceInTheStartUpOrder) {
    create();
    QStringList windows;
    // children() keeps creation order, and only QDialog children are collected, so tool bars,
    // labels and actions are skipped.
    for (QObject* c : mainForm().children())
        if (auto* dialog = qobject_cast<QDialog*>(c))
            windows << dialog->objectName();
    EXPECT_EQ(windows, QStringList({"TFPoint", MemberInputDialogNames::kWindow,
                                    AdditionalDataDialogNames::kWindow, "TFormSortV", "TForm2",
                                    "TFasonka", "TTextDialog", "TRyNewForm",
                                    AboutWindowNames::kWindow, "TDataNew", "TInForm", "TFormFi"}));
}

TEST_F(ShellTest, ExistingContentsFileIsLeftUntouchedAtStart) {
    {
        QFile file(QStringLiteral("Kelvor.CNT"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    create();
    QFile file(QStringLiteral("Kelvor.CNT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

TEST_F(ShellTest, DecimalCommaAtAnInputStepEndsTheProgramBeforeAnyInput) {
    create();
    chooseMode(command(MainWindowNames::kStepByStepButton));
    // The separator changes only after start-up, so the check that runs again at the input step
    // sees a comma.
    separator = QChar(u',');
    modal.always(QStringLiteral("TFPoint"), acceptDialog);
    mainForm().onMemberInput();
    EXPECT_TRUE(app::programEnding());
    EXPECT_EQ(modal.dialogs(), QStringList{QStringLiteral("TFPoint")});
    EXPECT_TRUE(workflow().newProject);
    // A zero force shows that no member data was taken in before the program ended.
    EXPECT_EQ(ds().forceKn, 0.0);
}

TEST_F(ShellTest, StartStateHasNoModeAndTheStepBarHidden) {
    create();
    app::MainWindow& m = mainForm();
    EXPECT_FALSE(m.stepBarShown());
    EXPECT_FALSE(command(MainWindowNames::kStepByStepButton)->isChecked());
    EXPECT_FALSE(command(MainWindowNames::kAutomaticButton)->isChecked());
    EXPECT_FALSE(command(MainWindowNames::kStepByStepItem)->isChecked());
    EXPECT_FALSE(command(MainWindowNames::kAutomaticItem)->isChecked());
    for (QAction* a :
         {command(MainWindowNames::kInputItem), command(MainWindowNames::kCompressionLimitItem),
          command(MainWindowNames::kTensionLimitItem), command(MainWindowNames::kSectionTypeItem)})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction* a :
         {command(MainWindowNames::kGammaNItem), command(MainWindowNames::kGammaCItem),
          command(MainWindowNames::kSteelItem), command(MainWindowNames::kPassportItem),
          command(MainWindowNames::kInputButton), command(MainWindowNames::kGammaNButton)})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(command(MainWindowNames::kUnequalAnglesItem)->isEnabled());
    EXPECT_FALSE(command(MainWindowNames::kRectHollowItem)->isEnabled());
    EXPECT_EQ(command(MainWindowNames::kHelpItem)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(command(MainWindowNames::kExitItem)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    // The second status panel shows a fixed text, not the current date.
    EXPECT_EQ(child<QLabel>(m, MainWindowNames::kStatusPanels[1]).text(),
              QStringLiteral("01/11/2010"));
    // Before any mode is chosen, the grid has 22 rows. The automatic mode sets 21 and step-by-step
    // sets 19.
    EXPECT_EQ(additional().gridRows(), 22);
}

// ---- Modes by the tool bar ----------------------------------------------------

enum class Mode { None, Hand, Auto };

// One tool-bar click: the mode down before it, the button clicked, the answer to the question, and
// the expected button, step bar and input-item states afterwards. n17Enabled is compared with the
// enabled state of the input item.
struct ModeCase {
    const char* name;
    Mode before;
    Mode clicked;
    bool yes;
    Mode after; // the button down afterwards
    bool barShown;
    bool n17Enabled;
};

// Gives gtest the case name for failure messages instead of a byte dump of the struct.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class ModeQuestionTest : public ShellTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeQuestionTest, AsksAndFollowsTheAnswer) {
    const ModeCase& c = GetParam();
    create();
    app::MainWindow& m = mainForm();
    if (c.before != Mode::None)
        chooseMode(c.before == Mode::Hand ? command(MainWindowNames::kStepByStepButton)
                                          : command(MainWindowNames::kAutomaticButton));
    core::MemberWorkflow& s = workflow();
    // The flags are set opposite to a fresh start so that a Yes is seen turning them around.
    // Clearing modal means only this click's question is counted.
    s.newProject = false;
    s.appendReport = true;
    modal.clear();

    modal.answer(c.yes);
    (c.clicked == Mode::Hand ? command(MainWindowNames::kStepByStepButton)
                             : command(MainWindowNames::kAutomaticButton))
        ->trigger();

    // Exactly one question is asked for every click, including a click that releases a button that
    // is already down.
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Ask),
              QStringList{QStringLiteral("Вы уверены, что хотите начать расчет сначала? "
                                         "Результаты расчета при этом будут записаны в новый "
                                         "файл.")});
    EXPECT_EQ(command(MainWindowNames::kStepByStepButton)->isChecked(), c.after == Mode::Hand);
    EXPECT_EQ(command(MainWindowNames::kAutomaticButton)->isChecked(), c.after == Mode::Auto);
    EXPECT_EQ(m.stepBarShown(), c.barShown);
    EXPECT_EQ(command(MainWindowNames::kInputItem)->isEnabled(), c.n17Enabled);
    // Yes starts a new calculation; No changes no flag.
    EXPECT_EQ(s.newProject, c.yes);
    EXPECT_EQ(s.appendReport, !c.yes);
    if (c.yes) {
        EXPECT_FALSE(m.enabledByWorkflow(command(MainWindowNames::kGammaNButton)));
        EXPECT_FALSE(m.enabledByWorkflow(command(MainWindowNames::kResultsButton)));
        EXPECT_FALSE(command(MainWindowNames::kCompressionLimitItem)->isEnabled());
        EXPECT_FALSE(command(MainWindowNames::kTensionLimitItem)->isEnabled());
        // All five tabs of the additional-data dialog are checked hidden after a new calculation.
        for (int tab = 0; tab < 5; ++tab)
            EXPECT_FALSE(additional().tabShown(tab));
    }
}

// Example: in HandNoFromAuto, Auto is down, Hand is clicked and the answer is No. Afterwards no
// button is down and the bar is hidden, yet the input item stays enabled. In HandNoFromNone the
// same answer leaves the input item disabled, because no mode was ever chosen.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeQuestionTest,
    ::testing::Values(
        ModeCase{"HandYes", Mode::None, Mode::Hand, true, Mode::Hand, true, true},
        ModeCase{"AutoYes", Mode::None, Mode::Auto, true, Mode::Auto, true, true},
        ModeCase{"HandNoFromAuto", Mode::Auto, Mode::Hand, false, Mode::None, false, true},
        ModeCase{"AutoNoFromHand", Mode::Hand, Mode::Auto, false, Mode::None, false, true},
        ModeCase{"HandNoFromNone", Mode::None, Mode::Hand, false, Mode::None, false, false},
        ModeCase{"AutoYesFromHand", Mode::Hand, Mode::Auto, true, Mode::Auto, true, true},
        // clicked while down: released, so no mode and no step bar
        ModeCase{"HandAgainYes", Mode::Hand, Mode::Hand, true, Mode::None, false, false},
        ModeCase{"AutoAgainYes", Mode::Auto, Mode::Auto, true, Mode::None, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, StepByStepAndAutomaticConfigureTheOtherWindows) {
    create();
    app::AdditionalDataDialog& f = additional();
    // The automatic mode is checked in the menu, in the input dialog and in the additional dialog,
    // which gets 21 rows with steel buttons 8 and 9 usable.
    chooseMode(command(MainWindowNames::kAutomaticButton));
    EXPECT_TRUE(command(MainWindowNames::kAutomaticItem)->isChecked());
    EXPECT_TRUE(child<QRadioButton>(input(), MemberInputDialogNames::kAutomaticMode).isChecked());
    EXPECT_EQ(f.gridRows(), 21);
    EXPECT_TRUE(child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[8]).isEnabled());
    EXPECT_TRUE(child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[9]).isEnabled());
    EXPECT_TRUE(command(MainWindowNames::kFullEqualAnglesItem)->isVisible());
    // Button 9 is checked before switching, so the test can show that step-by-step, by disabling
    // it, moves the check to button 0.
    child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[9]).setChecked(true);

    // Step-by-step reduces the grid to 19 rows, disables steel buttons 8 and 9, and hides the
    // listed section items.
    chooseMode(command(MainWindowNames::kStepByStepButton));
    EXPECT_TRUE(command(MainWindowNames::kStepByStepItem)->isChecked());
    EXPECT_TRUE(child<QRadioButton>(input(), MemberInputDialogNames::kStepByStepMode).isChecked());
    EXPECT_EQ(f.gridRows(), 19);
    EXPECT_FALSE(child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[8]).isEnabled());
    EXPECT_FALSE(child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[9]).isEnabled());
    EXPECT_TRUE(child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[0]).isChecked());
    for (QAction* a :
         {command(MainWindowNames::kSquareHollowItem), command(MainWindowNames::kWideTeesItem),
          command(MainWindowNames::kColumnTeesItem), command(MainWindowNames::kBeamTeesItem),
          command(MainWindowNames::kSeamlessPipesItem),
          command(MainWindowNames::kWeldedPipesFullItem),
          command(MainWindowNames::kWeldedPipesShortItem),
          command(MainWindowNames::kFullEqualAnglesItem)})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
}

TEST_F(ShellTest, MenuModeSwitchAsksNothingAndStartsNoNewCalculation) {
    create();
    app::MainWindow& m = mainForm();
    chooseMode(command(MainWindowNames::kStepByStepButton));
    workflow().newProject = false;
    workflow().appendReport = true;
    modal.clear();

    // A menu item switches the tool-bar buttons and shows the step bar, but asks nothing and
    // leaves both workflow flags as they were.
    command(MainWindowNames::kAutomaticItem)
        ->trigger(); // an unscripted question would fail the test
    EXPECT_TRUE(command(MainWindowNames::kAutomaticButton)->isChecked());
    EXPECT_FALSE(command(MainWindowNames::kStepByStepButton)->isChecked());
    EXPECT_TRUE(command(MainWindowNames::kAutomaticItem)->isChecked());
    EXPECT_TRUE(m.stepBarShown());
    EXPECT_TRUE(command(MainWindowNames::kInputItem)->isEnabled());
    EXPECT_FALSE(workflow().newProject);
    EXPECT_TRUE(workflow().appendReport);
    // the configuration of the last configureStepByStep stays: step-by-step rows and items
    EXPECT_EQ(additional().gridRows(), 19);
    EXPECT_FALSE(command(MainWindowNames::kFullEqualAnglesItem)->isVisible());

    command(MainWindowNames::kStepByStepItem)->trigger();
    EXPECT_TRUE(command(MainWindowNames::kStepByStepButton)->isChecked());
    EXPECT_FALSE(command(MainWindowNames::kAutomaticButton)->isChecked());
    EXPECT_TRUE(command(MainWindowNames::kStepByStepItem)->isChecked());
    // Switching back through the menu also asks no question.
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Ask).isEmpty());
}

TEST_F(ShellTest, ModeRadioButtonsOfTheInputDialogReconfigureEvenWhenCancelled) {
    create();
    chooseMode(command(MainWindowNames::kStepByStepButton));
    // The data dialog opened during the input step is accepted, so the run reaches the member
    // input dialog.
    modal.onDialog(QStringLiteral("TDataNew"), acceptDialog);
    modal.onDialog(MemberInputDialogNames::kWindow, [](QDialog& d) {
        // Clicking the automatic radio button takes effect at once. Cancelling the dialog
        // afterwards does not undo the 21 rows or the visible item.
        child<QRadioButton>(d, MemberInputDialogNames::kAutomaticMode).click();
        return press(d, MemberInputDialogNames::kCancelButton);
    });
    mainForm().onMemberInput();
    EXPECT_EQ(additional().gridRows(), 21);
    EXPECT_TRUE(command(MainWindowNames::kFullEqualAnglesItem)->isVisible());
    EXPECT_TRUE(
        command(MainWindowNames::kStepByStepButton)->isChecked()); // the tool bar mode is unchanged
}

} // namespace
