/*
 * Builds the catalogue window: six tabs, one per section family, each with sketches, three teal
 * labels and one or more StringGrid tables stacked in the same place. shownList turns a tab index
 * plus the design state into the catalogue list to show, and grid maps that list to its
 * StringGrid. Evaluation, radius columns, grey marking and "Подобрать" all go through that pair,
 * so they act on the grid the user sees. Clicking a row evaluates it, and in automatic mode a
 * passing row also fills the status bar with stress and slenderness verdicts. Принять sets SortOk
 * only after the current tab's row evaluates, and done clears it on every other close.
 */
#include "TForm2.h"

#include "core/DesignState.h"
#include "catalogue/Catalogue.h"
#include "catalogue/GridCells.h"
#include "catalogue/LightestSection.h"
#include "catalogue/RadiusColumns.h"
#include "catalogue/SectionSketch.h"
#include "common/Modal.h"
#include "common/NumberFormat.h"
#include "common/StringGrid.h"
#include "common/HelpKey.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Gives a label a bold font and a teal window-text colour through its palette. Every band label in
// the window is made this way.
QLabel* bandText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 128, 128)); // teal
    label->setPalette(palette);
    return label;
}

StringGrid* makeGrid(const QString& name, QWidget* parent) {
    auto* grid = new StringGrid(parent);
    grid->setObjectName(name);
    return grid;
}

// A catalogue grid as the window shows it at creation; `columns` may exceed
// the catalogue's columns (the gusset step fills the extra one).
// The data rows of a grid from its catalogue list; the first row current.
void fillRows(StringGrid* grid, GridList list) {
    // Row 0 holds the headers, so data row r is written to grid row r + 1 and the grid gets rows +
    // 1 rows.
    const int rows = gridRowCount(list);
    grid->setRowCount(rows + 1);
    for (int r = 0; r < rows; ++r) {
        const QStringList cells = gridRowCells(list, r);
        for (int c = 0; c < cells.size(); ++c)
            grid->setCell(c, r + 1, cells[c]);
    }
    grid->setRow(1);
}

// The column count is set before the headers are written. Data then fills from row 1 through
// fillRows.
void fillGrid(StringGrid* grid, GridList list, int columns) {
    const QStringList headers = gridHeaders(list);
    grid->setColCount(columns);
    for (int c = 0; c < headers.size(); ++c)
        grid->setCell(c, 0, headers[c]);
    fillRows(grid, list);
}

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Сортамент..."));
    HelpKey::bind(this, 8);
    // Clears the context-help flag so the title bar shows no help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl1"));

    // Groups the three labels that makeTab stacks in a tab's text column: x radius, y radius and
    // area.
    struct Band {
        QLabel* x;
        QLabel* y;
        QLabel* area;
    };
    // One tab: left sketch, three texts, optional right sketches, grids in one place.
    // Sketches in one initializer list share one spot (exactly one is shown).
    auto sketchSpot = [](std::initializer_list<SectionSketch*> sketches) {
        // With StackAll the layout shows every widget it holds. Which sketch or grid appears is
        // decided by hiding the others, as done below and in syncWithDesignState.
        auto* spot = new QStackedLayout;
        spot->setStackingMode(QStackedLayout::StackAll);
        for (SectionSketch* s : sketches) {
            s->setFixedSize(100, 100);
            spot->addWidget(s);
        }
        return spot;
    };
    // Tabs get indices in the order makeTab is called. Those indices, 0 to 5, are what shownList,
    // evaluate and the BitBtn*Click methods switch on.
    auto makeTab = [this, sketchSpot](const QString& caption,
                                      std::initializer_list<SectionSketch*> left, Band band,
                                      std::initializer_list<SectionSketch*> right,
                                      std::initializer_list<StringGrid*> grids) {
        auto* sheet = new QWidget;
        auto* column = new QVBoxLayout(sheet);
        column->setContentsMargins(6, 6, 6, 6);
        auto* top = new QHBoxLayout;
        top->addLayout(sketchSpot(left));
        top->addSpacing(40);
        auto* texts = new QVBoxLayout;
        texts->addStretch();
        for (QLabel* l : {band.x, band.y, band.area}) {
            l->setParent(sheet);
            texts->addWidget(l);
        }
        texts->addStretch();
        top->addLayout(texts, 1);
        if (right.size() > 0)
            top->addLayout(sketchSpot(right));
        column->addLayout(top);
        auto* place = new QStackedLayout; // grids sharing one rectangle
        place->setStackingMode(QStackedLayout::StackAll);
        for (StringGrid* g : grids)
            place->addWidget(g);
        column->addLayout(place, 1);
        // The sheet is added to PageControl here, so the tab order is fixed by the order of the
        // TabSheet assignments below.
        PageControl->addTab(sheet, caption);
        return sheet;
    };

    // The grids are parented to the window for now. The layouts in makeTab reparent them to their
    // tab's sheet.
    StringGrid1 = makeGrid(QStringLiteral("StringGrid1"), this);
    StringGrid7 = makeGrid(QStringLiteral("StringGrid7"), this);
    StringGrid2 = makeGrid(QStringLiteral("StringGrid2"), this);
    StringGrid3 = makeGrid(QStringLiteral("StringGrid3"), this);
    StringGrid4 = makeGrid(QStringLiteral("StringGrid4"), this);
    StringGrid8 = makeGrid(QStringLiteral("StringGrid8"), this);
    StringGrid9 = makeGrid(QStringLiteral("StringGrid9"), this);
    StringGrid5 = makeGrid(QStringLiteral("StringGrid5"), this);
    StringGrid6 = makeGrid(QStringLiteral("StringGrid6"), this);

    Label1 = bandText(QStringLiteral("ix,min = "), this);
    Label2 = bandText(QStringLiteral("iy,min =  "), this);
    StaticText1 = bandText(QStringLiteral("Atreb="), this);
    Label3 = bandText(QStringLiteral("ix,min = "), this);
    Label4 = bandText(QStringLiteral("iy,min = "), this);
    StaticText4 = bandText(QStringLiteral("Atreb="), this);
    StaticText7 = bandText(QStringLiteral("ix,min = "), this);
    Label5 = bandText(QStringLiteral("iy,min = "), this);
    StaticText2 = bandText(QStringLiteral("Atreb="), this);
    StaticText8 = bandText(QStringLiteral("ix,min = "), this);
    Label6 = bandText(QStringLiteral("iy,min = "), this);
    StaticText3 = bandText(QStringLiteral("Atreb="), this);
    StaticText9 = bandText(QStringLiteral("ix,min = "), this);
    Label7 = bandText(QStringLiteral("iy,min = "), this);
    StaticText5 = bandText(QStringLiteral("Atreb="), this);
    StaticText10 = bandText(QStringLiteral("ix,min = "), this);
    Label8 = bandText(QStringLiteral("iy,min = "), this);
    StaticText6 = bandText(QStringLiteral("Atreb="), this);

    Image1 = new SectionSketch(SketchKind::EqualAngle, this);
    Image2 = new SectionSketch(SketchKind::UnequalAngle, this);
    Image3 = new SectionSketch(SketchKind::Tee, this);
    Image4 = new SectionSketch(SketchKind::Pipe, this);
    Image5 = new SectionSketch(SketchKind::SquareHollow, this);
    Image6 = new SectionSketch(SketchKind::RectHollowUpright, this);
    Image11 = new SectionSketch(SketchKind::RectHollowFlat, this);
    Image7 = new SectionSketch(SketchKind::UnequalShortLegsOn, this);
    Image8 = new SectionSketch(SketchKind::UnequalLongLegsOn, this);
    Image9 = new SectionSketch(SketchKind::EqualAnglesT, this);
    Image10 = new SectionSketch(SketchKind::EqualAnglesCross, this);

    // The final order is: 0 equal angles, 1 unequal angles, 2 tees, 3 pipes, 4 square, 5
    // rectangular.
    TabSheet1 =
        makeTab(QStringLiteral("Равнополочные уголки по ГОСТ 8509 - 93"), {Image1},
                {Label1, Label2, StaticText1}, {Image9, Image10}, {StringGrid1, StringGrid7});
    TabSheet2 = makeTab(QStringLiteral("Неравнополочные уголки по ГОСТ 8510 - 86"), {Image2},
                        {Label3, Label4, StaticText4}, {Image7, Image8}, {StringGrid2});
    TabSheet3 = makeTab(QStringLiteral("Тавры по ГОСТ 26020 - 83"), {Image3},
                        {StaticText7, Label5, StaticText2}, {}, {StringGrid3});
    TabSheet4 =
        makeTab(QStringLiteral("Электросварные прямошовные трубы по ГОСТ 10704 - 91*"), {Image4},
                {StaticText8, Label6, StaticText3}, {}, {StringGrid4, StringGrid8, StringGrid9});
    TabSheet5 =
        makeTab(QStringLiteral("Профили гнутые замкнутые сварные квадратные по ГОСТ 30245-2003"),
                {Image5}, {StaticText9, Label7, StaticText5}, {}, {StringGrid5});
    // The rectangular tab shows Image6 (type 7) or Image11 (type 8) on one spot.
    TabSheet6 =
        makeTab(QStringLiteral("Профили гнутые замкнутые сварные прамоугольные по ГОСТ 30245-2003"),
                {Image6, Image11}, {StaticText10, Label8, StaticText6}, {}, {StringGrid6});
    // These widgets start hidden. For each stacked spot the visible member is Image6, Image9,
    // Image7 or StringGrid1/StringGrid4. syncWithDesignState later picks which equal-angle and
    // pipe grid is shown.
    Image11->hide();
    Image10->hide();
    Image8->hide();
    Label1->hide();
    StringGrid7->hide();
    StringGrid8->hide();
    StringGrid9->hide();

    // Grids: contents at creation (the tee grid only gets its header).
    fillGrid(StringGrid1, GridList::EqualShort, 10);
    fillGrid(StringGrid7, GridList::EqualFull, 10);
    fillGrid(StringGrid2, GridList::Unequal, 12);
    fillGrid(StringGrid4, GridList::PipesShort, 7);
    fillGrid(StringGrid8, GridList::PipesSeamless, 7);
    fillGrid(StringGrid9, GridList::PipesFull, 7);
    fillGrid(StringGrid5, GridList::Square, 6);
    fillGrid(StringGrid6, GridList::Rect, 7);
    // The tee grid gets its 11 columns and header row only. Its data rows come from loadTees,
    // which also chooses the tee list.
    StringGrid3->setColCount(11);
    StringGrid3->setRowCount(1);
    const QStringList teeHeaders = gridHeaders(GridList::TeesAll);
    for (int c = 0; c < teeHeaders.size(); ++c)
        StringGrid3->setCell(c, 0, teeHeaders[c]);

    // StringGrid1's widths are in a method of their own because writeRadiusColumns changes its
    // column count and then reapplies them.
    setEqualAngleWidths();
    StringGrid7->setColumnWidths({43, 46, 56, 58, 52, 53, 54, 50, 78, 100});
    StringGrid2->setColumnWidths({42, 39, 45, 52, 52, 87, 51, 47, 49, 46, 46, 100});
    StringGrid3->setColumnWidths({88, 52, 51, 49, 48, 48, 64, 54, 51, 50, 86});
    StringGrid4->setColumnWidths({87, 80, 87, 93, 90, 91, 93});
    StringGrid8->setColumnWidths({88, 78, 87, 93, 91, 90, 91});
    StringGrid9->setColumnWidths({88, 78, 88, 91, 91, 90, 92});
    StringGrid5->setColumnWidths({81, 77, 83, 96, 74, 76});
    StringGrid6->setColumnWidths({101, 86, 92, 79, 77, 80, 105});

    // All three pipe grids share BitBtn4Click, and both equal-angle grids share BitBtn7Click.
    // evaluate reads whichever grid shownList picks for the tab, which is the visible one, not
    // necessarily the grid that sent the signal.
    connectGrid(StringGrid1, &TForm2::BitBtn7Click);
    connectGrid(StringGrid7, &TForm2::BitBtn7Click);
    connectGrid(StringGrid2, &TForm2::BitBtn2Click);
    connectGrid(StringGrid3, &TForm2::BitBtn3Click);
    connectGrid(StringGrid4, &TForm2::BitBtn4Click);
    connectGrid(StringGrid8, &TForm2::BitBtn4Click);
    connectGrid(StringGrid9, &TForm2::BitBtn4Click);
    connectGrid(StringGrid5, &TForm2::BitBtn5Click);
    connectGrid(StringGrid6, &TForm2::BitBtn6Click);

    BitOk = new QPushButton(QStringLiteral("Принять"), this);
    BitOk->setObjectName(QStringLiteral("BitOk"));
    BitCancel = new QPushButton(QStringLiteral("Отмена"), this);
    BitCancel->setObjectName(QStringLiteral("BitCancel"));
    // autoDefault is turned off so neither button becomes the default on focus, and Enter in a
    // grid does not press them.
    for (QPushButton* b : {BitOk, BitCancel}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumSize(105, 25);
        b->setAutoDefault(false);
    }
    BitFit = new QPushButton(QStringLiteral("Подобрать"), this);
    BitFit->setObjectName(QStringLiteral("BitFit"));
    BitFit->setToolTip(
        QStringLiteral("Перейти к самому легкому сечению, которое проходит все проверки"));
    BitFit->setCursor(Qt::PointingHandCursor);
    BitFit->setMinimumSize(105, 25);
    BitFit->setAutoDefault(false);
    connect(BitFit, &QPushButton::clicked, this, &TForm2::BitFitClick);
    connect(BitOk, &QPushButton::clicked, this, &TForm2::BitOkClick);
    connect(BitCancel, &QPushButton::clicked, this, &TForm2::BitCancelClick);

    // Panel 0 receives the stress verdict and panel 1 the slenderness verdict from FindRezult.
    // done clears both.
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel1 = new QLabel(StatusBar1);
    StatusPanel0->setMinimumWidth(250);
    StatusPanel1->setMinimumWidth(200);
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitFit);
    buttons->addStretch();
    buttons->addWidget(BitOk);
    buttons->addSpacing(10);
    buttons->addWidget(BitCancel);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(4);
    root->addWidget(PageControl, 1);
    auto* buttonRow = new QWidget(this);
    buttonRow->setLayout(buttons);
    buttons->setContentsMargins(8, 0, 8, 0);
    root->addWidget(buttonRow);
    root->addWidget(StatusBar1);
    resize(680, 470);
}

void TForm2::setEqualAngleWidths() {
    StringGrid1->setColumnWidths({50, 58, 55, 58, 53, 52, 54, 49, 82, 100});
}

// A single click evaluates the row and, only when that succeeds, refreshes the verdicts. A double
// click only evaluates, so an error box can appear but the status panels are left as they were.
void TForm2::connectGrid(StringGrid* grid, bool (TForm2::*evaluation)()) {
    connect(grid, &StringGrid::rowClicked, this, [this, evaluation] {
        if ((this->*evaluation)())
            FindRezult();
    });
    connect(grid, &StringGrid::rowDoubleClicked, this,
            [this, evaluation] { (this->*evaluation)(); });
}

// Hides every other tab, then syncs the grids and headers, because the tab's visible grid depends
// on the current design state.
void TForm2::showOnlyTab(int pageIndex) {
    for (int i = 0; i < PageControl->count(); ++i)
        PageControl->setTabVisible(i, i == pageIndex);
    PageControl->setCurrentIndex(pageIndex);
    syncWithDesignState();
}

// For tab 0 the full equal-angle list is shown only when SortVariant is the 8509 variant and the
// section is not the cross. A cross section always gets the short list. Tab 2 returns whatever
// loadTees stored. Any index past 4 gives the rectangular list.
GridList TForm2::shownList(int pageIndex) const {
    const DesignState& ds = designState();
    switch (pageIndex) {
    case 0:
        return ds.SortVariant == SortEqualAngles8509 && ds.SechType != SechEqualAnglesCross
                   ? GridList::EqualFull
                   : GridList::EqualShort;
    case 1:
        return GridList::Unequal;
    case 2:
        return teeList_;
    case 3:
        switch (ds.SortVariant) {
        case SortPipesSeamless:
            return GridList::PipesSeamless;
        case SortPipesWeldedFull:
            return GridList::PipesFull;
        default:
            return GridList::PipesShort;
        }
    case 4:
        return GridList::Square;
    default:
        return GridList::Rect;
    }
}

// All four tee lists share StringGrid3, since loadTees refills the one grid.
StringGrid* TForm2::grid(GridList list) const {
    switch (list) {
    case GridList::EqualShort:
        return StringGrid1;
    case GridList::EqualFull:
        return StringGrid7;
    case GridList::Unequal:
        return StringGrid2;
    case GridList::TeesAll:
    case GridList::TeesBeam:
    case GridList::TeesColumn:
    case GridList::TeesWide:
        return StringGrid3;
    case GridList::PipesShort:
        return StringGrid4;
    case GridList::PipesSeamless:
        return StringGrid8;
    case GridList::PipesFull:
        return StringGrid9;
    case GridList::Square:
        return StringGrid5;
    case GridList::Rect:
        return StringGrid6;
    }
    // Reached only for a value outside the listed enumerators, which falls back to the rectangular
    // grid.
    return StringGrid6;
}

StringGrid* TForm2::equalAngleGrid() const {
    return grid(shownList(0));
}

StringGrid* TForm2::pipeGrid() const {
    return grid(shownList(3));
}

StringGrid* TForm2::activeGrid() const {
    return grid(shownList(PageControl->currentIndex()));
}

// Leaves exactly one equal-angle grid and one pipe grid visible, matching shownList. It retitles
// the pipe tab to the list shown, then rewrites the radius columns that depend on the section
// type.
void TForm2::syncWithDesignState() {
    for (StringGrid* g : {StringGrid1, StringGrid7})
        g->setVisible(g == equalAngleGrid());
    for (StringGrid* g : {StringGrid4, StringGrid8, StringGrid9})
        g->setVisible(g == pipeGrid());
    switch (shownList(3)) {
    case GridList::PipesSeamless:
        PageControl->setTabText(3, QStringLiteral("Бесшовные горячекатанные трубы ГОСТ 8732 - 78"));
        break;
    case GridList::PipesFull:
        PageControl->setTabText(
            3, QStringLiteral("Электросварные прямошовные трубы ГОСТ 10704 - 91*"));
        break;
    default:
        PageControl->setTabText(
            3, QStringLiteral("Электросварные прямошовные трубы (сокращенный) ГОСТ 10704 - 91*"));
    }
    // Runs last so the radius columns and headers match the design state every time the window
    // syncs.
    writeRadiusColumns();
}

// Rewrites the design-state-dependent columns: column 7 of the short equal list, the pair column 9
// of both equal lists, and column 11 of the unequal list, with headers from the Tfas value.
void TForm2::writeRadiusColumns() {
    const DesignState& ds = designState();
    // Copies one column of the rows as shown for the design state (the same
    // texts the grey marks and "Подобрать" evaluate).
    auto copyColumn = [](StringGrid* g, GridList list, int column) {
        const std::vector<QStringList>& rows = shownGridRows(list);
        for (std::size_t r = 0; r < rows.size(); ++r)
            g->setCell(column, int(r) + 1, column < rows[r].size() ? rows[r][column] : QString());
    };
    // Column indices into the grids: 7 and 9 in the equal-angle grids, 11 in the unequal grid.
    constexpr int kIy0OrCross = 7, kEqualPair = 9, kUnequalPair = 11;

    // A cross section shrinks StringGrid1 to 9 columns, and its pair column is then not copied.
    const bool cross = ds.SechType == SechEqualAnglesCross;
    StringGrid1->setColCount(cross ? 9 : 10);
    copyColumn(StringGrid1, GridList::EqualShort, kIy0OrCross);
    const bool equalPair = ds.SechType == SechEqualAnglesT;
    // Only the T arrangement of equal angles gets a pair header here. Other types get an empty
    // header in that column.
    StringGrid1->setCell(kEqualPair, 0, equalPair ? iy2Header(ds.Tfas) : QString());
    if (!cross)
        copyColumn(StringGrid1, GridList::EqualShort, kEqualPair);
    // Reapplied because setColCount has just run on StringGrid1.
    setEqualAngleWidths();

    // The full list is always read as a pair.
    StringGrid7->setCell(kEqualPair, 0, iy2Header(ds.Tfas));
    // The full equal list always gets the pair header and data, whatever the section type.
    copyColumn(StringGrid7, GridList::EqualFull, kEqualPair);

    const bool unequalPair =
        ds.SechType == SechUnequalAnglesShortLegs || ds.SechType == SechUnequalAnglesLongLegs;
    // Short legs on the gusset label the pair column with ix2Header, and long legs with iy2Header.
    // Other types get an empty header, though the data column is still copied.
    StringGrid2->setCell(kUnequalPair, 0,
                         !unequalPair                                ? QString()
                         : ds.SechType == SechUnequalAnglesShortLegs ? ix2Header(ds.Tfas)
                                                                     : iy2Header(ds.Tfas));
    copyColumn(StringGrid2, GridList::Unequal, kUnequalPair);
}

// Evaluates the current row of the grid shown for pageIndex, and reports any failure in an error
// box. The tab index is cast to CatalogueFamily, which ties the tab order built in the constructor
// to that type's values.
bool TForm2::evaluate(int pageIndex) {
    const GridList list = shownList(pageIndex);
    StringGrid* g = grid(list);
    const int row = g->row();
    // A current row below 1 means no data row is selected, since row 0 holds the headers.
    if (row < 1) {
        Modal::error(this, QStringLiteral("В таблице сортамента нет строк: выберите тип сечения."));
        return false;
    }
    // The cell reader captures the grid and row, so evaluateRow reads only that row. The last
    // argument is true only for the full equal-angle list.
    const EvaluationResult result = evaluateRow(
        CatalogueFamily(pageIndex), [g, row](int c) { return g->cell(c, row); },
        list == GridList::EqualFull);
    if (!result.ok)
        Modal::error(this, result.error);
    return result.ok;
}

// Each BitBtn*Click evaluates one fixed tab: 7 → 0, 2 → 1, 3 → 2, 4 → 3, 5 → 4, 6 → 5.
bool TForm2::BitBtn7Click() {
    return evaluate(0);
}

bool TForm2::BitBtn2Click() {
    return evaluate(1);
}

bool TForm2::BitBtn3Click() {
    return evaluate(2);
}

bool TForm2::BitBtn4Click() {
    return evaluate(3);
}

bool TForm2::BitBtn5Click() {
    return evaluate(4);
}

bool TForm2::BitBtn6Click() {
    return evaluate(5);
}

// Does nothing in manual mode. In automatic mode it calls refineRy before computing verdicts, for
// tension or compression as isTension says.
void TForm2::FindRezult() {
    if (!isAutoMode())
        return;
    refineRy();
    const Verdicts v = checkCurrentSection(isTension());
    StatusPanel0->setText(v.stress);
    StatusPanel1->setText(v.slenderness);
}

// Used by Принять, so the evaluated row is the one on the tab in front.
bool TForm2::evaluateActiveTab() {
    return evaluate(PageControl->currentIndex());
}

void TForm2::BitOkClick() {
    // A row that cannot be evaluated keeps the window open (the error box has
    // said why).
    if (!evaluateActiveTab())
        return;
    // SortOk is set before accept. done then sees Accepted and does not clear it.
    designState().SortOk = true;
    accept();
}

void TForm2::BitCancelClick() {
    reject(); // done() clears SortOk
}

// teeList_ is stored first, so shownList(2) and gridList already report the new list. Only data
// rows are replaced: the headers written at construction stay.
void TForm2::loadTees(GridList list) {
    teeList_ = list;
    fillRows(StringGrid3, list);
}

// The inverse of grid. StringGrid3 reports the current tee list, and any grid not matched falls to
// Rect.
GridList TForm2::gridList(const StringGrid* grid) const {
    if (grid == StringGrid3)
        return teeList_;
    if (grid == StringGrid1)
        return GridList::EqualShort;
    if (grid == StringGrid7)
        return GridList::EqualFull;
    if (grid == StringGrid2)
        return GridList::Unequal;
    if (grid == StringGrid4)
        return GridList::PipesShort;
    if (grid == StringGrid8)
        return GridList::PipesSeamless;
    if (grid == StringGrid9)
        return GridList::PipesFull;
    if (grid == StringGrid5)
        return GridList::Square;
    return GridList::Rect;
}

// Starts with the fixed sentence and adds at most one clause by criterion. None adds nothing. The
// check word is "прочности" for tension and "устойчивости" otherwise.
QString TForm2::noAdequateRowText(const NoAdequateRow& why) {
    QString text = QStringLiteral("Ни одно сечение этого сортамента не проходит проверку. ");
    const QString check =
        why.tension ? QStringLiteral("прочности") : QStringLiteral("устойчивости");
    // Thickness names the steel and its range. Stress and Slenderness name the closest section and
    // its ratio with 3 decimals.
    switch (why.criterion) {
    case NoAdequateRow::None:
        break;
    case NoAdequateRow::Thickness:
        text += QStringLiteral("Толщина проката ни одного сечения не входит в диапазон толщин "
                               "стали %1 (от %2 до %3 мм).")
                    .arg(why.steel, num::general(why.minThickness), num::general(why.maxThickness));
        break;
    case NoAdequateRow::Stress:
        text += QStringLiteral("Условие %1 σ ≤ Ry·γc не выполняется ни для одного сечения; "
                               "ближе всех %2 (σ / (Ry·γc) = %3).")
                    .arg(check, why.closest, num::fixed(why.ratio, 0, 3));
        break;
    case NoAdequateRow::Slenderness:
        text += QStringLiteral("Сечения, удовлетворяющие условию %1, не удовлетворяют условию "
                               "гибкости λmax ≤ λu; ближе всех %2 (λmax / λu = %3).")
                    .arg(check, why.closest, num::fixed(why.ratio, 0, 3));
        break;
    }
    return text;
}

// Works on the list shown on the current tab. When no row passes, it explains why in an
// information box and leaves the selection unchanged.
void TForm2::BitFitClick() {
    const GridList list = shownList(PageControl->currentIndex());
    StringGrid* shown = grid(list);
    // Returns a 0-based data index, or a negative value when none passes.
    const int row = lightestAdequateRow(list, isTension());
    if (row < 0) {
        Modal::inform(this, noAdequateRowText(whyNoRowPasses(list, isTension())));
        return;
    }
    // The data index is shifted past the header row: data index 4 becomes grid row 5.
    shown->setRow(row + 1);
    // Emitting rowClicked reuses the single-click path, so the chosen row is evaluated and, when
    // it passes, the verdicts are refreshed.
    emit shown->rowClicked();
}

// Only the grid shown on the current tab is marked.
void TForm2::markInadequateRows() {
    const GridList list = shownList(PageControl->currentIndex());
    StringGrid* shown = grid(list);
    // Manual mode hides Подобрать and removes all grey marks.
    if (!isAutoMode()) {
        BitFit->hide();
        shown->setGreyRows({});
        return;
    }
    BitFit->show();
    // Each row that adequateRows reports as failing is greyed. The flags are inverted into the
    // vector that setGreyRows takes.
    const std::vector<bool> adequate = adequateRows(list, isTension());
    QVector<bool> grey(int(adequate.size()));
    for (std::size_t i = 0; i < adequate.size(); ++i)
        grey[int(i)] = !adequate[i];
    shown->setGreyRows(grey);
}

// The sync runs before the marking, so the visible grid and its radius columns match the design
// state before adequacy is marked.
void TForm2::showEvent(QShowEvent* event) {
    syncWithDesignState();
    markInadequateRows();
    QDialog::showEvent(event);
}

void TForm2::done(int result) {
    // FormClose: every closing empties both verdict panels.
    StatusPanel0->clear();
    StatusPanel1->clear();
    // Any closing but "Принять" (Отмена, Esc, the title bar) takes no row.
    if (result != QDialog::Accepted)
        designState().SortOk = false;
    QDialog::done(result);
}
