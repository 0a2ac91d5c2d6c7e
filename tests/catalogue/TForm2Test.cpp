// The catalogue window headless: taking a row, cancelling, verdicts, and the
// grids filled from the catalogues.
#include "catalogue/TForm2.h"
#include "core/DesignState.h"
#include "common/StringGrid.h"
#include "ScriptedModal.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Each test starts from a reset design state and gives the form three hooks it calls back into:
// isAutoMode, isTension and refineRy. Through these hooks a test steers the mode with autoMode and
// counts the Ry refinements in ryRefinements. The hooks are lambdas that capture this and read the
// fields at call time, so flipping autoMode later in a test takes effect at the next call.
class TForm2Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test writes fields of the one global DesignState and reads them back, so this
        // reset keeps values left by an earlier test from leaking into the next.
        resetDesignState();
        form.isAutoMode = [this] { return autoMode; };
        // Tension is the default answer here; the fit test replaces the hook with one that answers
        // false.
        form.isTension = [] { return true; };
        form.refineRy = [this] { ++ryRefinements; };
    }

    // A click on a row of a grid, as the user makes it.
    static void click(StringGrid* grid, int row) {
        // The row is set before the signal is emitted, so the handler reads the clicked row and
        // not the one that was current before.
        grid->setRow(row);
        emit grid->rowClicked();
    }

    ScriptedModal modal;
    TForm2 form;
    bool autoMode = false;
    int ryRefinements = 0;
    DesignState& ds = designState();
};

// The row counts include the header in row 0, so 1277 rows in StringGrid8 hold 1276 sections. A
// null firstCell skips the data-cell check, while "" demands that the cell is empty.
TEST_F(TForm2Test, GridsHoldTheCatalogues) {
    const struct {
        StringGrid* grid;
        int columns, rows;
        const char* firstHeader;
        const char* firstCell;
    } cases[] = {
        {form.StringGrid1, 10, 71, "b, мм", "45"},
        {form.StringGrid7, 10, 122, "b, мм", "20"},
        {form.StringGrid2, 12, 39, "B, мм", "63"},
        {form.StringGrid3, 11, 1, "Номер профиля", ""},
        {form.StringGrid4, 7, 73, "D, мм", nullptr},
        {form.StringGrid8, 7, 1277, "D, мм", nullptr},
        {form.StringGrid9, 7, 612, "D, мм", nullptr},
        {form.StringGrid5, 6, 156, "hxbxt, мм", nullptr},
        {form.StringGrid6, 7, 425, "hxbxt, мм", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid->objectName().toStdString());
        EXPECT_EQ(c.grid->colCount(), c.columns);
        EXPECT_EQ(c.grid->rowCount(), c.rows);
        EXPECT_EQ(c.grid->cell(0, 0), QString::fromUtf8(c.firstHeader));
        if (c.firstCell) {
            EXPECT_EQ(c.grid->cell(0, 1), QString::fromUtf8(c.firstCell));
        }
        // Column 1 of every data row must fit in 12 characters, the width that general() cuts its
        // text to.
        for (int r = 1; r < c.grid->rowCount(); ++r)
            ASSERT_LE(c.grid->cell(1, r).size(), 12);
    }
    // The pair-radius columns stay empty until the gusset step fills them.
    EXPECT_TRUE(form.StringGrid1->cell(9, 1).isEmpty());
    EXPECT_TRUE(form.StringGrid2->cell(11, 1).isEmpty());
    // The hollow-section grid writes its first column in the "hxbxt" form, here "40x40x2".
    EXPECT_EQ(form.StringGrid5->cell(0, 1), QStringLiteral("40x40x2"));
}

// For a Tee shown on the pipes tab, OK takes the row set by setRow with no click at all. The
// section name is built as two spaces, the text of column 0, " x ", then the text of column 1, all
// from row 1.
TEST_F(TForm2Test, AcceptWithoutAClickTakesTheCurrentRow) {
    ds.SechType = SechTee; // pipes tab: no pair radius needed
    ds.SortVariant = SortPipesSeamless;
    form.showOnlyTab(3);
    form.StringGrid8->setRow(1);
    form.BitOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(ds.SortOk);
    EXPECT_EQ(ds.SechName.str(), QStringLiteral("  ") + form.StringGrid8->cell(0, 1) +
                                     QStringLiteral(" x ") + form.StringGrid8->cell(1, 1));
    EXPECT_EQ(form.pipeGrid(), form.StringGrid8);
    EXPECT_EQ(form.StringGrid8->rowCount() - 1, 1276);
}

// A click writes the section's values into ds at once. Cancel then clears SortOk only, so Area and
// SechName keep what the click wrote.
TEST_F(TForm2Test, CancelAfterClicksKeepsTheValuesButNotTheChoice) {
    ds.SechType = SechSquareHollow;
    form.showOnlyTab(4);
    click(form.StringGrid5, 3);
    const double area = ds.Area;
    EXPECT_TRUE(ds.SortOk);
    form.BitCancel->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(ds.SortOk);
    EXPECT_EQ(ds.Area, area);
    EXPECT_EQ(ds.SechName.str(), form.StringGrid5->cell(0, 3));
}

// In the automatic mode one click calls refineRy once and fills both panels. Delta is the
// percentage gap between LandaMax and LandaU, so a LandaMax of 320 gives |320 − 400| / 320 · 100 =
// 25.
TEST_F(TForm2Test, AutomaticClickShowsVerdictsAndClosingEmptiesThem) {
    autoMode = true;
    ds.SechType = SechPipe;
    ds.Nforce = 100;
    ds.Lx = ds.Ly = 3000;
    ds.LandaU = 400;
    ds.Lgeom = 3000;
    form.showOnlyTab(3);
    click(form.StringGrid4, 5);
    EXPECT_EQ(ryRefinements, 1);
    EXPECT_FALSE(form.StatusPanel0->text().isEmpty());
    EXPECT_TRUE(form.StatusPanel1->text().startsWith(QStringLiteral("Недонапряжение по гибкости")));
    EXPECT_NEAR(ds.Delta, std::abs(ds.LandaMax - 400) / ds.LandaMax * 100, 1e-9);
    // A double click evaluates without a check.
    emit form.StringGrid4->rowDoubleClicked();
    // The count stays at 1 because the double click does not call refineRy again.
    EXPECT_EQ(ryRefinements, 1);
    // Rejecting the window clears both panels, so a reopened window shows no stale verdicts.
    form.reject();
    EXPECT_TRUE(form.StatusPanel0->text().isEmpty());
    EXPECT_TRUE(form.StatusPanel1->text().isEmpty());
}

// In the step-by-step mode a click sets SortOk and nothing else: the panels stay empty, refineRy
// is not called and Ry keeps 240.
TEST_F(TForm2Test, StepByStepClickWritesTheSectionOnly) {
    ds.SechType = SechTee;
    ds.Ry = 240;
    form.showOnlyTab(4);
    click(form.StringGrid5, 2);
    EXPECT_TRUE(ds.SortOk);
    EXPECT_TRUE(form.StatusPanel0->text().isEmpty());
    EXPECT_EQ(ryRefinements, 0);
    EXPECT_EQ(ds.Ry, 240);
}

// An equal-angle tee needs the pair radius in column 9, and that column starts empty. OK then
// shows one error mentioning the gusset, leaves SortOk false and keeps the window open. Once the
// column holds 2.246, the same click succeeds and the name, area and 2.246 are taken from row 1.
TEST_F(TForm2Test, PairRadiusMissingKeepsTheWindowOpen) {
    ds.SechType = SechEqualAnglesT;
    form.showOnlyTab(0);
    form.BitOk->click();
    ASSERT_EQ(modal.texts(ScriptedModal::Kind::Error).size(), 1);
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Error)[0].contains(QStringLiteral("фасонки")));
    EXPECT_FALSE(ds.SortOk);
    EXPECT_NE(form.result(), QDialog::Accepted);
    // Once the gusset step has written the column, the row is taken.
    form.StringGrid1->setCell(9, 1, QStringLiteral("2.246"));
    form.BitOk->click();
    EXPECT_TRUE(ds.SortOk);
    EXPECT_EQ(ds.iy, 2.246);
    EXPECT_EQ(ds.SechName.str(), QStringLiteral("45 x 4"));
    EXPECT_DOUBLE_EQ(ds.Area, 6.96);
}

// showOnlyTab leaves exactly one tab visible, and each grid keeps its own current row across tab
// switches. The screenshot is taken only when KELVOR_SCREENSHOTS names a folder, and it is written
// there as TForm2.png.
TEST_F(TForm2Test, OneTabAndTheCurrentRowPersist) {
    form.showOnlyTab(5);
    for (int i = 0; i < form.PageControl->count(); ++i)
        EXPECT_EQ(form.PageControl->isTabVisible(i), i == 5);
    form.StringGrid6->setRow(7);
    form.showOnlyTab(4);
    form.showOnlyTab(5);
    EXPECT_EQ(form.StringGrid6->row(), 7);
    if (qEnvironmentVariableIsSet("KELVOR_SCREENSHOTS")) {
        form.show();
        form.grab().save(qEnvironmentVariable("KELVOR_SCREENSHOTS") + "/TForm2.png");
    }
}

} // namespace

namespace {

// "Подобрать": the lightest row that passes every check, evaluated as a click;
// failing rows are grey; the button is there in the automatic mode only.
TEST_F(TForm2Test, FitMovesToTheLightestAdequateRow) {
    // Both panels starting with the two pass words counts as a passing row. Tension is switched
    // off here so the compression checks apply.
    autoMode = true;
    ds.SechType = SechSquareHollow;
    ds.CurveType = 1;
    ds.Nforce = 300;
    ds.Lgeom = ds.Lx = ds.Ly = 3000;
    ds.LandaType = Landa180Minus60a;
    ds.SteelName = QStringLiteral("C245");
    ds.Ry = 240;
    form.isTension = [] { return false; };
    form.showOnlyTab(4);
    form.show();
    EXPECT_TRUE(form.BitFit->isVisible());
    form.BitFit->click();
    const int row = form.StringGrid5->row();
    EXPECT_TRUE(form.StatusPanel0->text().startsWith(QStringLiteral("Недонаряжение")));
    EXPECT_TRUE(form.StatusPanel1->text().startsWith(QStringLiteral("Недонапряжение")));
    // No lighter row passes: every lighter row is grey (evaluate each by a click).
    const double mass = form.StringGrid5->cell(5, row).toDouble();
    for (int r = 1; r < form.StringGrid5->rowCount(); ++r) {
        if (form.StringGrid5->cell(5, r).toDouble() >= mass)
            continue;
        form.StringGrid5->setRow(r);
        emit form.StringGrid5->rowClicked();
        const bool passes = form.StatusPanel0->text().startsWith(QStringLiteral("Недонаряжение")) &&
                            form.StatusPanel1->text().startsWith(QStringLiteral("Недонапряжение"));
        EXPECT_FALSE(passes) << "lighter row " << r;
        // The model is indexed at r - 1 for grid row r, so grid row 1, the first row under the
        // header, is model row 0. A set foreground role marks the row as grey.
        EXPECT_EQ(form.StringGrid5->gridModel()
                      ->data(form.StringGrid5->gridModel()->index(r - 1, 0), Qt::ForegroundRole)
                      .isValid(),
                  true);
    }
    form.reject();
    // BitFit's visibility is decided when the window is shown, so the mode is switched before
    // show() is called again.
    autoMode = false;
    form.show();
    EXPECT_FALSE(form.BitFit->isVisible());
    form.reject();
}

// "Подобрать" with no adequate row says why, in the window's own Russian words.
TEST_F(TForm2Test, FitWithNoAdequateRowSaysWhyInRussian) {
    // A force of 1e6 kN leaves no adequate row. In that case the current row stays where it was
    // and exactly one Inform message explains why.
    autoMode = true;
    ds.SechType = SechSquareHollow;
    ds.CurveType = 1;
    ds.Nforce = 1.0e6; // no square section carries 1,000,000 kN
    ds.Lgeom = ds.Lx = ds.Ly = 3000;
    ds.LandaType = LandaTension;
    ds.LandaU = 400;
    ds.SteelName = QStringLiteral("C245");
    ds.Ry = 240;
    form.showOnlyTab(4);
    form.show();
    const int before = form.StringGrid5->row();
    form.BitFit->click();
    EXPECT_EQ(form.StringGrid5->row(), before);
    const QStringList told = modal.texts(ScriptedModal::Kind::Inform);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(
        QStringLiteral("Ни одно сечение этого сортамента не проходит проверку. Условие "
                       "прочности σ ≤ Ry·γc не выполняется ни для одного сечения; ближе всех ")))
        << told[0].toStdString();
    // None of these English words may appear in the message shown to the user.
    for (const char* english : {"row", "check", "sigma", "closest"})
        EXPECT_FALSE(told[0].contains(QLatin1String(english))) << english;
    form.reject();
}

} // namespace
