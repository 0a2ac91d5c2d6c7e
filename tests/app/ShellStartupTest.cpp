#include "app/DecimalCommaWarning.h"
#include "ShellFixture.h"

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
    QTranslator* translator = installQtTranslation();
    ASSERT_NE(translator, nullptr) << "qtbase_ru.qm is not installed (see scripts/setup)";
    const QStringList texts = standardButtonTexts();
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
    EXPECT_EQ(installQtTranslation(empty.path()), nullptr);
    EXPECT_EQ(standardButtonTexts(),
              QStringList({QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")}));
}

TEST_F(ShellTest, DecimalCommaAtStartShowsTheWarningAndEndsAfterTheContentsFileIsWritten) {
    separator = QChar(u',');
    modal.always(QStringLiteral("TFPoint"), acceptDialog);
    window = std::make_unique<MainWindow>();
    EXPECT_TRUE(window->startRefused());
    EXPECT_TRUE(programEnding());
    EXPECT_EQ(modal.dialogs(), QStringList{QStringLiteral("TFPoint")});
    EXPECT_TRUE(QFile::exists(QStringLiteral("Kelvor.CNT")));
    EXPECT_EQ(child<QDialog>(mainForm(), "TFPoint").windowTitle(), QStringLiteral("Внимание!"));
}

TEST_F(ShellTest, DecimalPointStartsWithoutAWindow) {
    create();
    EXPECT_FALSE(programEnding());
    EXPECT_TRUE(modal.shown().empty());
    EXPECT_EQ(mainForm().windowTitle(),
              QStringLiteral("Подбор сечений центрально-нагруженных стальных элементов"));
}

// The main window owns every other window, created once at start-up in this
// order (the φ calculator last: its creation runs the decimal-separator check).
TEST_F(ShellTest, EveryWindowIsCreatedOnceInTheStartUpOrder) {
    create();
    QStringList windows;
    for (QObject* c : mainForm().children())
        if (auto* dialog = qobject_cast<QDialog*>(c))
            windows << dialog->objectName();
    EXPECT_EQ(windows, QStringList({"TFPoint", "TDialog1", "TForm1", "TFormSortV", "TForm2",
                                    "TFasonka", "TTextDialog", "TRyNewForm", "TAboutForm",
                                    "TDataNew", "TInForm", "TFormFi"}));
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
    chooseMode(command("HandButton"));
    separator = QChar(u',');
    modal.always(QStringLiteral("TFPoint"), acceptDialog);
    mainForm().StraingButtonClick();
    EXPECT_TRUE(programEnding());
    EXPECT_EQ(modal.dialogs(), QStringList{QStringLiteral("TFPoint")});
    EXPECT_TRUE(workflow().newProject);
    EXPECT_EQ(ds().Nforce, 0.0);
}

TEST_F(ShellTest, StartStateHasNoModeAndTheStepBarHidden) {
    create();
    MainWindow& m = mainForm();
    EXPECT_FALSE(m.stepBarShown());
    EXPECT_FALSE(command("HandButton")->isChecked());
    EXPECT_FALSE(command("AutoButton")->isChecked());
    EXPECT_FALSE(command("N14")->isChecked());
    EXPECT_FALSE(command("N15")->isChecked());
    for (QAction* a : {command("N17"), command("N12"), command("N13"), command("N18")})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction* a : {command("N9"), command("N10"), command("N11"), command("N16"),
                       command("StraingButton"), command("GammaNButton")})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(command("N8510861")->isEnabled());
    EXPECT_FALSE(command("N3024520031")->isEnabled());
    EXPECT_EQ(command("N23")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(command("N8")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    EXPECT_EQ(child<QLabel>(m, "StatusPanel2").text(), QStringLiteral("01/11/2010"));
    EXPECT_EQ(additional().gridRows(), 22);
}

// ---- Modes by the tool bar ----------------------------------------------------

enum class Mode { None, Hand, Auto };

struct ModeCase {
    const char* name;
    Mode before;
    Mode clicked;
    bool yes;
    Mode after; // the button down afterwards
    bool barShown;
    bool n17Enabled;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class ModeQuestionTest : public ShellTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeQuestionTest, AsksAndFollowsTheAnswer) {
    const ModeCase& c = GetParam();
    create();
    MainWindow& m = mainForm();
    if (c.before != Mode::None)
        chooseMode(c.before == Mode::Hand ? command("HandButton") : command("AutoButton"));
    MemberWorkflow& s = workflow();
    s.newProject = false;
    s.appendReport = true;
    modal.clear();

    modal.answer(c.yes);
    (c.clicked == Mode::Hand ? command("HandButton") : command("AutoButton"))->trigger();

    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Ask),
              QStringList{QStringLiteral("Вы уверены, что хотите начать расчет сначала? "
                                         "Результаты расчета при этом будут записаны в новый "
                                         "файл.")});
    EXPECT_EQ(command("HandButton")->isChecked(), c.after == Mode::Hand);
    EXPECT_EQ(command("AutoButton")->isChecked(), c.after == Mode::Auto);
    EXPECT_EQ(m.stepBarShown(), c.barShown);
    EXPECT_EQ(command("N17")->isEnabled(), c.n17Enabled);
    // Yes starts a new calculation; No changes no flag.
    EXPECT_EQ(s.newProject, c.yes);
    EXPECT_EQ(s.appendReport, !c.yes);
    if (c.yes) {
        EXPECT_FALSE(m.enabledByWorkflow(command("GammaNButton")));
        EXPECT_FALSE(m.enabledByWorkflow(command("RunButton")));
        EXPECT_FALSE(command("N12")->isEnabled());
        EXPECT_FALSE(command("N13")->isEnabled());
        for (int tab = 0; tab < 5; ++tab)
            EXPECT_FALSE(additional().tabShown(tab));
    }
}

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
    AdditionalDataDialog& f = additional();
    chooseMode(command("AutoButton"));
    EXPECT_TRUE(command("N15")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(input(), "AutoBut4").isChecked());
    EXPECT_EQ(f.gridRows(), 21);
    EXPECT_TRUE(child<QRadioButton>(f, "Stal20").isEnabled());
    EXPECT_TRUE(child<QRadioButton>(f, "G2AF").isEnabled());
    EXPECT_TRUE(command("N8509931")->isVisible());
    child<QRadioButton>(f, "G2AF").setChecked(true);

    chooseMode(command("HandButton"));
    EXPECT_TRUE(command("N14")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(input(), "HandBut3").isChecked());
    EXPECT_EQ(f.gridRows(), 19);
    EXPECT_FALSE(child<QRadioButton>(f, "Stal20").isEnabled());
    EXPECT_FALSE(child<QRadioButton>(f, "G2AF").isEnabled());
    EXPECT_TRUE(child<QRadioButton>(f, "RadioButton10").isChecked());
    for (QAction* a : {command("N362287801"), command("N26020833"), command("N26020832"),
                       command("N26020831"), command("NTrubaDef"), command("NTrubaSvar1"),
                       command("NTrubaSvar0"), command("N8509931")})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
}

TEST_F(ShellTest, MenuModeSwitchAsksNothingAndStartsNoNewCalculation) {
    create();
    MainWindow& m = mainForm();
    chooseMode(command("HandButton"));
    workflow().newProject = false;
    workflow().appendReport = true;
    modal.clear();

    command("N15")->trigger(); // an unscripted question would fail the test
    EXPECT_TRUE(command("AutoButton")->isChecked());
    EXPECT_FALSE(command("HandButton")->isChecked());
    EXPECT_TRUE(command("N15")->isChecked());
    EXPECT_TRUE(m.stepBarShown());
    EXPECT_TRUE(command("N17")->isEnabled());
    EXPECT_FALSE(workflow().newProject);
    EXPECT_TRUE(workflow().appendReport);
    // the configuration of the last False_Window stays: step-by-step rows and items
    EXPECT_EQ(additional().gridRows(), 19);
    EXPECT_FALSE(command("N8509931")->isVisible());

    command("N14")->trigger();
    EXPECT_TRUE(command("HandButton")->isChecked());
    EXPECT_FALSE(command("AutoButton")->isChecked());
    EXPECT_TRUE(command("N14")->isChecked());
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Ask).isEmpty());
}

TEST_F(ShellTest, ModeRadioButtonsOfTheInputDialogReconfigureEvenWhenCancelled) {
    create();
    chooseMode(command("HandButton"));
    modal.onDialog(QStringLiteral("TDataNew"), acceptDialog);
    modal.onDialog(QStringLiteral("TDialog1"), [](QDialog& d) {
        child<QRadioButton>(d, "AutoBut4").click();
        return press(d, "BitBtn2");
    });
    mainForm().StraingButtonClick();
    EXPECT_EQ(additional().gridRows(), 21);
    EXPECT_TRUE(command("N8509931")->isVisible());
    EXPECT_TRUE(command("HandButton")->isChecked()); // the tool bar mode is unchanged
}

} // namespace
