#pragma once
// The section selection steps of the main window: the section type step with
// its chooser, the catalogue loaders, the catalogue variants of the
// "Вид подбираемого сечения" drop-down, the six catalogue buttons, the
// selection loop with the check after a row is taken, the gusset step and the
// Ry-by-thickness step. Owned by the main window, whose commands run its
// slots; it drives the chooser, the catalogue, gusset and Ry windows and
// reaches the main window only through its StepContext. It works on the main
// window's member, whose design state it is handed.

#include "catalogue/GridCells.h"
#include "core/SectionType.h"
#include "selection/RyByThicknessStep.h"
#include "selection/SectionTypeChooser.h"

#include <QObject>
#include <QString>

namespace catalogue {
class CatalogueWindow;
class RyByThicknessDialog;
} // namespace catalogue
namespace common {
class StepContext;
} // namespace common
namespace core {
struct DesignState;
} // namespace core

namespace selection {

class GussetDialog;

class SelectionSteps : public QObject {
    Q_OBJECT
public:
    SelectionSteps(common::StepContext& context, core::DesignState& state,
                   SectionTypeChooser& chooser, catalogue::CatalogueWindow& catalogue,
                   GussetDialog& gusset, catalogue::RyByThicknessDialog& ryByThickness);

    // What the check after a row is taken decides.
    enum class AfterCheck { SelectAgain, KeepSection };

    void sectionTypeStep(); // the chooser, then the selection loop on OK
    void selectionLoop();
    // The check of the row taken, with the question whether to select again.
    AfterCheck askSelectAgain();
    void refineRyByThickness(); // the Ry step (RyByThicknessStep)
    bool gussetStep();          // false: it failed and the command ends

    // ---- The catalogue loaders ----
    void loadBeamTees();
    void loadColumnTees();
    void loadWideTees();
    void loadPipes();
    void loadSquareHollow();
    void loadEqualAnglesT(); // equal angles paired in a T

    // Whether the last Ry step found the rolled thickness of the section taken
    // outside the steel's grade in the automatic mode (its Ry then is not
    // valid, and the automatic selection ends without results).
    bool thicknessOutsideGrade() const { return ryStep_.thicknessOutsideGrade(); }

    // What a button of the chooser fixes: the section type and curve, the
    // catalogue button, the catalogue window and the required radii.
    void choose(SectionTypeChooser::Choice choice);

public slots:
    // The section type step from the start (abridged lists).
    void onSectionType();
    void onGussetChosen();

    // ---- The six catalogue buttons: one tab, its required area ----
    void onEqualAnglesChosen();
    void onUnequalAnglesChosen();
    void onTeesChosen();
    void onSquareHollowChosen();
    void onRectHollowChosen();
    void onPipesChosen();

    // ---- The catalogue variants of the drop-down ----
    void onFullEqualAnglesVariant();
    void onWeldedPipesShortVariant();
    void onWeldedPipesFullVariant();
    void onSeamlessPipesVariant();
    void onBeamTeesVariant();
    void onColumnTeesVariant();
    void onWideTeesVariant();
    void onSquareHollowVariant();

private:
    enum class Family { EqualAngles, UnequalAngles, Tees, SquareHollow, RectHollow, Pipes };
    // Enables the family's catalogue button and disables the other five; the
    // gusset button as given.
    void enableFamilyButton(Family family, bool gussetEnabled);
    // The required radii for the member (λ = assumedSlenderness in compression, lambdaLimit in
    // tension) written above the grid of a tab with their prefixes.
    void writeRequiredRadii(int pageIndex,
                            const char* xPrefix = "ix, тр = ", const char* yPrefix = "iy, тр = ");
    void loadTees(catalogue::GridList list);
    void equalAnglesCrossed();
    void unequalAngles(core::SectionType sectionType);
    void rectangular(core::SectionType sectionType);
    void roundPipesAbridged();
    // The required-area texts of every tab, written by the selection loop.
    void writeRequiredAreaTexts();
    // The selection loop on one catalogue tab opened by its tool button.
    void selectOnTab(int pageIndex, const QString& prefix, bool angleArea);
    // A pipe variant of the drop-down: its grid, caption and catalogueVariant.
    void pipeVariant(int variant);

    common::StepContext& context_;
    core::DesignState& state_;
    SectionTypeChooser& chooser_;
    catalogue::CatalogueWindow& catalogue_;
    GussetDialog& gusset_;
    RyByThicknessStep ryStep_;
};

} // namespace selection
