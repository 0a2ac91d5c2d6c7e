/*
 * Prepares the catalogue window for one section family. Each loader records the section type and a
 * curve type in the design state, enables only that family's toolbar command (plus the gusset
 * command for equal angles), shows only the family's tab, and writes the required radii of
 * gyration into two labels. The order matters: enableFamilyButton and writeRequiredRadii come
 * after the design state is set. writeRequiredRadii reads the design state's lengths and
 * slenderness limit, and the family's labels must be passed to it. The three tee loaders share one
 * tab and differ only in grid list and tab caption.
 */
#include "catalogue/Loaders.h"

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "app/Workflow.h"
#include "calc/RodCalc.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/RowEvaluation.h"
#include "catalogue/SectionSketch.h"
#include "core/DesignState.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>

namespace loaders {

void enableFamilyButton(Family family, bool gussetEnabled) {
    MainWindow* m = forms().Main_Form;
    // With no main form there is nothing to enable, so the call does nothing and no command
    // changes state.
    if (!m)
        return;
    const std::pair<Family, QAction*> buttons[] = {
        {Family::Ugol1, m->Ugol1Button}, {Family::Ugol2, m->Ugol2Button},
        {Family::Tavr, m->TavrButton},   {Family::Prof1, m->Prof1Button},
        {Family::Prof2, m->Prof2Button}, {Family::Round, m->RoundButton},
    };
    // A command is enabled only when its family matches `family`, so every other family's command
    // is disabled.
    for (const auto& [f, button] : buttons)
        m->setCommandEnabled(button, f == family);
    // The gusset command is set separately and does not depend on the family table.
    m->setCommandEnabled(m->FasonkaButton, gussetEnabled);
}

void writeRequiredRadii(QLabel* x, QLabel* y, const char* xPrefix, const char* yPrefix) {
    DesignState& ds = designState();
    // The labels are hidden while their texts are replaced and shown again at the end.
    x->hide();
    y->hide();
    // A member in tension uses the limit in LandaU, any other member uses Gibkost.
    const double lambda = memberInTension() ? ds.LandaU : ds.Gibkost;
    // The texts below show whatever ds.ixTr and ds.iyTr hold after this call with the two lengths
    // and the chosen slenderness.
    Radius_Tr(ds.Lx, ds.Ly, lambda, ds.ixTr, ds.iyTr);
    x->setText(requiredRadiusText(QString::fromUtf8(xPrefix), ds.ixTr));
    y->setText(requiredRadiusText(QString::fromUtf8(yPrefix), ds.iyTr));
    x->show();
    y->show();
}

} // namespace loaders

namespace {

using loaders::Family;

void loadTees(GridList list, const char* caption) {
    DesignState& ds = designState();
    CatalogueWindow* f = forms().Form2;
    ds.SechType = SechTee;
    ds.CurveType = 3;
    // Tab 2 serves all three tee lists, so its caption is rewritten on each load to name the list
    // that is shown.
    f->PageControl->setTabText(2, QString::fromUtf8(caption));
    f->loadTees(list);
    // The gusset command stays off for tees, as it does for pipes and square hollow sections.
    loaders::enableFamilyButton(Family::Tavr, false);
    f->showOnlyTab(2);
    loaders::writeRequiredRadii(f->StaticText7, f->Label5);
}

} // namespace

void LoadTavrB() {
    loadTees(GridList::TeesBeam, "Тавры балочные по ГОСТ 26020 - 83");
}

void LoadTavrK() {
    loadTees(GridList::TeesColumn, "Тавры колонные по ГОСТ 26020 - 83");
}

void LoadTavrSh() {
    loadTees(GridList::TeesWide, "Тавры широкополочные по ГОСТ 26020 - 83");
}

void LoadRound() {
    DesignState& ds = designState();
    CatalogueWindow* f = forms().Form2;
    ds.SechType = SechPipe;
    ds.CurveType = 1;
    loaders::enableFamilyButton(Family::Round, false);
    f->showOnlyTab(3);
    loaders::writeRequiredRadii(f->StaticText8, f->Label6);
}

void LoadProf1() {
    DesignState& ds = designState();
    CatalogueWindow* f = forms().Form2;
    ds.SechType = SechSquareHollow;
    ds.CurveType = 1;
    loaders::enableFamilyButton(Family::Prof1, false);
    f->showOnlyTab(4);
    loaders::writeRequiredRadii(f->StaticText9, f->Label7);
}

void LoadUgol1() {
    DesignState& ds = designState();
    CatalogueWindow* f = forms().Form2;
    ds.SechType = SechEqualAnglesT;
    ds.CurveType = 3;
    // Equal angles are the only family here that turns the gusset command on.
    loaders::enableFamilyButton(Family::Ugol1, true);
    f->showOnlyTab(0);
    // Of the two images on the angle tab, only Image9 is left visible.
    f->Image10->hide();
    f->Image9->show();
    loaders::writeRequiredRadii(f->Label1, f->Label2);
}
