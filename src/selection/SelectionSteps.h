#pragma once
// The section selection steps of the main window: the section type step with
// its chooser, the catalogue loaders, the catalogue variants of the
// "Вид подбираемого сечения" drop-down, the six catalogue buttons, the
// selection loop with the check after a row is taken, the gusset step and the
// Ry-by-thickness step. Owned by the main window, whose slots of these names
// delegate here; it drives the chooser, the catalogue, gusset and Ry windows
// and reaches the main window only through its StepContext. It works on the
// main window's member, whose design state it is handed.

#include "catalogue/GridCells.h"
#include "selection/SectionTypeChooser.h"

#include <QString>

class CatalogueWindow;
class GussetDialog;
class RyByThicknessDialog;
class StepContext;
struct DesignState;

class SelectionSteps {
public:
    SelectionSteps(StepContext& context, DesignState& state, SectionTypeChooser& chooser,
                   CatalogueWindow& catalogue, GussetDialog& gusset,
                   RyByThicknessDialog& ryByThickness);

    // ---- The section type and the selection loop ----
    void SechenButtonClick(); // the section type step from the start (abridged lists)
    void CangeSechen();       // the chooser, then the selection loop on OK
    void LoadSortament();     // the selection loop
    int Squewa();             // the check after selection: 1 select again, 2 keep
    void Ry_New();            // Ry by the rolled thickness of the section taken
    bool Fas_Change();        // the gusset step; false: it failed and the command ends
    void FasonkaButtonClick();

    // ---- The six catalogue buttons: one tab, its required area ----
    void Ugol1ButtonClick();
    void Ugol2ButtonClick();
    void TavrButtonClick();
    void Prof1ButtonClick();
    void Prof2ButtonClick();
    void RoundButtonClick();

    // ---- The catalogue variants of the drop-down ----
    void N8509931Click();
    void NTrubaSvar0Click();
    void NTrubaSvar1Click();
    void NTrubaDefClick();
    void N26020831Click();
    void N26020832Click();
    void N26020833Click();
    void N362287801Click();

    // ---- The catalogue loaders ----
    void LoadTavrB();  // beam tees
    void LoadTavrK();  // column tees
    void LoadTavrSh(); // wide-flange tees
    void LoadRound();  // round pipes
    void LoadProf1();  // square hollow sections
    void LoadUgol1();  // equal angles paired in a T

    // Whether the last Ry step found the rolled thickness of the section taken
    // outside the steel's grade in the automatic mode (its Ry then is not
    // valid, and the automatic selection ends without results).
    bool thicknessOutsideGrade() const { return thicknessOutsideGrade_; }

    // What a button of the chooser fixes: the section type and curve, the
    // catalogue button, the catalogue window and the required radii.
    void choose(SectionTypeChooser::Choice choice);

private:
    enum class Family { Ugol1, Ugol2, Tavr, Prof1, Prof2, Round };
    // Enables the family's catalogue button and disables the other five; the
    // gusset button as given.
    void enableFamilyButton(Family family, bool gussetEnabled);
    // The required radii for the member (λ = Gibkost in compression, LandaU in
    // tension) written above the grid of a tab with their prefixes.
    void writeRequiredRadii(int pageIndex,
                            const char* xPrefix = "ix, тр = ", const char* yPrefix = "iy, тр = ");
    void loadTees(GridList list);
    void equalAnglesCrossed();
    void unequalAngles(int sechType);
    void rectangular(int sechType);
    void roundPipesAbridged();
    // The required-area texts of every tab, written by the selection loop.
    void writeRequiredAreaTexts();
    // The selection loop on one catalogue tab opened by its tool button.
    void selectOnTab(int pageIndex, const QString& prefix, bool angleArea);
    // A pipe variant of the drop-down: its grid, caption and SortVariant.
    void pipeVariant(int variant);
    // The step-by-step confirmation of the thickness range of the steel.
    void confirmRangeByThickness();
    // The same under SP 16.13330.2017, by the grade's rows of the table of the
    // section family.
    void confirmSp16RowByThickness();

    StepContext& context_;
    DesignState& state_;
    SectionTypeChooser& chooser_;
    CatalogueWindow& catalogue_;
    GussetDialog& gusset_;
    RyByThicknessDialog& ryByThickness_;
    bool thicknessOutsideGrade_ = false;
};
