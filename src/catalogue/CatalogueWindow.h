#pragma once
// CatalogueWindow, "Сортамент..." (object name TForm2): the rolled-section
// catalogues as grids, one tab sheet per section family. A click on a row
// evaluates the section into the design state (and, in the automatic mode,
// shows the stress and slenderness verdicts); "Принять" takes the current row.
//
// The selection steps tell the window what to show — the one tab, the tee
// list, the arrangement's sketch, the required radii and area — and read back
// the row taken. Its controls are its own; their object names are in
// catalogue/CatalogueWindowNames.h.

#include "catalogue/GridCells.h"
#include "catalogue/RowEvaluation.h"
#include "core/SectionType.h"

#include <functional>
#include <optional>
#include <QDialog>

class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace common {
class StringGrid;
} // namespace common
namespace core {
struct DesignState;
} // namespace core

namespace catalogue {

class SectionSketch;

class CatalogueWindow : public QDialog {
    Q_OBJECT
public:
    // The window shows, evaluates and takes rows for the member of `state`
    // (the main window's), which it reads and writes while it lives.
    explicit CatalogueWindow(core::DesignState& state, QWidget* parent = nullptr);

    // What the window needs of the workflow: the working mode, the kind of
    // force, and the refinement of Ry by the thickness (refineRyByThickness of the
    // selection steps), run before the automatic verdicts of a click.
    std::function<bool()> isAutoMode = [] { return false; };
    std::function<bool()> isTension = [] { return false; };
    std::function<void()> refineRy = [] {};

    // ---- What the window shows (page index 0 … 5 counts all six tabs) ----

    // Shows exactly one tab sheet with the grid its list says (see shownList).
    void showOnlyTab(int pageIndex);
    // Fills the tee grid with one tee list (all series, or one of them) and
    // captions the tee tab after it.
    void loadTees(GridList list);
    // The sketch at the right of the angle tabs, and that of the rectangular
    // tab, for section types 1 to 4, 7 and 8 (others change nothing).
    void showArrangement(core::SectionType sectionType);
    // The texts of the required radii above a tab's grid, shown.
    void showRequiredRadii(int pageIndex, const QString& x, const QString& y);
    // The text of the required area above a tab's grid (empty: cleared).
    void setRequiredArea(int pageIndex, const QString& text);
    QString tabCaption(int pageIndex) const;

    // The one rule for what each tab shows, read from the design state at
    // every use: the equal-angle and pipe lists by catalogueVariant (crossed
    // angles always take the abridged list, the only one with cross radii),
    // the tee list by the last loader. The visible grid, its radius columns,
    // the evaluation of a click, the grey marks and "Подобрать" all follow it,
    // so what is evaluated is always what the engineer sees.
    GridList shownList(int pageIndex) const;

    // Brings every tab in line with the design state: which grid of a tab is
    // visible, the pipe tab's caption, and the columns the selection writes —
    // the cross radius in column 7 of the abridged equal angles for crossed
    // angles (the grid narrowed to 9 columns), iy0 there otherwise, and the
    // pair radius for the gusset gussetThickness in the last column of the angle grids.
    // Run at every showing; the section type and gusset steps run it too.
    void syncWithDesignState();

    // ---- What the window hands back ----

    // The row "Принять" took at the last closing (its list and data row from
    // 0); none when the window was left otherwise.
    struct TakenRow {
        GridList list;
        int row;
    };
    std::optional<TakenRow> takenRow() const { return taken_; }

public slots:
    // Evaluation of the current row of the grid the family's tab shows;
    // false (after an error box) when the row cannot be evaluated.
    bool evaluateFamily(CatalogueFamily family);
    void showVerdicts();
    void onTake();
    void onCancel();
    // "Подобрать": moves to the lightest adequate row of the visible grid and
    // evaluates it as a click does.
    void onFit();

protected:
    void done(int result) override; // every closing
    // In the automatic mode the rows that fail are drawn grey.
    void showEvent(QShowEvent* event) override;

private:
    core::DesignState& state_; // the member the rows are evaluated for
    // The grid of a catalogue list, and the grids shown.
    common::StringGrid* grid(GridList list) const;
    common::StringGrid* equalAngleGrid() const;
    common::StringGrid* pipeGrid() const;
    void setEqualAngleWidths();
    void markInadequateRows();
    void writeRadiusColumns();
    void connectGrid(common::StringGrid* grid, CatalogueFamily family);
    bool evaluateActiveTab();

    GridList teeList_ = GridList::TeesAll;
    std::optional<TakenRow> taken_;  // at the last closing
    std::optional<TakenRow> taking_; // by "Принять", until the closing

    QTabWidget* tabs_;
    QWidget* equalAnglesSheet_;   // equal angles
    QWidget* unequalAnglesSheet_; // unequal angles
    QWidget* teesSheet_;          // tees
    QWidget* pipesSheet_;         // pipes
    QWidget* squareSheet_;        // square hollow sections
    QWidget* rectSheet_;          // rectangular hollow sections

    common::StringGrid* equalShortGrid_;    // equal angles, abridged list
    common::StringGrid* equalFullGrid_;     // equal angles, full list
    common::StringGrid* unequalGrid_;       // unequal angles
    common::StringGrid* teesGrid_;          // tees (filled by the loaders)
    common::StringGrid* pipesShortGrid_;    // welded pipes, abridged list
    common::StringGrid* pipesSeamlessGrid_; // seamless pipes
    common::StringGrid* pipesFullGrid_;     // welded pipes, full list
    common::StringGrid* squareGrid_;        // square hollow sections
    common::StringGrid* rectGrid_;          // rectangular hollow sections

    // Required radii (x, y) and required area of each tab, by page index.
    struct Band {
        QLabel* x;
        QLabel* y;
        QLabel* area;
    };
    Band bands_[6];

    // Section sketches: left of each tab; the alternatives at the right.
    SectionSketch* equalAngleSketch_;
    SectionSketch* unequalAngleSketch_;
    SectionSketch* teeSketch_;
    SectionSketch* pipeSketch_;
    SectionSketch* squareSketch_;
    SectionSketch* rectUprightSketch_;      // rectangular, type 7
    SectionSketch* rectTurnedSketch_;       // rectangular, type 8
    SectionSketch* unequalShortLegsSketch_; // unequal angles, type 3
    SectionSketch* unequalLongLegsSketch_;  // unequal angles, type 4
    SectionSketch* equalAnglesTSketch_;     // equal angles paired in a T, type 1
    SectionSketch* equalAnglesCrossSketch_; // equal angles crossed, type 2

    QPushButton* takeButton_;
    QPushButton* cancelButton_;
    QPushButton* fitButton_; // "Подобрать" (automatic mode only)
    QStatusBar* statusBar_;
    QLabel* stressVerdict_;      // stress verdict
    QLabel* slendernessVerdict_; // slenderness verdict
    QLabel* localVerdict_;       // local stability verdict (compression)
};

} // namespace catalogue
