// The section selection steps of the main window: the section type, the
// catalogue variants, the selection loop with the check after a row is taken,
// the gusset step and the Ry-by-thickness step.

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/Workflow.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/Loaders.h"
#include "catalogue/RyByThicknessDialog.h"
#include "common/Modal.h"
#include "common/StringGrid.h"
#include "core/DesignState.h"
#include "report/ResultsWindow.h"
#include "selection/GussetDialog.h"
#include "selection/SectionTypeChooser.h"
#include "selection/SelectionLogic.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The required-area texts of the catalogue window.
void writeRequiredAreaTexts(CatalogueWindow* f) {
    const double atr = designState().Atr;
    // Latin "A" here, as the selection loop has always written it.
    const QString angle = requiredAreaText(QStringLiteral("Aтр. уголка = "), atr / 2);
    const QString whole = requiredAreaText(QStringLiteral("Aтр = "), atr);
    f->StaticText1->setText(angle);
    f->StaticText4->setText(angle);
    for (QLabel* l : {f->StaticText2, f->StaticText5, f->StaticText6, f->StaticText3})
        l->setText(whole);
}

} // namespace

void MainWindow::SechenButtonClick() {
    CatalogueWindow* f = forms().Form2;
    designState().SortVariant = SortDefault;
    f->syncWithDesignState(); // abridged lists
    RoundButton->setToolTip(f->PageControl->tabText(3));
    CangeSechen();
}

void MainWindow::CangeSechen() {
    if (Modal::exec(*forms().FormSortV) == QDialog::Accepted)
        LoadSortament();
}

void MainWindow::LoadSortament() {
    DesignState& ds = designState();
    CatalogueWindow* f = forms().Form2;
    forms().TextDialog->SaveButton->setEnabled(true);
    if (ds.SechType == SechEqualAnglesT || ds.SechType == SechUnequalAnglesShortLegs ||
        ds.SechType == SechUnequalAnglesLongLegs)
        if (!Fas_Change())
            return;
    if (isAutomatic())
        setCommandEnabled(FasonkaButton, false);
    for (;;) {
        computeRequiredArea(memberInTension());
        writeRequiredAreaTexts(f);
        Modal::exec(*f);
        if (!ds.SortOk)
            return;
        if (Squewa() != 1)
            break;
    }
    if (isAutomatic() && ds.TstOut) {
        setCommandEnabled(RunButton, false);
        return;
    }
    setCommandEnabled(RunButton, true);
    Rez_to_Window();
}

int MainWindow::Squewa() {
    DesignState& ds = designState();
    if (!ds.SortOk)
        return 2;
    Ry_New();
    if (isAutomatic() && ds.TstOut) {
        setCommandEnabled(RunButton, false);
        return 2;
    }
    setCommandEnabled(RunButton, true);
    const QString question = checkTakenSection(memberInTension());
    int result = 2;
    if (!question.isEmpty() && Modal::ask(this, question))
        result = 1;
    setCommandEnabled(RunButton, true);
    return result;
}

void MainWindow::Ry_New() {
    RyNewContext c;
    c.handMode = isStepByStep();
    c.autoMode = isAutomatic();
    c.parent = this;
    c.dialog = forms().RyNewForm;
    c.backToSectionChoice = [this] { CangeSechen(); };
    ::Ry_New(c);
}

bool MainWindow::Fas_Change() {
    return ::Fas_Change();
}

void MainWindow::FasonkaButtonClick() {
    Fas_Change();
}

// One catalogue tab, opened directly by its tool button.
void MainWindow::selectOnTab(int pageIndex, QLabel* areaText, const QString& prefix,
                             bool angleArea) {
    DesignState& ds = designState();
    CatalogueWindow* f = forms().Form2;
    for (;;) {
        f->showOnlyTab(pageIndex);
        computeRequiredArea(memberInTension());
        areaText->setText(requiredAreaText(prefix, angleArea ? ds.Atr / 2 : ds.Atr));
        Modal::exec(*f);
        areaText->clear();
        if (!ds.SortOk)
            return;
        if (Squewa() != 1)
            break;
    }
    // A section outside the steel's thicknesses has no valid Ry: the
    // automatic selection ends here, as it does in the selection loop.
    if (isAutomatic() && ds.TstOut)
        return;
    Rez_to_Window();
}

// Cyrillic "А" in the texts of the catalogue buttons.
void MainWindow::Ugol1ButtonClick() {
    selectOnTab(0, forms().Form2->StaticText1, QStringLiteral("Атр. уголка = "), true);
}

void MainWindow::Ugol2ButtonClick() {
    selectOnTab(1, forms().Form2->StaticText4, QStringLiteral("Атр. уголка = "), true);
}

void MainWindow::TavrButtonClick() {
    selectOnTab(2, forms().Form2->StaticText2, QStringLiteral("Атр = "), false);
}

void MainWindow::Prof1ButtonClick() {
    selectOnTab(4, forms().Form2->StaticText5, QStringLiteral("Атр = "), false);
}

void MainWindow::Prof2ButtonClick() {
    selectOnTab(5, forms().Form2->StaticText6, QStringLiteral("Атр = "), false);
}

void MainWindow::RoundButtonClick() {
    selectOnTab(3, forms().Form2->StaticText3, QStringLiteral("Атр = "), false);
}

// ---- Catalogue variants of the SechenButton drop-down ----------------------

void MainWindow::N8509931Click() {
    designState().SortVariant = SortEqualAngles8509; // the full list
    LoadUgol1();
    LoadSortament();
}

void MainWindow::pipeVariant(int variant) {
    DesignState& ds = designState();
    ds.SortVariant = std::uint8_t(variant);
    ds.CurveType = 1;
    LoadRound(); // shows the pipe tab with the variant's grid and caption
    RoundButton->setToolTip(forms().Form2->PageControl->tabText(3));
    LoadSortament();
}

void MainWindow::NTrubaSvar0Click() {
    pipeVariant(SortPipesWeldedShort);
}

void MainWindow::NTrubaSvar1Click() {
    pipeVariant(SortPipesWeldedFull);
}

void MainWindow::NTrubaDefClick() {
    pipeVariant(SortPipesSeamless);
}

void MainWindow::N26020831Click() {
    LoadTavrB();
    LoadSortament();
}

void MainWindow::N26020832Click() {
    LoadTavrK();
    LoadSortament();
}

void MainWindow::N26020833Click() {
    LoadTavrSh();
    LoadSortament();
}

void MainWindow::N362287801Click() {
    LoadProf1();
    LoadSortament();
}
