#pragma once
// CatalogueWindow, "Сортамент..." (object name TForm2): the rolled-section
// catalogues as grids, one tab sheet per section family. A click on a row
// evaluates the section into the design state (and, in the automatic mode,
// shows the stress and slenderness verdicts); "Принять" takes the current row.
//
// The selection steps tell the window what to show — the one tab, the tee
// list, the arrangement's sketch, the required radii and area — and read back
// the row taken. Its controls are its own; they keep the names of the form
// as object names (TabSheet1 … TabSheet6, StringGrid1 … StringGrid9, Label1 …,
// StaticText1 …, BitOk, BitCancel, BitFit, StatusPanel0, StatusPanel1 and
// StatusPanel2).

#include "catalogue/GridCells.h"
#include "catalogue/RowEvaluation.h"

#include <functional>
#include <optional>
#include <QDialog>

class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class SectionSketch;
class StringGrid;
struct DesignState;

class CatalogueWindow : public QDialog {
    Q_OBJECT
public:
    // The window shows, evaluates and takes rows for the member of `state`
    // (the main window's), which it reads and writes while it lives.
    explicit CatalogueWindow(DesignState& state, QWidget* parent = nullptr);

    // What the window needs of the workflow: the working mode, the kind of
    // force, and the refinement of Ry by the thickness (Ry_New of the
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
    void showArrangement(int sechType);
    // The texts of the required radii above a tab's grid, shown.
    void showRequiredRadii(int pageIndex, const QString& x, const QString& y);
    // The text of the required area above a tab's grid (empty: cleared).
    void setRequiredArea(int pageIndex, const QString& text);
    QString tabCaption(int pageIndex) const;

    // The one rule for what each tab shows, read from the design state at
    // every use: the equal-angle and pipe lists by SortVariant (crossed
    // angles always take the abridged list, the only one with cross radii),
    // the tee list by the last loader. The visible grid, its radius columns,
    // the evaluation of a click, the grey marks and "Подобрать" all follow it,
    // so what is evaluated is always what the engineer sees.
    GridList shownList(int pageIndex) const;

    // Brings every tab in line with the design state: which grid of a tab is
    // visible, the pipe tab's caption, and the columns the selection writes —
    // the cross radius in column 7 of the abridged equal angles for crossed
    // angles (the grid narrowed to 9 columns), iy0 there otherwise, and the
    // pair radius for the gusset Tfas in the last column of the angle grids.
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
    // Evaluation of the current row, one routine per family. They return
    // false (after an error box) when the row cannot be evaluated.
    bool BitBtn7Click(); // equal angles
    bool BitBtn2Click(); // unequal angles
    bool BitBtn3Click(); // tees
    bool BitBtn4Click(); // pipes
    bool BitBtn5Click(); // square hollow sections
    bool BitBtn6Click(); // rectangular hollow sections
    void FindRezult();
    void BitOkClick();
    void BitCancelClick();
    // "Подобрать": moves to the lightest adequate row of the visible grid and
    // evaluates it as a click does.
    void BitFitClick();

protected:
    void done(int result) override; // FormClose
    // In the automatic mode the rows that fail are drawn grey.
    void showEvent(QShowEvent* event) override;

private:
    DesignState& state_; // the member the rows are evaluated for
    // The grid of a catalogue list, and the grids shown.
    StringGrid* grid(GridList list) const;
    StringGrid* equalAngleGrid() const;
    StringGrid* pipeGrid() const;
    void setEqualAngleWidths();
    void markInadequateRows();
    void writeRadiusColumns();
    bool evaluate(int pageIndex);
    void connectGrid(StringGrid* grid, bool (CatalogueWindow::*evaluation)());
    bool evaluateActiveTab();

    GridList teeList_ = GridList::TeesAll;
    std::optional<TakenRow> taken_;  // at the last closing
    std::optional<TakenRow> taking_; // by "Принять", until the closing

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // equal angles
    QWidget* TabSheet2; // unequal angles
    QWidget* TabSheet3; // tees
    QWidget* TabSheet4; // pipes
    QWidget* TabSheet5; // square hollow sections
    QWidget* TabSheet6; // rectangular hollow sections

    StringGrid* StringGrid1; // equal angles, abridged list
    StringGrid* StringGrid7; // equal angles, full list
    StringGrid* StringGrid2; // unequal angles
    StringGrid* StringGrid3; // tees (filled by the loaders)
    StringGrid* StringGrid4; // welded pipes, abridged list
    StringGrid* StringGrid8; // seamless pipes
    StringGrid* StringGrid9; // welded pipes, full list
    StringGrid* StringGrid5; // square hollow sections
    StringGrid* StringGrid6; // rectangular hollow sections

    // Required radii (x, y) and required area of each tab, by page index.
    struct Band {
        QLabel* x;
        QLabel* y;
        QLabel* area;
    };
    Band bands_[6];

    // Section sketches: left of each tab; the alternatives at the right.
    SectionSketch* Image1;
    SectionSketch* Image2;
    SectionSketch* Image3;
    SectionSketch* Image4;
    SectionSketch* Image5;
    SectionSketch* Image6;  // rectangular, type 7
    SectionSketch* Image11; // rectangular, type 8
    SectionSketch* Image7;  // unequal angles, type 3
    SectionSketch* Image8;  // unequal angles, type 4
    SectionSketch* Image9;  // equal angles paired in a T, type 1
    SectionSketch* Image10; // equal angles crossed, type 2

    QPushButton* BitOk;
    QPushButton* BitCancel;
    QPushButton* BitFit; // "Подобрать" (automatic mode only)
    QStatusBar* StatusBar1;
    QLabel* StatusPanel0; // stress verdict
    QLabel* StatusPanel1; // slenderness verdict
    QLabel* StatusPanel2; // local stability verdict (compression)
};
