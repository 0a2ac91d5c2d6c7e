// Every road into the catalogue window, after every earlier choice of a
// catalogue variant: the grid the window shows is the grid a click evaluates,
// with the radii of the arrangement chosen (pair on a gusset, cross, pipe).
#include "../app/ShellFixture.h"
#include "app/AdditionalDataDialogNames.h"
#include "app/MainWindowNames.h"
#include "app/MemberInputDialogNames.h"
#include "app/PassportDialogNames.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/CatalogueWindowNames.h"
#include "catalogue/RyByThicknessDialogNames.h"
#include "common/StringGrid.h"
#include "report/ResultsWindow.h"
#include "report/ResultsWindowNames.h"
#include "selection/GussetDialogNames.h"
#include "selection/SectionTypeChooser.h"
#include "selection/SectionTypeChooserNames.h"
#include "selection/SelectionSteps.h"

#include <cmath>
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// How a step reaches the catalogue window.
enum class Entry {
    Menu, // "Вид подбираемого сечения" (tool bar / menu), then the chooser
    Next, // "&Далее..." of the additional-data dialog, then the chooser
    BackFromResults, // the results window's return to the section types, then the chooser
    DropFullEqual,   // drop-down "Уголок равнополочный ГОСТ 8509-93"
    DropSeamless,    // drop-down seamless pipes
    DropWeldedFull,  // drop-down welded pipes, full list
    ToolEqual,       // catalogue button of equal angles
    ToolRound,       // catalogue button of pipes
};

// What the step does in the catalogue window: close it with "Отмена", take
// the lightest adequate row to the results window (whose return button leads
// into the next step), or look at it (the last step).
enum class AtCatalogue { Cancel, TakeAndGoBack, Probe };

struct Step {
    Entry entry;
    const char* chooserButton = nullptr; // for the entries through the chooser
    AtCatalogue action = AtCatalogue::Cancel;
};

enum class Arrangement { Pair, Cross, Pipe };

struct Route {
    const char* name;
    std::vector<Step> steps; // the last one is probed
    const char* shownGrid;   // object name of the grid the engineer sees
    Arrangement arrangement;
};

void PrintTo(const Route& route, std::ostream* os) {
    *os << route.name;
}

constexpr AtCatalogue kTake = AtCatalogue::TakeAndGoBack;

// Member of 250 kN in compression: the gusset is 8 mm.
const Route kRoutes[] = {
    {"MenuPair",
     {{Entry::Menu, SectionTypeChooserNames::kEqualAnglesTButton}},
     CatalogueWindowNames::kEqualAnglesShortGrid,
     Arrangement::Pair},
    {"MenuCross",
     {{Entry::Menu, SectionTypeChooserNames::kEqualAnglesCrossButton}},
     CatalogueWindowNames::kEqualAnglesShortGrid,
     Arrangement::Cross},
    {"MenuPairAfterFullList",
     {{Entry::DropFullEqual}, {Entry::Menu, SectionTypeChooserNames::kEqualAnglesTButton}},
     CatalogueWindowNames::kEqualAnglesShortGrid,
     Arrangement::Pair},
    {"DropDownFullList",
     {{Entry::DropFullEqual}},
     CatalogueWindowNames::kEqualAnglesFullGrid,
     Arrangement::Pair},
    {"NextPairKeepsFullList",
     {{Entry::DropFullEqual}, {Entry::Next, SectionTypeChooserNames::kEqualAnglesTButton}},
     CatalogueWindowNames::kEqualAnglesFullGrid,
     Arrangement::Pair},
    {"NextCrossAfterFullList",
     {{Entry::DropFullEqual}, {Entry::Next, SectionTypeChooserNames::kEqualAnglesCrossButton}},
     CatalogueWindowNames::kEqualAnglesShortGrid,
     Arrangement::Cross},
    {"FullListThenChooserPipeThenPair",
     {{Entry::DropFullEqual},
      {Entry::Next, SectionTypeChooserNames::kPipesButton},
      {Entry::Next, SectionTypeChooserNames::kEqualAnglesTButton}},
     CatalogueWindowNames::kEqualAnglesShortGrid,
     Arrangement::Pair},
    {"FullListThenDropDownPipeThenPair",
     {{Entry::DropFullEqual},
      {Entry::DropSeamless},
      {Entry::Next, SectionTypeChooserNames::kEqualAnglesTButton}},
     CatalogueWindowNames::kEqualAnglesShortGrid,
     Arrangement::Pair},
    {"BackFromResultsCrossAfterFullList",
     {{Entry::DropFullEqual, nullptr, kTake},
      {Entry::BackFromResults, SectionTypeChooserNames::kEqualAnglesCrossButton}},
     CatalogueWindowNames::kEqualAnglesShortGrid,
     Arrangement::Cross},
    {"BackFromResultsPairAfterFullList",
     {{Entry::DropFullEqual, nullptr, kTake},
      {Entry::BackFromResults, SectionTypeChooserNames::kEqualAnglesTButton}},
     CatalogueWindowNames::kEqualAnglesFullGrid,
     Arrangement::Pair},
    {"ToolButtonAfterCross",
     {{Entry::Next, SectionTypeChooserNames::kEqualAnglesCrossButton}, {Entry::ToolEqual}},
     CatalogueWindowNames::kEqualAnglesShortGrid,
     Arrangement::Cross},
    {"ToolButtonAfterFullList",
     {{Entry::DropFullEqual}, {Entry::ToolEqual}},
     CatalogueWindowNames::kEqualAnglesFullGrid,
     Arrangement::Pair},
    {"MenuPipes",
     {{Entry::Menu, SectionTypeChooserNames::kPipesButton}},
     CatalogueWindowNames::kPipesShortGrid,
     Arrangement::Pipe},
    {"DropDownSeamless",
     {{Entry::DropSeamless}},
     CatalogueWindowNames::kPipesSeamlessGrid,
     Arrangement::Pipe},
    {"DropDownWeldedFull",
     {{Entry::DropWeldedFull}},
     CatalogueWindowNames::kPipesFullGrid,
     Arrangement::Pipe},
    {"ChooserPipesAfterSeamless",
     {{Entry::DropSeamless}, {Entry::Next, SectionTypeChooserNames::kPipesButton}},
     CatalogueWindowNames::kPipesShortGrid,
     Arrangement::Pipe},
    {"BackFromResultsPipesAfterSeamless",
     {{Entry::DropSeamless, nullptr, kTake},
      {Entry::BackFromResults, SectionTypeChooserNames::kPipesButton}},
     CatalogueWindowNames::kPipesShortGrid,
     Arrangement::Pipe},
    {"ToolButtonAfterSeamless",
     {{Entry::DropSeamless}, {Entry::ToolRound}},
     CatalogueWindowNames::kPipesSeamlessGrid,
     Arrangement::Pipe},
    {"ToolButtonAfterFullListThenChooserPipe",
     {{Entry::DropFullEqual},
      {Entry::Next, SectionTypeChooserNames::kPipesButton},
      {Entry::ToolRound}},
     CatalogueWindowNames::kPipesShortGrid,
     Arrangement::Pipe},
};

// What the engineer sees in the catalogue window and what a click took.
struct Probe {
    QString grid;
    int colCount = 0;
    QString pairHeader;
    QStringList cells; // the clicked row as shown
    QString sechName;
    double area = 0, ix = 0, iy = 0;
    QString fitGrid;    // the grid whose row "Подобрать" moved to
    QString fitName;    // that row's designation
    QString fitTakenAs; // sectionName after "Подобрать"
};

// Designation of a row as the window writes it into sectionName.
QString rowName(const common::StringGrid& g, int row, Arrangement a) {
    const QString text = g.cell(0, row) + QStringLiteral(" x ") + g.cell(1, row);
    return a == Arrangement::Pipe ? QStringLiteral("  ") + text : text;
}

// The row of "90 x 9" for angles, the tenth row for pipes.
int probedRow(const common::StringGrid& g, Arrangement a) {
    if (a == Arrangement::Pipe)
        return 10;
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(0, r) == QStringLiteral("90") && g.cell(1, r) == QStringLiteral("9"))
            return r;
    return -1;
}

class CatalogueRoutesTest : public ShellTest, public ::testing::WithParamInterface<Route> {
protected:
    // A member of 250 kN in compression in the mode of `modeButton`; the
    // additional data by OK, with the steel of the radio button `steel` where
    // one is named.
    void startMember(const char* modeButton = MainWindowNames::kAutomaticButton,
                     const char* steel = nullptr) {
        create();
        chooseMode(command(modeButton));
        modal.onDialog(PassportDialogNames::kWindow, acceptDialog);
        modal.onDialog(MemberInputDialogNames::kWindow, [](QDialog& d) {
            type(d, MemberInputDialogNames::kName, QStringLiteral("В1"));
            type(d, MemberInputDialogNames::kForce, QStringLiteral("  250.00"));
            type(d, MemberInputDialogNames::kLength, QStringLiteral(" 3000.0 "));
            type(d, MemberInputDialogNames::kMuX, QStringLiteral("1.0  "));
            type(d, MemberInputDialogNames::kMuY, QStringLiteral("1.0  "));
            check(d, MemberInputDialogNames::kCompression);
            return press(d, MemberInputDialogNames::kOkButton);
        });
        mainForm().onMemberInput();
        modal.onDialog(AdditionalDataDialogNames::kWindow, [steel](QDialog& d) {
            if (steel)
                check(d, steel);
            return press(d, AdditionalDataDialogNames::kOkButton);
        });
        mainForm().onSteel();
        modal.clear();
    }

    void scriptCatalogue(AtCatalogue action, Arrangement arrangement) {
        modal.onDialog(CatalogueWindowNames::kWindow, [this, action, arrangement](QDialog& d) {
            if (action == AtCatalogue::Probe) {
                d.show(); // the window as it comes up on the screen
                probe(d, arrangement);
                d.hide();
                return rejectDialog(d);
            }
            if (action == AtCatalogue::Cancel)
                return rejectDialog(d);
            press(d, CatalogueWindowNames::kFitButton);
            return press(d, CatalogueWindowNames::kTakeButton);
        });
        if (action == AtCatalogue::TakeAndGoBack)
            modal.onDialog(ResultsWindowNames::kWindow, [](QDialog& d) {
                return press(d, ResultsWindowNames::kSectionTypesButton);
            });
    }

    void probe(QDialog& f, Arrangement arrangement) {
        common::StringGrid& g = shownGrid(f);
        seen.grid = g.objectName();
        seen.colCount = g.colCount();
        seen.pairHeader = g.cell(9, 0);
        const int row = probedRow(g, arrangement);
        ASSERT_GT(row, 0);
        for (int c = 0; c < g.colCount(); ++c)
            seen.cells << g.cell(c, row);
        clickRow(g, row);
        seen.sechName = ds().sectionName.str();
        seen.area = ds().area;
        seen.ix = ds().ix;
        seen.iy = ds().iy;
        // "Подобрать" moves the current row of the grid that is shown.
        press(f, CatalogueWindowNames::kFitButton);
        common::StringGrid& after = shownGrid(f);
        seen.fitGrid = after.objectName();
        seen.fitName = rowName(after, after.row(), arrangement);
        seen.fitTakenAs = ds().sectionName.str();
    }

    void run(const Route& route) {
        startMember();
        for (const Step& step : route.steps) {
            const bool last = &step == &route.steps.back();
            if (step.chooserButton) {
                const QString button = QString::fromLatin1(step.chooserButton);
                modal.onDialog(SectionTypeChooserNames::kWindow, [button](QDialog& d) {
                    child<QToolButton>(d, button).click();
                    return d.result();
                });
            }
            scriptCatalogue(last ? AtCatalogue::Probe : step.action, route.arrangement);
        }
        for (const Step& step : route.steps) {
            switch (step.entry) {
            case Entry::Menu:
                mainForm().selection().onSectionType();
                break;
            case Entry::Next:
                modal.onDialog(AdditionalDataDialogNames::kWindow, [](QDialog& d) {
                    return press(d, AdditionalDataDialogNames::kNextButton);
                });
                mainForm().onSteel();
                break;
            case Entry::BackFromResults:
                break; // the step before has come here by itself
            case Entry::DropFullEqual:
                mainForm().selection().onFullEqualAnglesVariant();
                break;
            case Entry::DropSeamless:
                mainForm().selection().onSeamlessPipesVariant();
                break;
            case Entry::DropWeldedFull:
                mainForm().selection().onWeldedPipesFullVariant();
                break;
            case Entry::ToolEqual:
                mainForm().selection().onEqualAnglesChosen();
                break;
            case Entry::ToolRound:
                mainForm().selection().onPipesChosen();
                break;
            }
        }
    }

    Probe seen;
};

TEST_P(CatalogueRoutesTest, ClickEvaluatesTheShownRowWithTheArrangementsRadii) {
    const Route& route = GetParam();
    run(route);
    ASSERT_EQ(seen.grid, QString::fromLatin1(route.shownGrid));
    ASSERT_FALSE(seen.cells.isEmpty());
    const auto number = [&](int column) { return seen.cells.value(column).toDouble(); };

    switch (route.arrangement) {
    case Arrangement::Pair:
        // 90 x 9 (GOST 8509-93): A 15.6 cm², ix 2.75 cm; iy of the pair on
        // the 8 mm gusset from the column the gusset step wrote.
        EXPECT_EQ(seen.sechName, QStringLiteral("90 x 9"));
        EXPECT_EQ(seen.colCount, 10);
        EXPECT_EQ(seen.pairHeader, QStringLiteral("iy2 (tf=8), см"));
        EXPECT_DOUBLE_EQ(seen.area, 2 * 15.6);
        EXPECT_DOUBLE_EQ(seen.ix, 2.75);
        EXPECT_DOUBLE_EQ(seen.iy, number(9));
        // Pair radius by hand: i = √((Ix + A·(z0 + t/20)²)/A) with Ix 118,
        // z0 2.55, t 8 mm: √((118 + 15.6·2.95²)/15.6) = 4.0332, shown as 4.033.
        EXPECT_EQ(seen.cells.value(9), QStringLiteral("4.033"));
        EXPECT_DOUBLE_EQ(seen.iy, 4.033);
        break;
    case Arrangement::Cross:
        // 90 x 9 crossed: ix0 3.46 cm; the cross radius by hand with t = 8 mm:
        // d = 0.707107·(2·2.55 + 0.8) = 4.171931, i = √((15.6·d² + 48.6)/15.6)
        // = √(20.52040) = 4.530 (three decimals as the column shows it).
        EXPECT_EQ(seen.sechName, QStringLiteral("90 x 9"));
        EXPECT_EQ(seen.colCount, 9);
        EXPECT_DOUBLE_EQ(seen.area, 2 * 15.6);
        EXPECT_DOUBLE_EQ(seen.ix, 3.46);
        EXPECT_EQ(seen.cells.value(7), QStringLiteral("4.530"));
        EXPECT_DOUBLE_EQ(seen.iy, 4.53);
        break;
    case Arrangement::Pipe:
        EXPECT_EQ(seen.sechName, QStringLiteral("  ") + seen.cells.value(0) +
                                     QStringLiteral(" x ") + seen.cells.value(1));
        EXPECT_DOUBLE_EQ(seen.area, number(2));
        EXPECT_DOUBLE_EQ(seen.ix, number(5));
        EXPECT_DOUBLE_EQ(seen.iy, number(5));
        break;
    }
    // "Подобрать" takes a row of the grid that is shown, and evaluates that row.
    EXPECT_EQ(seen.fitGrid, seen.grid);
    EXPECT_EQ(seen.fitTakenAs, seen.fitName);
}

// The Ry step's road back: in the step-by-step mode a section thicker than
// the steel allows sends the engineer to the section types again; the crossed
// angles chosen there are what the catalogue then shows and evaluates.
TEST_F(CatalogueRoutesTest, RyStepReselectionShowsTheCrossedAnglesItEvaluates) {
    startMember(MainWindowNames::kStepByStepButton,
                AdditionalDataDialogNames::kSteelButtons[6]); // C345K
    modal.onDialog(SectionTypeChooserNames::kWindow, [](QDialog& d) {
        child<QToolButton>(d, SectionTypeChooserNames::kEqualAnglesTButton).click();
        return d.result();
    });
    modal.onDialog(GussetDialogNames::kWindow, [](QDialog& d) {
        child<common::StringGrid>(d, GussetDialogNames::kBandsGrid).setRow(2); // 8 mm for 250 kN
        return acceptDialog(d);
    });
    // 125 x 16: thicker than C345K's 10 mm.
    modal.onDialog(CatalogueWindowNames::kWindow, [](QDialog& d) {
        common::StringGrid& grid =
            child<common::StringGrid>(d, CatalogueWindowNames::kEqualAnglesShortGrid);
        for (int r = 1; r < grid.rowCount(); ++r)
            if (grid.cell(1, r).toDouble() > 10)
                grid.setRow(r);
        return press(d, CatalogueWindowNames::kTakeButton);
    });
    modal.onDialog(RyByThicknessDialogNames::kWindow, acceptDialog); // Ry of the grade confirmed
    modal.onDialog(SectionTypeChooserNames::kWindow, [](QDialog& d) {
        child<QToolButton>(d, SectionTypeChooserNames::kEqualAnglesCrossButton).click();
        return d.result();
    });
    scriptCatalogue(AtCatalogue::Probe, Arrangement::Cross);
    modal.answer(false); // whatever the check then asks of the member left half-chosen
    mainForm().selection().onSectionType();

    ASSERT_EQ(modal.texts(ScriptedModal::Kind::Inform).size(), 1);
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Inform)[0].contains(QStringLiteral("C345K")));
    EXPECT_EQ(seen.grid, CatalogueWindowNames::kEqualAnglesShortGrid);
    EXPECT_EQ(seen.colCount, 9);
    EXPECT_EQ(seen.sechName, QStringLiteral("90 x 9"));
    EXPECT_DOUBLE_EQ(seen.ix, 3.46);
    EXPECT_DOUBLE_EQ(seen.iy, 4.53);
}

INSTANTIATE_TEST_SUITE_P(Routes, CatalogueRoutesTest, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
