#include "SelectionSteps.h"

#include "calc/Phi.h"
#include "calc/RodCalc.h"
#include "calc/SteelSp16.h"
#include "catalogue/CatalogueWindow.h"
#include "catalogue/RowEvaluation.h"
#include "catalogue/RyByThicknessDialog.h"
#include "catalogue/SteelThickness.h"
#include "common/Modal.h"
#include "common/StepContext.h"
#include "common/TextToReal.h"
#include "core/DesignState.h"
#include "selection/GussetDialog.h"
#include "selection/SelectionLogic.h"

// Catalogue tabs by page index.
namespace {
constexpr int kEqualAnglesTab = 0;
constexpr int kUnequalAnglesTab = 1;
constexpr int kTeesTab = 2;
constexpr int kPipesTab = 3;
constexpr int kSquareTab = 4;
constexpr int kRectTab = 5;
} // namespace

SelectionSteps::SelectionSteps(StepContext& context, DesignState& state,
                               SectionTypeChooser& chooser, CatalogueWindow& catalogue,
                               GussetDialog& gusset, RyByThicknessDialog& ryByThickness)
    : context_(context), state_(state), chooser_(chooser), catalogue_(catalogue), gusset_(gusset),
      ryByThickness_(ryByThickness) {
    // What the catalogue window needs of the workflow for its automatic verdicts.
    catalogue_.isAutoMode = [this] { return context_.automaticMode(); };
    catalogue_.isTension = [this] { return context_.memberInTension(); };
    catalogue_.refineRy = [this] { Ry_New(); };
    QObject::connect(&chooser_, &SectionTypeChooser::chosen, &chooser_,
                     [this](SectionTypeChooser::Choice choice) { choose(choice); });
}

// ---- The section type and the selection loop ----------------------------------

void SelectionSteps::SechenButtonClick() {
    state_.SortVariant = SortDefault;
    catalogue_.syncWithDesignState(); // abridged lists
    context_.setCommandHint(StepCommand::Pipes, catalogue_.tabCaption(kPipesTab));
    CangeSechen();
}

void SelectionSteps::CangeSechen() {
    if (Modal::exec(chooser_) == QDialog::Accepted)
        LoadSortament();
}

void SelectionSteps::writeRequiredAreaTexts() {
    const double atr = state_.Atr;
    // Latin "A" here, as the selection loop has always written it.
    const QString angle = requiredAreaText(QStringLiteral("Aтр. уголка = "), atr / 2);
    const QString whole = requiredAreaText(QStringLiteral("Aтр = "), atr);
    for (int page : {kEqualAnglesTab, kUnequalAnglesTab})
        catalogue_.setRequiredArea(page, angle);
    for (int page : {kTeesTab, kSquareTab, kRectTab, kPipesTab})
        catalogue_.setRequiredArea(page, whole);
}

void SelectionSteps::LoadSortament() {
    DesignState& ds = state_;
    context_.allowSavingResults();
    if (ds.SechType == SechEqualAnglesT || ds.SechType == SechUnequalAnglesShortLegs ||
        ds.SechType == SechUnequalAnglesLongLegs)
        if (!Fas_Change())
            return;
    if (context_.automaticMode())
        context_.setCommandEnabled(StepCommand::Gusset, false);
    for (;;) {
        computeRequiredArea(ds, context_.memberInTension());
        writeRequiredAreaTexts();
        Modal::exec(catalogue_);
        if (!ds.SortOk)
            return;
        if (Squewa() != 1)
            break;
    }
    if (context_.automaticMode() && thicknessOutsideGrade_) {
        context_.setCommandEnabled(StepCommand::Results, false);
        return;
    }
    context_.setCommandEnabled(StepCommand::Results, true);
    context_.showResults();
}

int SelectionSteps::Squewa() {
    DesignState& ds = state_;
    if (!ds.SortOk)
        return 2;
    Ry_New();
    if (context_.automaticMode() && thicknessOutsideGrade_) {
        context_.setCommandEnabled(StepCommand::Results, false);
        return 2;
    }
    context_.setCommandEnabled(StepCommand::Results, true);
    const QString question = checkTakenSection(ds, context_.memberInTension());
    int result = 2;
    if (!question.isEmpty() && Modal::ask(context_.parentWindow(), question))
        result = 1;
    context_.setCommandEnabled(StepCommand::Results, true);
    return result;
}

// ---- Ry by the rolled thickness ---------------------------------------------------

namespace {

// Compares the thickness with the grade's bounds and says so when outside;
// returns OutOfRange.
bool Ry_Sravnenie(QWidget* parent, const QString& steel, double thickness, double min, double max) {
    if (thickness < min) {
        Modal::inform(parent, thicknessBelowMinText(thickness, min, steel));
        return true;
    }
    if (thickness > max) {
        Modal::inform(parent, thicknessAboveMaxText(thickness, max, steel));
        return true;
    }
    return false;
}

// The wrong-range message of kind 1, 2 or 3.
void Window_Message(QWidget* parent, int kind, double bound, double thickness) {
    Modal::inform(parent, wrongRangeText(kind, bound, thickness));
}

// Index of a grade among the tabs of the dialog, or -1.
int gradeTab(const QString& steel) {
    const auto& rules = steelThicknessRules();
    for (int g = 0; g < kSteelGradesWithTab; ++g)
        if (rules[std::size_t(g)].steel == steel)
            return g;
    return -1;
}

// One pass over the ranges of the confirmed grade: a range that holds Tst sets
// Ry; a checked range that does not hold it is rejected with its message.
// Returns false when the user must choose again.
bool acceptConfirmedRange(DesignState& ds, QWidget* parent, const RyByThicknessDialog& dialog,
                          int grade, const SteelThicknessRule& rule) {
    const int count = int(rule.ranges.size());
    for (int i = 0; i < count; ++i) {
        const ThicknessRange& r = rule.ranges[std::size_t(i)];
        const bool holds = rule.inRange(i, ds.Tst);
        // A grade of one range (C345K) has nothing to confirm.
        const bool checked = count > 1 && dialog.rangeChecked(grade, i);
        if (checked && !holds) {
            if (i == 0)
                Window_Message(parent, 1, r.to, ds.Tst);
            else if (i == count - 1)
                Window_Message(parent, 2, r.from, ds.Tst);
            else
                Window_Message(parent, 3, r.from, ds.Tst);
            return false;
        }
        if (holds)
            ds.Ry = r.Ry;
    }
    return true;
}

} // namespace

void SelectionSteps::confirmSp16RowByThickness() {
    DesignState& ds = state_;
    QWidget* parent = context_.parentWindow();
    const QString steel = ds.SteelName;
    if (steel.isEmpty()) {
        // A typed-in Ry: nothing to confirm, as under the other codes.
        ryByThickness_.prepare(thicknessLineText(ds.Tst), steel);
        Modal::exec(ryByThickness_);
        return;
    }
    const std::optional<Sp16Table> table = sp16TableOfSection(ds.SechType);
    const std::vector<Sp16SteelRow> rows =
        table ? sp16GradeRows(steel, *table) : std::vector<Sp16SteelRow>();
    if (rows.empty()) {
        // No row of the grade in the family's table (C235 for an angle): no
        // thickness of this section fits the grade.
        Modal::inform(parent, thicknessOutOfGradeText(steel));
        context_.sectionTypes(); // another section, or another steel
        return;
    }
    QStringList captions;
    for (const Sp16SteelRow& row : rows)
        captions << sp16RangeCaption(row);
    ryByThickness_.prepareRows(thicknessLineText(ds.Tst), sp16GradeTabCaption(steel, *table),
                               captions);
    const int count = int(rows.size());
    for (;;) {
        if (Modal::exec(ryByThickness_) != QDialog::Accepted)
            return;
        QString outside;
        if (rows.front().below(ds.Tst))
            outside = thicknessBelowMinText(ds.Tst, rows.front().tFrom, steel);
        else if (rows.back().above(ds.Tst))
            outside = thicknessAboveMaxText(ds.Tst, rows.back().tTo, steel);
        const int holding = sp16RowOf(rows, ds.Tst);
        if (outside.isEmpty() && holding < 0)
            outside = thicknessOutOfGradeText(steel); // between two rows (C255, В.3: 3.9 … 4)
        if (!outside.isEmpty()) {
            Modal::inform(parent, outside);
            context_.sectionTypes();
            return;
        }
        // A grade of one row (C345K) has nothing to confirm.
        const int checked = count > 1 ? ryByThickness_.checkedRow() : holding;
        if (checked == holding) {
            ds.Ry = rows[std::size_t(holding)].Ry;
            return;
        }
        if (checked == 0)
            Window_Message(parent, 1, rows.front().tTo, ds.Tst);
        else if (checked == count - 1)
            Window_Message(parent, 2, rows.back().tFrom, ds.Tst);
        else
            Window_Message(parent, 3, rows[std::size_t(std::max(checked, 0))].tFrom, ds.Tst);
    }
}

void SelectionSteps::confirmRangeByThickness() {
    const DesignState& ds = state_;
    if (ds.NormIndex == calc::CodeSp16) {
        confirmSp16RowByThickness();
        return;
    }
    QWidget* parent = context_.parentWindow();
    ryByThickness_.prepare(thicknessLineText(ds.Tst), ds.SteelName);
    const int grade = gradeTab(ds.SteelName);
    bool outOfRange = false;
    for (;;) {
        outOfRange = false;
        if (Modal::exec(ryByThickness_) != QDialog::Accepted)
            break;
        if (grade < 0)
            break; // no tab: nothing to confirm, Ry stays
        const SteelThicknessRule& rule = steelThicknessRules()[std::size_t(grade)];
        outOfRange =
            Ry_Sravnenie(parent, ds.SteelName, ds.Tst, rule.minThickness(), rule.maxThickness());
        if (outOfRange)
            break;
        if (acceptConfirmedRange(state_, parent, ryByThickness_, grade, rule))
            break;
    }
    if (outOfRange)
        context_.sectionTypes(); // another section, or another steel
}

void SelectionSteps::Ry_New() {
    DesignState& ds = state_;
    // The modes as the step begins (a thickness outside the grade leads back
    // to the section type step before the automatic rule is looked at).
    const bool stepByStep = context_.stepByStepMode();
    const bool automatic = context_.automaticMode();
    if (stepByStep)
        confirmRangeByThickness();
    thicknessOutsideGrade_ = automatic && !applyAutomaticThicknessRule(ds);
    if (thicknessOutsideGrade_)
        Modal::inform(context_.parentWindow(), thicknessOutOfGradeText(ds.SteelName));
}

// ---- The gusset step --------------------------------------------------------------

bool SelectionSteps::Fas_Change() {
    DesignState& ds = state_;
    const LatticeForce lattice = context_.latticeForce();
    const std::optional<double> force = gussetForce(lattice.given, lattice.text, ds.Nforce);
    if (!force) {
        // The input mask guarantees a number; a text that still does not
        // convert ends the command like any other typed number. No gusset is
        // chosen then, so the pair-radius columns empty and no radius of an
        // earlier gusset can be taken through a catalogue button either.
        Modal::error(nullptr, ConversionError(DelProbel(lattice.text)).message());
        ds.Tfas = 0;
        catalogue_.syncWithDesignState();
        return false;
    }
    const double F = *force;

    if (context_.stepByStepMode()) {
        gusset_.prepare(gussetCaption(lattice.given, lattice.text, ds.Nforce));
        const double required = Fas_Tolsh(F);
        for (;;) {
            Modal::exec(gusset_);
            ds.Tfas = gusset_.selectedThickness();
            if (ds.Tfas == required)
                break;
            Modal::inform(&gusset_, QStringLiteral("Толщина фасонки выбрана неправильно!"));
        }
    } else if (context_.automaticMode()) {
        ds.Tfas = Fas_Tolsh(F);
    }

    // The pair-radius columns of the angle grids follow Tfas.
    catalogue_.syncWithDesignState();
    return true;
}

void SelectionSteps::FasonkaButtonClick() {
    Fas_Change();
}

// ---- The six catalogue buttons ----------------------------------------------------

// One catalogue tab, opened directly by its tool button.
void SelectionSteps::selectOnTab(int pageIndex, const QString& prefix, bool angleArea) {
    DesignState& ds = state_;
    for (;;) {
        catalogue_.showOnlyTab(pageIndex);
        computeRequiredArea(ds, context_.memberInTension());
        catalogue_.setRequiredArea(pageIndex,
                                   requiredAreaText(prefix, angleArea ? ds.Atr / 2 : ds.Atr));
        Modal::exec(catalogue_);
        catalogue_.setRequiredArea(pageIndex, QString());
        if (!ds.SortOk)
            return;
        if (Squewa() != 1)
            break;
    }
    // A section outside the steel's thicknesses has no valid Ry: the
    // automatic selection ends here, as it does in the selection loop.
    if (context_.automaticMode() && thicknessOutsideGrade_)
        return;
    context_.showResults();
}

// Cyrillic "А" in the texts of the catalogue buttons.
void SelectionSteps::Ugol1ButtonClick() {
    selectOnTab(kEqualAnglesTab, QStringLiteral("Атр. уголка = "), true);
}

void SelectionSteps::Ugol2ButtonClick() {
    selectOnTab(kUnequalAnglesTab, QStringLiteral("Атр. уголка = "), true);
}

void SelectionSteps::TavrButtonClick() {
    selectOnTab(kTeesTab, QStringLiteral("Атр = "), false);
}

void SelectionSteps::Prof1ButtonClick() {
    selectOnTab(kSquareTab, QStringLiteral("Атр = "), false);
}

void SelectionSteps::Prof2ButtonClick() {
    selectOnTab(kRectTab, QStringLiteral("Атр = "), false);
}

void SelectionSteps::RoundButtonClick() {
    selectOnTab(kPipesTab, QStringLiteral("Атр = "), false);
}

// ---- Catalogue variants of the drop-down --------------------------------------------

void SelectionSteps::N8509931Click() {
    state_.SortVariant = SortEqualAngles8509; // the full list
    LoadUgol1();
    LoadSortament();
}

void SelectionSteps::pipeVariant(int variant) {
    DesignState& ds = state_;
    ds.SortVariant = std::uint8_t(variant);
    ds.CurveType = 1;
    LoadRound(); // shows the pipe tab with the variant's grid and caption
    context_.setCommandHint(StepCommand::Pipes, catalogue_.tabCaption(kPipesTab));
    LoadSortament();
}

void SelectionSteps::NTrubaSvar0Click() {
    pipeVariant(SortPipesWeldedShort);
}

void SelectionSteps::NTrubaSvar1Click() {
    pipeVariant(SortPipesWeldedFull);
}

void SelectionSteps::NTrubaDefClick() {
    pipeVariant(SortPipesSeamless);
}

void SelectionSteps::N26020831Click() {
    LoadTavrB();
    LoadSortament();
}

void SelectionSteps::N26020832Click() {
    LoadTavrK();
    LoadSortament();
}

void SelectionSteps::N26020833Click() {
    LoadTavrSh();
    LoadSortament();
}

void SelectionSteps::N362287801Click() {
    LoadProf1();
    LoadSortament();
}

// ---- The catalogue loaders and the chooser's choices --------------------------------

void SelectionSteps::enableFamilyButton(Family family, bool gussetEnabled) {
    const std::pair<Family, StepCommand> buttons[] = {
        {Family::Ugol1, StepCommand::EqualAngles}, {Family::Ugol2, StepCommand::UnequalAngles},
        {Family::Tavr, StepCommand::Tees},         {Family::Prof1, StepCommand::SquareHollow},
        {Family::Prof2, StepCommand::RectHollow},  {Family::Round, StepCommand::Pipes},
    };
    for (const auto& [f, command] : buttons)
        context_.setCommandEnabled(command, f == family);
    context_.setCommandEnabled(StepCommand::Gusset, gussetEnabled);
}

void SelectionSteps::writeRequiredRadii(int pageIndex, const char* xPrefix, const char* yPrefix) {
    DesignState& ds = state_;
    const double lambda = context_.memberInTension() ? ds.LandaU : ds.Gibkost;
    // With the lengths the check takes (crossed angles: the larger for both).
    const calc::Lengths lengths = calc::slendernessLengths(ds.SechType, ds.Lx, ds.Ly);
    const calc::Radii required = Radius_Tr(lengths.x, lengths.y, lambda);
    ds.ixTr = required.x;
    ds.iyTr = required.y;
    catalogue_.showRequiredRadii(pageIndex, requiredRadiusText(QString::fromUtf8(xPrefix), ds.ixTr),
                                 requiredRadiusText(QString::fromUtf8(yPrefix), ds.iyTr));
}

void SelectionSteps::loadTees(GridList list) {
    DesignState& ds = state_;
    ds.SechType = SechTee;
    ds.CurveType = 3;
    catalogue_.loadTees(list);
    enableFamilyButton(Family::Tavr, false);
    catalogue_.showOnlyTab(kTeesTab);
    writeRequiredRadii(kTeesTab);
}

void SelectionSteps::LoadTavrB() {
    loadTees(GridList::TeesBeam);
}

void SelectionSteps::LoadTavrK() {
    loadTees(GridList::TeesColumn);
}

void SelectionSteps::LoadTavrSh() {
    loadTees(GridList::TeesWide);
}

void SelectionSteps::LoadRound() {
    DesignState& ds = state_;
    ds.SechType = SechPipe;
    ds.CurveType = 1;
    enableFamilyButton(Family::Round, false);
    catalogue_.showOnlyTab(kPipesTab);
    writeRequiredRadii(kPipesTab);
}

void SelectionSteps::LoadProf1() {
    DesignState& ds = state_;
    ds.SechType = SechSquareHollow;
    ds.CurveType = 1;
    enableFamilyButton(Family::Prof1, false);
    catalogue_.showOnlyTab(kSquareTab);
    writeRequiredRadii(kSquareTab);
}

void SelectionSteps::LoadUgol1() {
    DesignState& ds = state_;
    ds.SechType = SechEqualAnglesT;
    ds.CurveType = 3;
    enableFamilyButton(Family::Ugol1, true);
    catalogue_.showOnlyTab(kEqualAnglesTab);
    catalogue_.showArrangement(SechEqualAnglesT);
    writeRequiredRadii(kEqualAnglesTab);
}

void SelectionSteps::equalAnglesCrossed() {
    DesignState& ds = state_;
    ds.SechType = SechEqualAnglesCross;
    ds.CurveType = 2;
    // The gusset of the member's force sets the cross radii (column 7 of the
    // abridged list, the grid narrowed to 9 columns, when the tab is shown).
    ds.Tfas = Fas_Tolsh(ds.Nforce);
    enableFamilyButton(Family::Ugol1, false);
    catalogue_.showArrangement(SechEqualAnglesCross);
    catalogue_.showOnlyTab(kEqualAnglesTab);
    writeRequiredRadii(kEqualAnglesTab, "ix0, тр = ", "iy0, тр = ");
}

void SelectionSteps::unequalAngles(int sechType) {
    DesignState& ds = state_;
    ds.SechType = std::uint16_t(sechType);
    ds.CurveType = 3;
    enableFamilyButton(Family::Ugol2, true);
    catalogue_.showArrangement(sechType);
    catalogue_.showOnlyTab(kUnequalAnglesTab);
    writeRequiredRadii(kUnequalAnglesTab);
}

void SelectionSteps::rectangular(int sechType) {
    DesignState& ds = state_;
    ds.SechType = std::uint16_t(sechType);
    ds.CurveType = 1;
    enableFamilyButton(Family::Prof2, false);
    catalogue_.showArrangement(sechType);
    catalogue_.showOnlyTab(kRectTab);
    writeRequiredRadii(kRectTab);
}

void SelectionSteps::roundPipesAbridged() {
    state_.CurveType = 1;
    // The abridged list: the pipe tab then shows, evaluates and the report
    // describes it, whatever variant the main window's menu chose before.
    state_.SortVariant = SortDefault;
    LoadRound();
    context_.setCommandHint(StepCommand::Pipes, catalogue_.tabCaption(kPipesTab));
}

void SelectionSteps::choose(SectionTypeChooser::Choice choice) {
    using Choice = SectionTypeChooser::Choice;
    switch (choice) {
    case Choice::EqualAnglesT:
        LoadUgol1();
        break;
    case Choice::EqualAnglesCross:
        equalAnglesCrossed();
        break;
    case Choice::UnequalShortLegs:
        unequalAngles(SechUnequalAnglesShortLegs);
        break;
    case Choice::UnequalLongLegs:
        unequalAngles(SechUnequalAnglesLongLegs);
        break;
    case Choice::TeesAll:
        loadTees(GridList::TeesAll);
        break;
    case Choice::SquareHollow:
        LoadProf1();
        break;
    case Choice::RectUpright:
        rectangular(SechRectHollowA);
        break;
    case Choice::RectTurned:
        rectangular(SechRectHollowB);
        break;
    case Choice::Pipes:
        roundPipesAbridged();
        break;
    case Choice::TeesBeam:
        LoadTavrB();
        break;
    case Choice::TeesColumn:
        LoadTavrK();
        break;
    case Choice::TeesWide:
        LoadTavrSh();
        break;
    }
}
