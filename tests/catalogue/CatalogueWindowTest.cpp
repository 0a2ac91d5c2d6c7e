// The catalogue window headless: taking a row, cancelling, verdicts, and the
// grids filled from the catalogues.
#include "catalogue/CatalogueWindow.h"
#include "catalogue/CatalogueWindowNames.h"
#include "Child.h"
#include "common/StringGrid.h"
#include "core/DesignState.h"
#include "ScriptedModal.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The fixture builds the window over a default DesignState and a ScriptedModal. Members initialise
// in declaration order, so ds and modal exist before form is constructed from ds.
class CatalogueWindowTest : public ::testing::Test {
protected:
    // The three callbacks are wired to fixture state. The automatic mode is read from autoMode at
    // each call, so a test may flip it between openings. Tension stays true unless a test replaces
    // the lambda. Each Ry refinement is counted, which lets a test tell an evaluated click from a
    // plain one.
    void SetUp() override {
        form.isAutoMode = [this] { return autoMode; };
        form.isTension = [] { return true; };
        form.refineRy = [this] { ++ryRefinements; };
    }

    // A click on a row of a grid, as the user makes it.
    static void click(common::StringGrid& grid, int row) {
        // The row is set before the signal fires, so the window's handler reacts to the newly
        // chosen row. Emitting first would act on whatever row was current before.
        grid.setRow(row);
        emit grid.rowClicked();
    }
    // The window's controls by their names.
    common::StringGrid& grid(const char* name) { return child<common::StringGrid>(form, name); }
    // Panel 0 is the stress verdict, 1 the slenderness verdict and 2 the local-stability verdict.
    // The table is static, so it is built on the first call only.
    QString verdict(int panel) {
        static const char* const panels[] = {CatalogueWindowNames::kStressVerdict,
                                             CatalogueWindowNames::kSlendernessVerdict,
                                             CatalogueWindowNames::kLocalVerdict};
        return child<QLabel>(form, panels[panel]).text();
    }
    // QPushButton::click emits clicked as a real press would, so the window's own slot runs.
    void press(const char* button) { child<QPushButton>(form, button).click(); }

    core::DesignState ds; // the member the window evaluates for, from the defaults
    // The modal records the error and information texts the window raises, so a test can read them
    // through texts(Kind) and no dialog blocks.
    ScriptedModal modal;
    catalogue::CatalogueWindow form{ds};
    // False means step-by-step mode, where a click writes only the section and gives no verdicts.
    bool autoMode = false;
    // Stays 0 until the window calls refineRy, which it does only for an evaluated single click in
    // automatic mode.
    int ryRefinements = 0;
};

TEST_F(CatalogueWindowTest, GridsHoldTheCatalogues) {
    // A null firstCell skips the check of the first data cell. This is used where only the header
    // and the sizes are pinned.
    const struct {
        common::StringGrid* grid;
        int columns, rows;
        const char* firstHeader;
        const char* firstCell;
    } cases[] = {
        {&grid(CatalogueWindowNames::kEqualAnglesShortGrid), 10, 71, "b, мм", "45"},
        {&grid(CatalogueWindowNames::kEqualAnglesFullGrid), 10, 122, "b, мм", "20"},
        {&grid(CatalogueWindowNames::kUnequalAnglesGrid), 12, 39, "B, мм", "63"},
        {&grid(CatalogueWindowNames::kTeesGrid), 11, 1, "Номер профиля", ""},
        {&grid(CatalogueWindowNames::kPipesShortGrid), 7, 73, "D, мм", nullptr},
        {&grid(CatalogueWindowNames::kPipesSeamlessGrid), 7, 1277, "D, мм", nullptr},
        {&grid(CatalogueWindowNames::kPipesFullGrid), 7, 612, "D, мм", nullptr},
        {&grid(CatalogueWindowNames::kSquareHollowGrid), 6, 156, "hxbxt, мм", nullptr},
        {&grid(CatalogueWindowNames::kRectHollowGrid), 7, 425, "hxbxt, мм", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid->objectName().toStdString());
        EXPECT_EQ(c.grid->colCount(), c.columns);
        EXPECT_EQ(c.grid->rowCount(), c.rows);
        EXPECT_EQ(c.grid->cell(0, 0), QString::fromUtf8(c.firstHeader));
        if (c.firstCell) {
            EXPECT_EQ(c.grid->cell(0, 1), QString::fromUtf8(c.firstCell));
        }
        // The second column of every data row must stay within 12 characters. ASSERT stops at the
        // first long cell instead of flooding the output.
        for (int r = 1; r < c.grid->rowCount(); ++r)
            ASSERT_LE(c.grid->cell(1, r).size(), 12);
    }
    // The pair-radius columns stay empty until the gusset step fills them.
    EXPECT_TRUE(grid(CatalogueWindowNames::kEqualAnglesShortGrid).cell(9, 1).isEmpty());
    // Column 11 is the last of the 12 unequal-angle columns, the pair radius, just as column 9 is
    // for the 10-column equal angles.
    EXPECT_TRUE(grid(CatalogueWindowNames::kUnequalAnglesGrid).cell(11, 1).isEmpty());
    EXPECT_EQ(grid(CatalogueWindowNames::kSquareHollowGrid).cell(0, 1), QStringLiteral("40x40x2"));
}

// The section type is a tee, yet the pipes tab is shown, so no pair radius is asked for. setRow
// emits no rowClicked, so the take button must read the current row itself.
TEST_F(CatalogueWindowTest, AcceptWithoutAClickTakesTheCurrentRow) {
    ds.sectionType = core::SectionType::Tee; // pipes tab: no pair radius needed
    ds.catalogueVariant = core::SortPipesSeamless;
    form.showOnlyTab(3);
    grid(CatalogueWindowNames::kPipesSeamlessGrid).setRow(1);
    press(CatalogueWindowNames::kTakeButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(ds.sectionTaken);
    // A pipe's name is built as two blanks, the diameter from column 0, " x ", then the wall from
    // column 1 of the same row.
    EXPECT_EQ(ds.sectionName.str(), QStringLiteral("  ") +
                                        grid(CatalogueWindowNames::kPipesSeamlessGrid).cell(0, 1) +
                                        QStringLiteral(" x ") +
                                        grid(CatalogueWindowNames::kPipesSeamlessGrid).cell(1, 1));
    // catalogueVariant, set before showOnlyTab, decides which list tab 3 shows and makes that grid
    // the visible one.
    EXPECT_EQ(form.shownList(3), catalogue::GridList::PipesSeamless);
    EXPECT_TRUE(grid(CatalogueWindowNames::kPipesSeamlessGrid).isVisibleTo(&form));
    // The row handed back: the first seamless pipe.
    ASSERT_TRUE(form.takenRow());
    EXPECT_EQ(form.takenRow()->list, catalogue::GridList::PipesSeamless);
    // Taken rows count data from 0, so grid row 1 is row 0. The count check below pins the same
    // header offset.
    EXPECT_EQ(form.takenRow()->row, 0);
    EXPECT_EQ(grid(CatalogueWindowNames::kPipesSeamlessGrid).rowCount() - 1, 1276);
}

// The click has already written area, name and sectionTaken into ds. Cancel clears only
// sectionTaken and leaves the values of the clicked row in place. The square name carries no
// leading blanks, unlike the pipe name.
TEST_F(CatalogueWindowTest, CancelAfterClicksKeepsTheValuesButNotTheChoice) {
    ds.sectionType = core::SectionType::SquareHollow;
    form.showOnlyTab(4);
    click(grid(CatalogueWindowNames::kSquareHollowGrid), 3);
    const double area = ds.area;
    EXPECT_TRUE(ds.sectionTaken);
    press(CatalogueWindowNames::kCancelButton);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(ds.sectionTaken);
    EXPECT_EQ(ds.area, area);
    EXPECT_EQ(ds.sectionName.str(), grid(CatalogueWindowNames::kSquareHollowGrid).cell(0, 3));
}

// The taken row outlives later clicks, but a cancel clears it. Here the click on row 5 followed by
// cancel leaves no taken row, even though row 3 was taken before.
TEST_F(CatalogueWindowTest, RowTakenIsHandedBackUntilALaterCancel) {
    ds.sectionType = core::SectionType::SquareHollow;
    form.showOnlyTab(4);
    click(grid(CatalogueWindowNames::kSquareHollowGrid), 3);
    press(CatalogueWindowNames::kTakeButton);
    ASSERT_TRUE(form.takenRow());
    EXPECT_EQ(form.takenRow()->list, catalogue::GridList::Square);
    EXPECT_EQ(form.takenRow()->row, 2); // grid row 3 is data row 2
    click(grid(CatalogueWindowNames::kSquareHollowGrid), 5);
    press(CatalogueWindowNames::kCancelButton);
    EXPECT_FALSE(form.takenRow());
}

// In automatic mode a single click refines Ry once and fills the panels. The deviation is the gap
// between λmax and the limit of 400, in percent of λmax. For example, λmax = 200 gives |200 − 400|
// / 200 · 100 = 100.
TEST_F(CatalogueWindowTest, AutomaticClickShowsVerdictsAndClosingEmptiesThem) {
    autoMode = true;
    ds.sectionType = core::SectionType::Pipe;
    ds.forceKn = 100;
    ds.effectiveLengthX = ds.effectiveLengthY = 3000;
    ds.lambdaLimit = 400;
    ds.lengthMm = 3000;
    form.showOnlyTab(3);
    click(grid(CatalogueWindowNames::kPipesShortGrid), 5);
    EXPECT_EQ(ryRefinements, 1);
    EXPECT_FALSE(verdict(0).isEmpty());
    EXPECT_TRUE(verdict(1).startsWith(QStringLiteral("Недонапряжение по гибкости")));
    EXPECT_NEAR(ds.deviation, std::abs(ds.lambdaMax - 400) / ds.lambdaMax * 100, 1e-9);
    // In tension: the net section is the engineer's to check.
    EXPECT_EQ(verdict(2), QStringLiteral("Сечение нетто проверяется отдельно"));
    EXPECT_TRUE(child<QLabel>(form, CatalogueWindowNames::kLocalVerdict)
                    .toolTip()
                    .contains(QStringLiteral("п. 5.1 СНиП")));
    // A double click evaluates without a check.
    emit grid(CatalogueWindowNames::kPipesShortGrid).rowDoubleClicked();
    EXPECT_EQ(ryRefinements, 1);
    // Closing by reject must empty all three verdict panels, so a later opening starts blank.
    form.reject();
    EXPECT_TRUE(verdict(0).isEmpty());
    EXPECT_TRUE(verdict(1).isEmpty());
    EXPECT_TRUE(verdict(2).isEmpty());
}

// Step-by-step mode with the square tab shown: the click writes the section, gives no verdict, and
// neither refines nor changes Ry from 240.
TEST_F(CatalogueWindowTest, StepByStepClickWritesTheSectionOnly) {
    ds.sectionType = core::SectionType::Tee;
    ds.ry = 240;
    form.showOnlyTab(4);
    click(grid(CatalogueWindowNames::kSquareHollowGrid), 2);
    EXPECT_TRUE(ds.sectionTaken);
    EXPECT_TRUE(verdict(0).isEmpty());
    EXPECT_EQ(ryRefinements, 0);
    EXPECT_EQ(ds.ry, 240);
}

// For a pair of equal angles the pair-radius column 9 of row 1 is empty. Take then raises exactly
// one error naming the gusset and leaves the dialog open with no taken row.
TEST_F(CatalogueWindowTest, PairRadiusMissingKeepsTheWindowOpen) {
    ds.sectionType = core::SectionType::EqualAnglesT;
    form.showOnlyTab(0);
    press(CatalogueWindowNames::kTakeButton);
    ASSERT_EQ(modal.texts(ScriptedModal::Kind::Error).size(), 1);
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Error)[0].contains(QStringLiteral("фасонки")));
    EXPECT_FALSE(ds.sectionTaken);
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.takenRow());
    // Once the gusset step has written the column, the row is taken.
    grid(CatalogueWindowNames::kEqualAnglesShortGrid).setCell(9, 1, QStringLiteral("2.246"));
    press(CatalogueWindowNames::kTakeButton);
    EXPECT_TRUE(ds.sectionTaken);
    ASSERT_TRUE(form.takenRow());
    EXPECT_EQ(form.takenRow()->list, catalogue::GridList::EqualShort);
    EXPECT_EQ(form.takenRow()->row, 0);
    EXPECT_EQ(ds.iy, 2.246);
    EXPECT_EQ(ds.sectionName.str(), QStringLiteral("45 x 4"));
    EXPECT_DOUBLE_EQ(ds.area, 6.96);
}

// showOnlyTab hides every other tab. Switching away and back does not reset the rect-hollow grid's
// current row of 7.
TEST_F(CatalogueWindowTest, OneTabAndTheCurrentRowPersist) {
    form.showOnlyTab(5);
    for (int i = 0; i < child<QTabWidget>(form, CatalogueWindowNames::kTabs).count(); ++i)
        EXPECT_EQ(child<QTabWidget>(form, CatalogueWindowNames::kTabs).isTabVisible(i), i == 5);
    grid(CatalogueWindowNames::kRectHollowGrid).setRow(7);
    form.showOnlyTab(4);
    form.showOnlyTab(5);
    EXPECT_EQ(grid(CatalogueWindowNames::kRectHollowGrid).row(), 7);
    // A screenshot is taken only when the variable is set, and it is saved into the directory that
    // variable names.
    if (qEnvironmentVariableIsSet("KELVOR_SCREENSHOTS")) {
        form.show();
        form.grab().save(qEnvironmentVariable("KELVOR_SCREENSHOTS") + "/TForm2.png");
    }
}

} // namespace

namespace {

// "Подобрать": the lightest row that passes every check, evaluated as a click;
// failing rows are grey; the button is there in the automatic mode only.
TEST_F(CatalogueWindowTest, FitMovesToTheLightestAdequateRow) {
    // Compression here, since isTension is replaced by false: 300 kN over 3 m in C245 with Ry 240.
    // The fit button's visibility is checked after show, because isVisible is false for an unshown
    // window.
    autoMode = true;
    ds.sectionType = core::SectionType::SquareHollow;
    ds.curveType = 1;
    ds.forceKn = 300;
    ds.lengthMm = ds.effectiveLengthX = ds.effectiveLengthY = 3000;
    ds.limitRule = core::Landa180Minus60a;
    ds.steelName = QStringLiteral("C245");
    ds.ry = 240;
    form.isTension = [] { return false; };
    form.showOnlyTab(4);
    form.show();
    EXPECT_TRUE(child<QPushButton>(form, CatalogueWindowNames::kFitButton).isVisible());
    press(CatalogueWindowNames::kFitButton);
    common::StringGrid& squares = grid(CatalogueWindowNames::kSquareHollowGrid);
    const int row = squares.row();
    EXPECT_TRUE(verdict(0).startsWith(QStringLiteral("Недонаряжение")));
    EXPECT_TRUE(verdict(1).startsWith(QStringLiteral("Недонапряжение")));
    // No lighter row passes: every lighter row is grey (evaluate each by a click).
    const double mass = squares.cell(5, row).toDouble();
    for (int r = 1; r < squares.rowCount(); ++r) {
        if (squares.cell(5, r).toDouble() >= mass)
            continue;
        click(squares, r);
        const bool passes =
            verdict(0).startsWith(QStringLiteral("Недонаряжение")) &&
            verdict(1).startsWith(QStringLiteral("Недонапряжение")) &&
            verdict(2).startsWith(QStringLiteral("Местная устойчивость обеспечена"));
        EXPECT_FALSE(passes) << "lighter row " << r;
        EXPECT_EQ(squares.gridModel()
                      ->data(squares.gridModel()->index(r - 1, 0), Qt::ForegroundRole)
                      .isValid(),
                  true);
    }
    form.reject();
    // autoMode is read again at the next opening, so after reject and show the fit button is
    // hidden.
    autoMode = false;
    form.show();
    EXPECT_FALSE(child<QPushButton>(form, CatalogueWindowNames::kFitButton).isVisible());
    form.reject();
}

// A tee for 900 kN over 3 m under SP 16.13330.2017 with C245: 27.5БT1 holds
// by σ and λ but its stem does not. A click names the stem in the third panel,
// the row is grey, and "Подобрать" takes a tee whose stem holds.
TEST_F(CatalogueWindowTest, LocalStabilityInTheStatusBarAndTheGreyRows) {
    autoMode = true;
    ds.designCode = 2;
    ds.sectionType = core::SectionType::Tee;
    ds.curveType = 3;
    ds.forceKn = 900;
    ds.lengthMm = ds.effectiveLengthX = ds.effectiveLengthY = 3000;
    ds.limitRule = core::Landa180Minus60a;
    ds.steelName = QStringLiteral("C245");
    ds.ry = 240;
    form.isTension = [] { return false; };
    // The tee grid holds only its header by default, so the full list is loaded before tab 2 is
    // shown and searched by name.
    form.loadTees(catalogue::GridList::TeesAll);
    form.showOnlyTab(2);
    form.show();
    common::StringGrid& tees = grid(CatalogueWindowNames::kTeesGrid);
    int rejected = -1;
    for (int r = 1; r < tees.rowCount(); ++r)
        if (tees.cell(0, r) == QStringLiteral("27.5БT1"))
            rejected = r;
    // rejected stays −1 when the tee is absent, and the ASSERT stops the test there instead of
    // clicking the header.
    ASSERT_GT(rejected, 0);
    click(tees, rejected);
    EXPECT_TRUE(verdict(0).startsWith(QStringLiteral("Недонаряжение")));
    EXPECT_TRUE(verdict(1).startsWith(QStringLiteral("Недонапряжение")));
    EXPECT_EQ(verdict(2),
              QStringLiteral("Местная устойчивость стенки не обеспечена: λ̄w = 0.84 > 0.69"));
    // Both elements of the tee with their clauses in the tooltip.
    EXPECT_EQ(child<QLabel>(form, CatalogueWindowNames::kLocalVerdict).toolTip(),
              QStringLiteral("Стенка тавра: λ̄w = 0.84 > 0.69 (п. 7.3.2, табл. 9, ф. (29) СП "
                             "16.13330.2017)\nПолка тавра: λ̄f = 0.21 ≤ 0.58 (п. 7.3.8, табл. 10, "
                             "ф. (37) СП 16.13330.2017)"));
    EXPECT_TRUE(tees.gridModel()
                    ->data(tees.gridModel()->index(rejected - 1, 0), Qt::ForegroundRole)
                    .isValid());
    // Fit must leave the rejected tee for another row whose stem passes the third panel.
    press(CatalogueWindowNames::kFitButton);
    EXPECT_NE(tees.row(), rejected);
    EXPECT_TRUE(verdict(2).startsWith(QStringLiteral("Местная устойчивость обеспечена: λ̄w = ")))
        << verdict(2).toStdString();
    form.reject();
    EXPECT_TRUE(verdict(2).isEmpty());
}

// "Подобрать" with no adequate row says why, in the window's own Russian words.
TEST_F(CatalogueWindowTest, FitWithNoAdequateRowSaysWhyInRussian) {
    autoMode = true;
    ds.sectionType = core::SectionType::SquareHollow;
    ds.curveType = 1;
    // The limit rule switches to tension with λu 400, while isTension stays true from SetUp.
    // Strength alone then rules out every row.
    ds.forceKn = 1.0e6; // no square section carries 1,000,000 kN
    ds.lengthMm = ds.effectiveLengthX = ds.effectiveLengthY = 3000;
    ds.limitRule = core::LandaTension;
    ds.lambdaLimit = 400;
    ds.steelName = QStringLiteral("C245");
    ds.ry = 240;
    form.showOnlyTab(4);
    form.show();
    const int before = grid(CatalogueWindowNames::kSquareHollowGrid).row();
    press(CatalogueWindowNames::kFitButton);
    // When no row passes, fit leaves the current row unchanged and informs exactly once.
    EXPECT_EQ(grid(CatalogueWindowNames::kSquareHollowGrid).row(), before);
    const QStringList told = modal.texts(ScriptedModal::Kind::Inform);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(
        QStringLiteral("Ни одно сечение этого сортамента не проходит проверку. Условие "
                       "прочности σ ≤ Ry·γc не выполняется ни для одного сечения; ближе всех ")))
        << told[0].toStdString();
    // The message must contain none of these English words, so it stays entirely in the window's
    // Russian wording.
    for (const char* english : {"row", "check", "sigma", "closest"})
        EXPECT_FALSE(told[0].contains(QLatin1String(english))) << english;
    form.reject();
}

} // namespace
