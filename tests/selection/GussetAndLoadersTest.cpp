// The gusset step in both modes, the catalogue loaders, and the main window's
// tool commands, through the modal seam.
#include "../app/ShellFixture.h"
#include "app/MainWindowNames.h"
#include "app/MemberInputDialogNames.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/CatalogueWindowNames.h"
#include "catalogue/RyByThicknessDialog.h"
#include "catalogue/RyByThicknessDialogNames.h"
#include "common/StringGrid.h"
#include "report/ResultsWindow.h"
#include "report/ResultsWindowNames.h"
#include "selection/GussetDialog.h"
#include "selection/GussetDialogNames.h"
#include "selection/SectionTypeChooser.h"
#include "selection/SectionTypeChooserNames.h"
#include "selection/SelectionSteps.h"
#include "tools/AboutWindowNames.h"
#include "tools/DeskCalculatorNames.h"
#include "tools/HelpContents.h"
#include "tools/HelpEngine.h"
#include "tools/HelpWindowNames.h"
#include "tools/PhiCalculatorWindowNames.h"
#include "tools/SystemInfoWindowNames.h"
#include "TopLevelWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The help viewer, once a topic has been shown.
tools::HelpWindow* helpWindow() {
    // Looks the help viewer up among the top-level windows by its object name. The F1 test asserts
    // the result is not null before it reads the topic, so a missing window fails there and is
    // never dereferenced.
    return topLevelWindow<tools::HelpWindow>(HelpWindowNames::kWindow);
}

// Each test gets a freshly created main form, so gusset thickness, catalogue headers and enabled
// commands carry nothing over from another test.
class GussetTest : public ShellTest {
protected:
    // The catalogue dialog is a child of the main form, found by object name. Tests read its grids
    // and labels directly, without opening the window through the modal seam.
    QDialog& catalogue() { return child<QDialog>(mainForm(), CatalogueWindowNames::kWindow); }
    // Fails through child<> if the name does not match a grid inside the catalogue window.
    common::StringGrid& catalogueGrid(const char* name) {
        return child<common::StringGrid>(catalogue(), name);
    }

    void SetUp() override {
        ShellTest::SetUp();
        // Every test here works through mainForm(), so it must exist before the test body runs.
        create();
    }
    // Picks the band row with thickness `t` in the gusset window.
    static ScriptedModal::DialogAction pick(int t) {
        // Row 0 is the header, so the scan starts at row 1. Every band row whose column 1 equals t
        // becomes current, so with duplicates the last one wins; if none matches, the current row
        // stays as it was. The dialog is accepted either way, so a wrong t yields a wrong pick
        // rather than a stalled test.
        return [t](QDialog& d) {
            common::StringGrid& bands = child<common::StringGrid>(d, GussetDialogNames::kBandsGrid);
            for (int r = 1; r < bands.rowCount(); ++r)
                if (bands.cell(1, r) == QString::number(t))
                    bands.setRow(r);
            return acceptDialog(d);
        };
    }
};

// Each force gets two scripted gusset answers, the wrong band and then the right one. The refused
// first pick yields exactly one message and a second window. The edge is traced by 150 kN, which
// takes 6 mm, and 150.01 kN, which already takes 8 mm.
TEST_F(GussetTest, StepByStepAcceptsOnlyTheBandOfTheForce) {
    const struct {
        double force;
        int wrong, right;
    } cases[] = {{150, 8, 6}, {150.01, 6, 8}, {151, 10, 8}, {2000, 18, 20}};
    // Only the step-by-step mode shows the gusset window; the automatic test below sees no dialog
    // at all.
    command(MainWindowNames::kStepByStepButton)->setChecked(true);
    ds().sectionType = core::SectionType::EqualAnglesT;
    for (const auto& c : cases) {
        // Cleared per case, so the count of two dialogs and the single message belong to that
        // force alone.
        modal.clear();
        ds().forceKn = c.force;
        modal.onDialog(GussetDialogNames::kWindow, pick(c.wrong));
        modal.onDialog(GussetDialogNames::kWindow, pick(c.right));
        mainForm().selection().gussetStep();
        EXPECT_EQ(ds().gussetThickness, c.right) << c.force;
        EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
                  QStringList{"Толщина фасонки выбрана неправильно!"});
        EXPECT_EQ(modal.dialogs().size(), 2);
    }
    // Both equal-angle grids get the pair radius for the same gusset.
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kEqualAnglesShortGrid).cell(9, 0),
              QStringLiteral("iy2 (tf=20), см"));
    // The last case, 2000 kN, leaves 20 mm, so both headers show tf=20 after the loop.
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kEqualAnglesFullGrid).cell(9, 0),
              QStringLiteral("iy2 (tf=20), см"));
    // A data row far down the full list, not just the header, gets the pair radius.
    EXPECT_FALSE(catalogueGrid(CatalogueWindowNames::kEqualAnglesFullGrid).cell(9, 121).isEmpty());
}

// The given lattice force of 1200 kN replaces forceKn of 100 both in the caption and in the band
// that is accepted. For short-legged unequal angles the pair radius goes into column 11 as ix2.
TEST_F(GussetTest, LatticeForceSetsTheBandAndTheCaption) {
    command(MainWindowNames::kStepByStepButton)->setChecked(true);
    ds().sectionType = core::SectionType::UnequalAnglesShortLegs;
    ds().forceKn = 100;
    child<QCheckBox>(input(), MemberInputDialogNames::kLatticeForceGiven).setChecked(true);
    type(input(), MemberInputDialogNames::kLatticeForce, QStringLiteral(" 1200.00"));
    modal.onDialog(GussetDialogNames::kWindow, [](QDialog& d) {
        EXPECT_EQ(child<QLabel>(d, GussetDialogNames::kForceCaption).text(),
                  QStringLiteral(" Максимальное усилие в стержнях решетки 1200.00 кН"));
        return pick(16)(d);
    });
    mainForm().selection().gussetStep();
    EXPECT_EQ(ds().gussetThickness, 16);
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kUnequalAnglesGrid).cell(11, 0),
              QStringLiteral("ix2 (tf=16), см"));
}

// A lattice force that does not convert ends the command: the error box, no
// catalogue, and no radius of the earlier gusset left to be taken later
// through the catalogue button.
TEST_F(GussetTest, LatticeForceThatDoesNotConvertEndsTheSelection) {
    // The same failure is checked in both modes. forceKn and the earlier gusset are set again in
    // each pass, because the first pass clears the gusset to 0.
    for (QAction* mode : {command(MainWindowNames::kStepByStepButton),
                          command(MainWindowNames::kAutomaticButton)}) {
        SCOPED_TRACE(mode->objectName().toStdString());
        mode->setChecked(true);
        ds().forceKn = 250;
        ds().gussetThickness = 10; // an earlier member's gusset
        child<QCheckBox>(input(), MemberInputDialogNames::kLatticeForceGiven).setChecked(true);
        // Empty text is the lattice force that does not convert.
        type(input(), MemberInputDialogNames::kLatticeForce, QString());
        modal.clear();
        modal.onDialog(SectionTypeChooserNames::kWindow, [](QDialog& d) {
            return press(
                d, SectionTypeChooserNames::kUnequalShortLegsButton); // unequal angles, short legs
        });
        // An unscripted catalogue window would fail the test.
        mainForm().selection().onSectionType();
        // Only the chooser appears; the error box takes the catalogue's place.
        EXPECT_EQ(modal.dialogs(), QStringList{SectionTypeChooserNames::kWindow});
        ASSERT_EQ(modal.texts(ScriptedModal::Kind::Error).size(), 1);
        EXPECT_EQ(ds().gussetThickness, 0);
        // Both the header and the first data row of the radius column stay empty, so no stale 10
        // mm radius remains.
        EXPECT_TRUE(catalogueGrid(CatalogueWindowNames::kUnequalAnglesGrid).cell(11, 0).isEmpty());
        EXPECT_TRUE(catalogueGrid(CatalogueWindowNames::kUnequalAnglesGrid).cell(11, 1).isEmpty());

        // The catalogue button still opens the tab, but no row can be taken.
        modal.clear();
        // Row 5 is made current and "take" is pressed before the window is rejected. The take is
        // refused with the error below, so sectionTaken stays false.
        modal.onDialog(CatalogueWindowNames::kWindow, [](QDialog& d) {
            child<common::StringGrid>(d, CatalogueWindowNames::kUnequalAnglesGrid).setRow(5);
            press(d, CatalogueWindowNames::kTakeButton);
            return rejectDialog(d);
        });
        mainForm().selection().onUnequalAnglesChosen();
        EXPECT_EQ(modal.texts(ScriptedModal::Kind::Error),
                  QStringList{"Радиус инерции пары уголков не вычислен: сначала выберите толщину "
                              "фасонки (кнопка «Выбор толщины фасонки»)."});
        EXPECT_FALSE(ds().sectionTaken);
    }
}

// Without a window, 700 kN on long-legged angles gives 14 mm with an iy2 header. Then 250 kN on
// short-legged angles gives 8 mm, and the same column 11 of the shared unequal-angle grid switches
// to ix2.
TEST_F(GussetTest, AutomaticModeTakesTheGussetWithoutAWindow) {
    command(MainWindowNames::kAutomaticButton)->setChecked(true);
    ds().forceKn = 700;
    ds().sectionType = core::SectionType::UnequalAnglesLongLegs;
    mainForm().selection().gussetStep();
    EXPECT_EQ(ds().gussetThickness, 14);
    EXPECT_TRUE(modal.dialogs().isEmpty());
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kUnequalAnglesGrid).cell(11, 0),
              QStringLiteral("iy2 (tf=14), см"));
    ds().forceKn = 250;
    ds().sectionType = core::SectionType::UnequalAnglesShortLegs;
    mainForm().selection().gussetStep();
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kUnequalAnglesGrid).cell(11, 0),
              QStringLiteral("ix2 (tf=8), см"));
}

// The loaders share one catalogue window. The reference f is taken once and stays valid across
// loads.
TEST_F(GussetTest, LoadersPrepareTheCatalogueWindow) {
    QDialog& f = catalogue();
    // Required radii are length over slenderness in centimetres: 3000/90 = 33.33 mm gives 3.333
    // cm, and 6000/90 gives 6.667 cm.
    ds().effectiveLengthX = 3000;
    ds().effectiveLengthY = 6000;
    ds().assumedSlenderness = 90;
    check(input(), MemberInputDialogNames::kCompression); // compression
    mainForm().selection().loadBeamTees();
    // rowCount includes the header row, so 24 means tees in rows 1 to 23.
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kTeesGrid).rowCount(), 24);
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kTeesGrid).cell(0, 1), QStringLiteral("10БT1"));
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kTeesGrid).cell(0, 23), QStringLiteral("50БT4"));
    EXPECT_EQ(child<QTabWidget>(f, CatalogueWindowNames::kTabs).tabText(2),
              QStringLiteral("Тавры балочные по ГОСТ 26020 - 83"));
    EXPECT_EQ(child<QLabel>(f, CatalogueWindowNames::kRequiredRadiusX[2]).text(),
              QStringLiteral("ix, тр = 3.333 см"));
    EXPECT_EQ(child<QLabel>(f, CatalogueWindowNames::kRequiredRadiusY[2]).text(),
              QStringLiteral("iy, тр = 6.667 см"));
    EXPECT_TRUE(command(MainWindowNames::kTeesButton)->isEnabled());
    EXPECT_FALSE(command(MainWindowNames::kGussetButton)->isEnabled());
    mainForm().selection().loadColumnTees();
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kTeesGrid).rowCount(), 16);
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kTeesGrid).cell(0, 1), QStringLiteral("10KT1"));
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kTeesGrid).cell(0, 15), QStringLiteral("20KT5"));
    mainForm().selection().loadWideTees();
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kTeesGrid).rowCount(),
              15); // 14: three wide-flange tees have no data
    // Tension: the radii follow the limit slenderness.
    check(input(), MemberInputDialogNames::kTension);
    ds().lambdaLimit = 400;
    ds().effectiveLengthX = 6000;
    mainForm().selection().loadPipes();
    // Label index 3 belongs to pipes, as index 2 belongs to tees and index 0 to equal angles.
    EXPECT_EQ(child<QLabel>(f, CatalogueWindowNames::kRequiredRadiusX[3]).text(),
              QStringLiteral("ix, тр = 1.500 см"));
    EXPECT_EQ(ds().sectionType, core::SectionType::Pipe);
    EXPECT_EQ(ds().curveType, 1);
    mainForm().selection().loadEqualAnglesT();
    EXPECT_TRUE(command(MainWindowNames::kGussetButton)->isEnabled());
    EXPECT_TRUE(command(MainWindowNames::kEqualAnglesButton)->isEnabled());
    EXPECT_FALSE(command(MainWindowNames::kPipesButton)->isEnabled());
    EXPECT_TRUE(child<QLabel>(f, CatalogueWindowNames::kRequiredRadiusX[0]).isVisibleTo(&f));
    // After the equal-angle load only tab 0 of the six is visible.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(child<QTabWidget>(f, CatalogueWindowNames::kTabs).isTabVisible(i), i == 0);
    mainForm().selection().loadSquareHollow();
    EXPECT_FALSE(command(MainWindowNames::kGussetButton)->isEnabled());
    EXPECT_EQ(ds().sectionType, core::SectionType::SquareHollow);
}

// Every tool command of the main window opens its window.
TEST_F(GussetTest, ToolCommandsOpenTheirWindows) {
    // Each command is looked up by object name, must be enabled, is triggered, and must open
    // exactly its window. Every window is scripted with rejectDialog, so the loop never waits on a
    // dialog.
    const struct {
        const char* command;
        const char* window;
    } cases[] = {{MainWindowNames::kCalculatorButton, DeskCalculatorNames::kWindow},
                 {MainWindowNames::kCalculatorItem, DeskCalculatorNames::kWindow},
                 {MainWindowNames::kPhiButton, PhiCalculatorWindowNames::kWindow},
                 {MainWindowNames::kPhiItem, PhiCalculatorWindowNames::kWindow}};
    for (const auto& c : cases) {
        modal.clear();
        modal.onDialog(QString::fromLatin1(c.window), rejectDialog);
        QAction* a = mainForm().findChild<QAction*>(QString::fromLatin1(c.command));
        ASSERT_NE(a, nullptr) << c.command;
        EXPECT_TRUE(a->isEnabled()) << c.command;
        a->trigger();
        EXPECT_EQ(modal.dialogs(), QStringList{c.window}) << c.command;
    }
    // About: closed with OK, no system information; with "Системная информация" it follows.
    modal.clear();
    modal.onDialog(AboutWindowNames::kWindow, acceptDialog);
    command(MainWindowNames::kAboutButton)->trigger();
    EXPECT_EQ(modal.dialogs(), QStringList{AboutWindowNames::kWindow});
    modal.clear();
    modal.onDialog(AboutWindowNames::kWindow, rejectDialog);
    modal.onDialog(SystemInfoWindowNames::kWindow, acceptDialog);
    command(MainWindowNames::kAboutItem)->trigger();
    EXPECT_EQ(modal.dialogs(),
              QStringList({AboutWindowNames::kWindow, SystemInfoWindowNames::kWindow}));
}

} // namespace

namespace {

// F1 in each window of the selection opens the help topic of its context.
TEST_F(GussetTest, F1OpensTheTopicOfEachSelectionWindow) {
    // The windows are taken from the main form's children, so none needs to be shown. Contexts 6
    // to 10 are compared against tools::helpTopicForContext rather than against fixed topic ids.
    const struct {
        QWidget* window;
        int context;
    } cases[] = {{&child<QDialog>(mainForm(), SectionTypeChooserNames::kWindow), 6},
                 {&child<QDialog>(mainForm(), GussetDialogNames::kWindow), 7},
                 {&catalogue(), 8},
                 {&child<QDialog>(mainForm(), RyByThicknessDialogNames::kWindow), 9},
                 {&child<QDialog>(mainForm(), ResultsWindowNames::kWindow), 10}};
    for (const auto& c : cases) {
        QShortcut* f1 = nullptr;
        // If several shortcuts are bound to F1, the last one found is used.
        for (QShortcut* shortcut : c.window->findChildren<QShortcut*>())
            if (shortcut->key() == QKeySequence(Qt::Key_F1))
                f1 = shortcut;
        ASSERT_NE(f1, nullptr) << c.window->objectName().toStdString();
        // The signal is emitted directly, so no key event or focus is needed.
        emit f1->activated();
        ASSERT_NE(helpWindow(), nullptr);
        EXPECT_EQ(helpWindow()->currentTopicId(), tools::helpTopicForContext(c.context))
            << c.context;
    }
}

} // namespace
