// The whole road of a member through both modes, headless through the modal
// seam: passport, member input, additional data, section type, gusset,
// catalogue, the check after selection, the results window.
#include "../app/ShellFixture.h"
#include "app/AdditionalDataDialogNames.h"
#include "app/MainWindowNames.h"
#include "app/MemberInputDialogNames.h"
#include "app/PassportDialogNames.h"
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

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Dialogs are answered by handlers queued on modal before the step that opens them. modal records
// each dialog opened and each message shown, and the tests compare those records afterwards.
class SelectionWorkflowTest : public ShellTest {
protected:
    // Passport and member input for the first member (compression unless
    // `tension`), then the additional data (γc, steel) closed with OK.
    void enterMember(const char* force, bool tension = false,
                     const char* steel = AdditionalDataDialogNames::kSteelButtons[1],
                     bool gammaC095 = false) {
        // Handlers are queued in the order the dialogs will open; passport and member input are
        // both registered before onMemberInput runs.
        modal.onDialog(PassportDialogNames::kWindow, acceptDialog);
        modal.onDialog(MemberInputDialogNames::kWindow, [=](QDialog& d) {
            type(d, MemberInputDialogNames::kName, QStringLiteral("В1"));
            // The force, length and μ texts keep their padding spaces, as typed in the dialog.
            type(d, MemberInputDialogNames::kForce, QString::fromUtf8(force));
            type(d, MemberInputDialogNames::kLength, QStringLiteral(" 3000.0 "));
            type(d, MemberInputDialogNames::kMuX, QStringLiteral("1.0  "));
            type(d, MemberInputDialogNames::kMuY, QStringLiteral("1.0  "));
            // Exactly one of the two radio buttons is checked, and that sets the sign of the
            // member force.
            check(d, tension ? MemberInputDialogNames::kTension
                             : MemberInputDialogNames::kCompression);
            return press(d, MemberInputDialogNames::kOkButton);
        });
        mainForm().onMemberInput();
        // This handler is registered only after onMemberInput returns, so it serves the additional
        // data dialog that onSteel opens.
        modal.onDialog(AdditionalDataDialogNames::kWindow, [=](QDialog& d) {
            check(d, steel);
            // γc 0.95 is checked only on request; otherwise the dialog keeps its own γc.
            if (gammaC095)
                check(d, AdditionalDataDialogNames::kGammaC095);
            return press(d, AdditionalDataDialogNames::kOkButton);
        });
        mainForm().onSteel();
    }

    // The catalogue and the chooser are looked up as children of the main form, so tests can still
    // read them after their modal run has ended.
    QDialog& catalogue() { return child<QDialog>(mainForm(), CatalogueWindowNames::kWindow); }
    common::StringGrid& catalogueGrid(const char* name) {
        return child<common::StringGrid>(catalogue(), name);
    }
    QDialog& chooser() { return child<QDialog>(mainForm(), SectionTypeChooserNames::kWindow); }

    // The first row of the grid shown whose automatic verdicts are both
    // favourable (clicking rows as the user would), or 0.
    static int firstPassingRow(QDialog& f) {
        common::StringGrid& g = shownGrid(f);
        // Row 0 holds the column headers, so data starts at 1 and a result of 0 means no row
        // passed.
        for (int r = 1; r < g.rowCount(); ++r) {
            // Clicking a row runs its automatic check, which fills the verdicts read on the next
            // line.
            clickRow(g, r);
            if (verdictsPass(f))
                return r;
        }
        return 0;
    }

    // The row of the equal-angle grid with leg `b` and thickness `t`.
    static int angleRow(const common::StringGrid& g, const char* b, const char* t) {
        // Column 0 is the leg and column 1 the thickness, compared as exact text, so the arguments
        // must match the grid's formatting.
        for (int r = 1; r < g.rowCount(); ++r)
            if (g.cell(0, r) == QLatin1String(b) && g.cell(1, r) == QLatin1String(t))
                return r;
        return 0;
    }
};

// Step-by-step: paired equal angles, a wrong then the right gusset, a failing
// row answered "Yes", a passing row, the results.
TEST_F(SelectionWorkflowTest, StepByStepPairOfEqualAngles) {
    create();
    chooseMode(command(MainWindowNames::kStepByStepButton));
    enterMember("  250.00");
    // Entering a member enables the section type command, and the rest of the test depends on it.
    ASSERT_TRUE(command(MainWindowNames::kSectionTypeButton)->isEnabled());
    // This clears what member input recorded, so dialogs() and texts() below list only the
    // selection's windows and messages.
    modal.clear();

    modal.onDialog(SectionTypeChooserNames::kWindow, [](QDialog& d) {
        EXPECT_FALSE(child<QToolButton>(d, SectionTypeChooserNames::kTeesButton)
                         .isEnabled()); // only the four angle buttons
        EXPECT_TRUE(
            child<QToolButton>(d, SectionTypeChooserNames::kUnequalLongLegsButton).isEnabled());
        // Pressing the paired equal-angles button closes the chooser and leads into the gusset
        // dialog.
        return press(d, SectionTypeChooserNames::kEqualAnglesTButton);
    });
    // F = 250 kN: only the 8 mm row is right.
    modal.onDialog(GussetDialogNames::kWindow, [](QDialog& d) {
        EXPECT_EQ(child<QLabel>(d, GussetDialogNames::kForceCaption).text(),
                  QStringLiteral(" Максимальное усилие в стержне 250.00 кН"));
        // 10 mm is one band too thick for 250 kN. The step shows an information message and opens
        // the gusset dialog again, which uses the second handler.
        child<common::StringGrid>(d, GussetDialogNames::kBandsGrid).setRow(3); // 10 mm
        return acceptDialog(d);
    });
    modal.onDialog(GussetDialogNames::kWindow, [](QDialog& d) {
        child<common::StringGrid>(d, GussetDialogNames::kBandsGrid).setRow(2); // 8 mm
        return acceptDialog(d);
    });
    // The smallest pair fails the stability check; "Yes" selects again.
    modal.onDialog(CatalogueWindowNames::kWindow, [](QDialog& d) {
        // The equal-angle tab is shown, and the column 9 header carries the 8 mm gusset just
        // chosen.
        EXPECT_TRUE(child<QTabWidget>(d, CatalogueWindowNames::kTabs).isTabVisible(0));
        EXPECT_EQ(
            child<common::StringGrid>(d, CatalogueWindowNames::kEqualAnglesShortGrid).cell(9, 0),
            QStringLiteral("iy2 (tf=8), см"));
        EXPECT_TRUE(child<QLabel>(d, CatalogueWindowNames::kRequiredArea[0])
                        .text()
                        .startsWith(QStringLiteral("Aтр. уголка = ")));
        // No row has been taken yet, so the stress verdict label starts empty.
        EXPECT_TRUE(child<QLabel>(d, CatalogueWindowNames::kStressVerdict).text().isEmpty());
        // Row 1, the smallest pair, is taken; after the thickness dialog, the check asks the
        // stability question.
        child<common::StringGrid>(d, CatalogueWindowNames::kEqualAnglesShortGrid).setRow(1);
        return press(d, CatalogueWindowNames::kTakeButton);
    });
    // In step-by-step mode each take is followed by the Ry-by-thickness dialog, so each take needs
    // its own accepting handler.
    modal.onDialog(RyByThicknessDialogNames::kWindow, acceptDialog);
    // The queued Yes answers the stability question and sends the flow back to the catalogue for a
    // second pick.
    modal.answer(true);
    int passing = 0;
    modal.onDialog(CatalogueWindowNames::kWindow, [&](QDialog& d) {
        // The passing row is found by its leg and thickness texts, not by a fixed index.
        passing = angleRow(
            child<common::StringGrid>(d, CatalogueWindowNames::kEqualAnglesShortGrid), "125", "10");
        child<common::StringGrid>(d, CatalogueWindowNames::kEqualAnglesShortGrid).setRow(passing);
        return press(d, CatalogueWindowNames::kTakeButton);
    });
    modal.onDialog(RyByThicknessDialogNames::kWindow, acceptDialog);
    modal.onDialog(ResultsWindowNames::kWindow, [](QDialog& d) {
        // A compression member leads the results to the stability check, with an under-stress text
        // and no over-stress text.
        EXPECT_EQ(child<QLabel>(d, ResultsWindowNames::kCheckKind).text(),
                  QStringLiteral("Проверка устойчивости:"));
        EXPECT_FALSE(child<QLabel>(d, ResultsWindowNames::kUnderStress).text().isEmpty());
        EXPECT_TRUE(child<QLabel>(d, ResultsWindowNames::kOverStress).text().isEmpty());
        return press(d, ResultsWindowNames::kCancelButton); // "Отмена"
    });
    // This one call runs the whole chain, using each queued handler in order, as the dialogs()
    // list below confirms.
    mainForm().selection().onSectionType();

    EXPECT_EQ(modal.dialogs(),
              QStringList({SectionTypeChooserNames::kWindow, GussetDialogNames::kWindow,
                           GussetDialogNames::kWindow, CatalogueWindowNames::kWindow,
                           RyByThicknessDialogNames::kWindow, CatalogueWindowNames::kWindow,
                           RyByThicknessDialogNames::kWindow, ResultsWindowNames::kWindow}));
    // Only the wrong gusset produced an information message; the failing row produced a question
    // instead.
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList{"Толщина фасонки выбрана неправильно!"});
    const QStringList asked = modal.texts(ScriptedModal::Kind::Ask);
    ASSERT_EQ(asked.size(), 1) << asked.join(" | ").toStdString();
    EXPECT_TRUE(asked[0].startsWith(
        QStringLiteral("Условие устойчивости не выполняется! ПЕРЕНАПРЯЖЕНИЕ ")));
    EXPECT_EQ(ds().gussetThickness, 8);
    EXPECT_EQ(ds().sectionName.str(), QStringLiteral("125 x 10"));
    EXPECT_TRUE(ds().sectionTaken);
    // Cancel in the results window leaves no follow-up action.
    EXPECT_EQ(resultsWindow().closeAction(), report::ResultsWindow::CloseAction::Nothing);
    // After a take, the results, equal-angle catalogue and gusset commands are enabled, while tees
    // stay disabled for this angle type.
    EXPECT_TRUE(command(MainWindowNames::kResultsButton)->isEnabled());
    EXPECT_TRUE(command(MainWindowNames::kEqualAnglesButton)->isEnabled());
    EXPECT_TRUE(command(MainWindowNames::kGussetButton)->isEnabled());
    EXPECT_FALSE(command(MainWindowNames::kTeesButton)->isEnabled());

    // "Результаты расчета..." opens the same results again.
    modal.onDialog(ResultsWindowNames::kWindow, [](QDialog& d) {
        EXPECT_TRUE(child<QLabel>(d, ResultsWindowNames::kSection)
                        .text()
                        .endsWith(QStringLiteral("125 x 10")));
        return press(d, ResultsWindowNames::kCancelButton);
    });
    // The results command reopens the window from the stored state, without a chooser or catalogue
    // in between.
    command(MainWindowNames::kResultsButton)->trigger();
    EXPECT_EQ(modal.dialogs().last(), ResultsWindowNames::kWindow);
}

// Each value is one chooser button with the section type and curve type the state must end with,
// the only catalogue tab that may be visible (0 equal angles up to 5 rectangular hollow), and the
// sign of the force.
struct AutoCase {
    const char* name;
    const char* chooserButton;
    core::SectionType sectionType;
    int curveType;
    int tab;
    bool tension;
};

// Lets gtest print a case by its name in failure messages instead of as raw bytes.
void PrintTo(const AutoCase& c, std::ostream* os) {
    *os << c.name;
}

class AutomaticTypesTest : public SelectionWorkflowTest,
                           public ::testing::WithParamInterface<AutoCase> {};

// The automatic mode with each section type: the chooser, a passing row found
// by its verdicts, no question, the results.
TEST_P(AutomaticTypesTest, SelectsAPassingSection) {
    const AutoCase& c = GetParam();
    create();
    chooseMode(command(MainWindowNames::kAutomaticButton));
    enterMember("  180.00", c.tension);
    modal.clear();
    // The button is found by object name, and clicking it decides the chooser's result, which is
    // handed back as the dialog's outcome.
    modal.onDialog(SectionTypeChooserNames::kWindow, [&c](QDialog& d) {
        auto* b = d.findChild<QToolButton*>(QString::fromLatin1(c.chooserButton));
        EXPECT_TRUE(b->isEnabled());
        b->click();
        return d.result();
    });
    int taken = 0;
    modal.onDialog(CatalogueWindowNames::kWindow, [&](QDialog& d) {
        EXPECT_EQ(child<QTabWidget>(d, CatalogueWindowNames::kTabs).currentIndex(), c.tab);
        // Tabs 0 to 5 are checked, and only the tab of the chosen type may be visible.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(child<QTabWidget>(d, CatalogueWindowNames::kTabs).isTabVisible(i),
                      i == c.tab);
        // Rows are clicked until both verdicts pass, so taking that row raises no question.
        taken = firstPassingRow(d);
        EXPECT_GT(taken, 0);
        return press(d, CatalogueWindowNames::kTakeButton);
    });
    modal.onDialog(ResultsWindowNames::kWindow,
                   [](QDialog& d) { return press(d, ResultsWindowNames::kCancelButton); });
    mainForm().selection().onSectionType();
    EXPECT_EQ(ds().sectionType, c.sectionType);
    EXPECT_EQ(ds().curveType, c.curveType);
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Ask), QStringList());
    EXPECT_EQ(modal.dialogs().last(), ResultsWindowNames::kWindow);
    EXPECT_FALSE(
        command(MainWindowNames::kGussetButton)->isEnabled()); // automatic: no gusset button
    // The taken section's σ must stay within Ry·γc, the same bound the strength question uses.
    EXPECT_LE(ds().sigma, ds().ry * ds().gammaC);
    // Only the paired angles need a gusset. At 180 kN it falls in the 8 mm band without the gusset
    // dialog, just as 151 kN does in the logic test.
    if (c.sectionType == core::SectionType::EqualAnglesT ||
        c.sectionType == core::SectionType::UnequalAnglesShortLegs ||
        c.sectionType == core::SectionType::UnequalAnglesLongLegs) {
        EXPECT_EQ(ds().gussetThickness, 8); // 180 kN, no window
    }
}

// All four tee buttons end in SectionType::Tee on tab 2, and the hollow shapes and pipes use curve
// 1. The lambda turns each case name into the test's suffix, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Types, AutomaticTypesTest,
    ::testing::Values(AutoCase{"EqualT", SectionTypeChooserNames::kEqualAnglesTButton,
                               core::SectionType::EqualAnglesT, 3, 0, false},
                      AutoCase{"EqualCross", SectionTypeChooserNames::kEqualAnglesCrossButton,
                               core::SectionType::EqualAnglesCross, 2, 0, false},
                      AutoCase{"UnequalShort", SectionTypeChooserNames::kUnequalShortLegsButton,
                               core::SectionType::UnequalAnglesShortLegs, 3, 1, false},
                      AutoCase{"UnequalLong", SectionTypeChooserNames::kUnequalLongLegsButton,
                               core::SectionType::UnequalAnglesLongLegs, 3, 1, true},
                      AutoCase{"TeesAll", SectionTypeChooserNames::kTeesButton,
                               core::SectionType::Tee, 3, 2, false},
                      AutoCase{"TeesBeam", SectionTypeChooserNames::kBeamTeesButton,
                               core::SectionType::Tee, 3, 2, true},
                      AutoCase{"TeesColumn", SectionTypeChooserNames::kColumnTeesButton,
                               core::SectionType::Tee, 3, 2, false},
                      AutoCase{"TeesWide", SectionTypeChooserNames::kWideTeesButton,
                               core::SectionType::Tee, 3, 2, false},
                      AutoCase{"Square", SectionTypeChooserNames::kSquareHollowButton,
                               core::SectionType::SquareHollow, 1, 4, false},
                      AutoCase{"RectUpright", SectionTypeChooserNames::kRectUprightButton,
                               core::SectionType::RectHollowA, 1, 5, false},
                      AutoCase{"RectTurned", SectionTypeChooserNames::kRectTurnedButton,
                               core::SectionType::RectHollowB, 1, 5, true},
                      AutoCase{"Pipes", SectionTypeChooserNames::kPipesButton,
                               core::SectionType::Pipe, 1, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct VariantCase {
    const char* name;
    const char* item;
    int variant;
    int rows; // data rows of the grid shown
    // Expected both as the title of tab 3 and as the tooltip of the pipes button.
    const char* caption;
};

void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << c.name;
}

class PipeVariantTest : public SelectionWorkflowTest,
                        public ::testing::WithParamInterface<VariantCase> {};

TEST_P(PipeVariantTest, TheDropDownChoosesTheCatalogue) {
    const VariantCase& c = GetParam();
    create();
    chooseMode(command(MainWindowNames::kAutomaticButton));
    enterMember("  180.00");
    // No chooser handler is queued, because the drop-down item goes straight to the pipe catalogue
    // with its variant.
    modal.onDialog(CatalogueWindowNames::kWindow, [&](QDialog& d) {
        EXPECT_EQ(child<QTabWidget>(d, CatalogueWindowNames::kTabs).tabText(3),
                  QString::fromUtf8(c.caption));
        EXPECT_EQ(shownGrid(d).rowCount() - 1, c.rows);
        firstPassingRow(d);
        return press(d, CatalogueWindowNames::kTakeButton);
    });
    modal.onDialog(ResultsWindowNames::kWindow,
                   [](QDialog& d) { return press(d, ResultsWindowNames::kCancelButton); });
    // Triggering the item sets the variant and then uses the catalogue and results handlers queued
    // above.
    command(c.item)->trigger();
    EXPECT_EQ(ds().catalogueVariant, c.variant);
    EXPECT_EQ(ds().sectionType, core::SectionType::Pipe);
    EXPECT_EQ(command(MainWindowNames::kPipesButton)->toolTip(), QString::fromUtf8(c.caption));
    // The variant stays until the section type step resets it: the step run
    // again from the tool bar (its chooser cancelled) goes back to variant 0.
    modal.onDialog(SectionTypeChooserNames::kWindow, rejectDialog);
    mainForm().selection().onSectionType();
    // The chooser opened and was rejected, yet the step had already reset the variant.
    EXPECT_EQ(modal.dialogs().last(), SectionTypeChooserNames::kWindow);
    EXPECT_EQ(ds().catalogueVariant, core::SortDefault);
}

// Variants 2, 4 and 3 select the abridged welded, full welded and seamless lists of 72, 611 and
// 1276 data rows.
INSTANTIATE_TEST_SUITE_P(Variants, PipeVariantTest,
                         ::testing::Values(
                             VariantCase{
                                 "WeldedShort", MainWindowNames::kWeldedPipesShortItem, 2, 72,
                                 "Электросварные прямошовные трубы (сокращенный) ГОСТ 10704 - 91*"},
                             VariantCase{"WeldedFull", MainWindowNames::kWeldedPipesFullItem, 4,
                                         611, "Электросварные прямошовные трубы ГОСТ 10704 - 91*"},
                             VariantCase{"Seamless", MainWindowNames::kSeamlessPipesItem, 3, 1276,
                                         "Бесшовные горячекатанные трубы ГОСТ 8732 - 78"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Automatic mode: a section thicker than the steel covers ends the loop
// without results and disables RunButton.
TEST_F(SelectionWorkflowTest, ThicknessOutsideTheSteelEndsTheAutomaticSelection) {
    create();
    chooseMode(command(MainWindowNames::kAutomaticButton));
    enterMember("  180.00", false, AdditionalDataDialogNames::kSteelButtons[6]); // C345K: 4 … 10 mm
    modal.clear();
    modal.onDialog(SectionTypeChooserNames::kWindow,
                   [](QDialog& d) { return press(d, SectionTypeChooserNames::kPipesButton); });
    // The first pipe whose column 1 thickness exceeds 10 mm is taken, which is outside the range
    // of the chosen steel.
    modal.onDialog(CatalogueWindowNames::kWindow, [](QDialog& d) {
        common::StringGrid& pipes =
            child<common::StringGrid>(d, CatalogueWindowNames::kPipesShortGrid);
        for (int r = 1; r < pipes.rowCount(); ++r)
            if (pipes.cell(1, r).toDouble() > 10) {
                pipes.setRow(r);
                break;
            }
        return press(d, CatalogueWindowNames::kTakeButton);
    });
    // The loop stops right after the take: no thickness dialog, no results window, and the flag
    // stays set on the steps object.
    mainForm().selection().onSectionType();
    EXPECT_TRUE(mainForm().selection().thicknessOutsideGrade());
    EXPECT_FALSE(command(MainWindowNames::kResultsButton)->isEnabled());
    EXPECT_EQ(modal.dialogs(),
              QStringList({SectionTypeChooserNames::kWindow, CatalogueWindowNames::kWindow}));
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList{"Толщина проката выходит за рамки толщины для стали C345K. Измените "
                          "сталь, тип сечения или толщину проката."});
}

// The six catalogue buttons of the main window: one tab, the required area
// with a Cyrillic "Атр" (of one angle for the angle pairs), cleared when the
// window closes.
TEST_F(SelectionWorkflowTest, CatalogueButtonsShowTheirTabWithTheRequiredArea) {
    create();
    chooseMode(command(MainWindowNames::kAutomaticButton));
    enterMember("  180.00");
    // Each case pairs a SelectionSteps handler, called through a member pointer, with the tab it
    // must show alone and the label holding its required area.
    const struct {
        void (selection::SelectionSteps::*handler)();
        int page;
        const char* label;
        const char* prefix;
        bool perAngle;
    } cases[] = {
        {&selection::SelectionSteps::onEqualAnglesChosen, 0, CatalogueWindowNames::kRequiredArea[0],
         "Атр. уголка = ", true},
        {&selection::SelectionSteps::onUnequalAnglesChosen, 1,
         CatalogueWindowNames::kRequiredArea[1], "Атр. уголка = ", true},
        {&selection::SelectionSteps::onTeesChosen, 2, CatalogueWindowNames::kRequiredArea[2],
         "Атр = ", false},
        {&selection::SelectionSteps::onPipesChosen, 3, CatalogueWindowNames::kRequiredArea[3],
         "Атр = ", false},
        {&selection::SelectionSteps::onSquareHollowChosen, 4,
         CatalogueWindowNames::kRequiredArea[4], "Атр = ", false},
        {&selection::SelectionSteps::onRectHollowChosen, 5, CatalogueWindowNames::kRequiredArea[5],
         "Атр = ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Cleared on each round, so dialogs() holds only this round's window.
        modal.clear();
        QString shownText;
        modal.onDialog(CatalogueWindowNames::kWindow, [&](QDialog& d) {
            const QTabWidget& tabs = child<QTabWidget>(d, CatalogueWindowNames::kTabs);
            for (int i = 0; i < tabs.count(); ++i)
                EXPECT_EQ(tabs.isTabVisible(i), i == c.page);
            shownText = child<QLabel>(d, c.label).text();
            // Rejecting leaves the state as the step computed it, so requiredArea can be read
            // afterwards.
            return rejectDialog(d);
        });
        (mainForm().selection().*c.handler)();
        EXPECT_EQ(modal.dialogs(), QStringList{CatalogueWindowNames::kWindow});
        // Atr = N·γn/(φ·Ry·γc)·10 from the state the step left; one angle of a pair.
        const double atr = c.perAngle ? ds().requiredArea / 2 : ds().requiredArea;
        ASSERT_TRUE(shownText.startsWith(QString::fromUtf8(c.prefix))) << shownText.toStdString();
        EXPECT_EQ(shownText.at(0), QChar(0x0410)); // Cyrillic А, not Latin A
        // The number lies between the prefix and the first space before the units, and 0.01 allows
        // for the rounding of the text.
        EXPECT_NEAR(
            shownText.mid(int(QString::fromUtf8(c.prefix).size())).section(' ', 0, 0).toDouble(),
            atr, 0.01);
        EXPECT_TRUE(child<QLabel>(catalogue(), c.label).text().isEmpty());
    }
}

// Automatic mode through a catalogue button: a section outside the steel's
// thicknesses stops there, without the results window.
TEST_F(SelectionWorkflowTest, CatalogueButtonStopsAtAThicknessOutsideTheSteel) {
    create();
    chooseMode(command(MainWindowNames::kAutomaticButton));
    enterMember("  180.00", false, AdditionalDataDialogNames::kSteelButtons[6]); // C345K: 4 … 10 mm
    modal.onDialog(SectionTypeChooserNames::kWindow,
                   [](QDialog& d) { return press(d, SectionTypeChooserNames::kPipesButton); });
    // This first run only enables the pipes command; its catalogue is rejected.
    modal.onDialog(CatalogueWindowNames::kWindow, rejectDialog);
    mainForm().selection().onSectionType(); // enables the pipe button
    modal.clear();
    modal.onDialog(CatalogueWindowNames::kWindow, [](QDialog& d) {
        common::StringGrid& pipes =
            child<common::StringGrid>(d, CatalogueWindowNames::kPipesShortGrid);
        for (int r = 1; r < pipes.rowCount(); ++r)
            if (pipes.cell(1, r).toDouble() > 10) {
                pipes.setRow(r);
                break;
            }
        return press(d, CatalogueWindowNames::kTakeButton);
    });
    // Running the handler directly skips the chooser, but the thickness check still ends the step
    // before the results.
    mainForm().selection().onPipesChosen();
    EXPECT_TRUE(mainForm().selection().thicknessOutsideGrade());
    EXPECT_EQ(modal.dialogs(), QStringList{CatalogueWindowNames::kWindow}); // no results window
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList{"Толщина проката выходит за рамки толщины для стали C345K. Измените "
                          "сталь, тип сечения или толщину проката."});
}

// The tee pop-up of the chooser acts as its button and closes with OK.
TEST_F(SelectionWorkflowTest, TeePopupActsAsItsButton) {
    create();
    chooseMode(command(MainWindowNames::kAutomaticButton));
    enterMember("  180.00");
    // The action is triggered directly on the chooser, without a queued handler. It acts like the
    // column-tees button: it accepts the chooser and fills the tee grid.
    child<QAction>(chooser(), SectionTypeChooserNames::kColumnTeesItem).trigger();
    EXPECT_EQ(chooser().result(), QDialog::Accepted);
    // 16 rows are the header plus the column tees, the first of which is 10KT1.
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kTeesGrid).rowCount(), 16);
    EXPECT_EQ(catalogueGrid(CatalogueWindowNames::kTeesGrid).cell(0, 1), QStringLiteral("10KT1"));
    EXPECT_EQ(child<QTabWidget>(catalogue(), CatalogueWindowNames::kTabs).tabText(2),
              QStringLiteral("Тавры колонные по ГОСТ 26020 - 83"));
}

// Crossed angles: the abridged grid narrowed to 9 columns with the cross
// radii by the gusset of the force; the T pair afterwards gets its own columns back.
TEST_F(SelectionWorkflowTest, CrossRadiiReplaceColumnSevenAndComeBack) {
    create();
    chooseMode(command(MainWindowNames::kAutomaticButton));
    enterMember("  150.00");
    // The grid reference stays valid across both presses; iy0 keeps column 7 of the first data row
    // from before any crossed-angle change.
    common::StringGrid& equalAngles = catalogueGrid(CatalogueWindowNames::kEqualAnglesShortGrid);
    const QString iy0 = equalAngles.cell(7, 1);
    // At 150 kN the gusset is 6 mm, the top of the first band, and column 7 now holds the cross
    // radius.
    press(chooser(), SectionTypeChooserNames::kEqualAnglesCrossButton);
    EXPECT_EQ(equalAngles.colCount(), 9);
    EXPECT_EQ(ds().gussetThickness, 6);
    EXPECT_NE(equalAngles.cell(7, 1), iy0);
    // The required radius label of the equal-angle tab shows ix0 for crossed angles.
    EXPECT_TRUE(child<QLabel>(catalogue(), CatalogueWindowNames::kRequiredRadiusX[0])
                    .text()
                    .startsWith(QStringLiteral("ix0, тр = ")));
    // Choosing the T pair brings back the tenth column and the original column 7 values.
    press(chooser(), SectionTypeChooserNames::kEqualAnglesTButton);
    EXPECT_EQ(equalAngles.colCount(), 10);
    EXPECT_EQ(equalAngles.cell(7, 1), iy0);
}

} // namespace
