/*
 * A modal dialog with six catalogue tabs: equal angles, unequal angles, tees, pipes, square and
 * rectangular hollow sections. Each tab has section sketches, three bold texts for the required
 * radii and area, and one or more grids stacked in one place. The constructor builds every widget
 * once, and showEvent then matches the visible grids, the pipe caption and the computed radius
 * columns to core::DesignState and greys failing rows. A click evaluates the row through
 * evaluateRow and fills three status-bar verdicts. Page indices and CatalogueFamily values are
 * cast into each other, so the tab order must follow the enum order.
 */
#include "CatalogueWindow.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueWindowNames.h"
#include "catalogue/GridCells.h"
#include "catalogue/LightestRowText.h"
#include "catalogue/LightestSection.h"
#include "catalogue/LocalChecks.h"
#include "catalogue/LocalCheckTexts.h"
#include "catalogue/RadiusColumns.h"
#include "catalogue/SectionSketch.h"
#include "common/HelpKey.h"
#include "common/Modal.h"
#include "common/NumberFormat.h"
#include "common/StringGrid.h"
#include "core/DesignState.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace catalogue {

namespace names = CatalogueWindowNames;

namespace {

// Builds a bold teal label under a Latin-1 object name; makeTab later moves it from the dialog
// onto its tab sheet.
QLabel* bandText(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 128, 128)); // teal
    label->setPalette(palette);
    return label;
}

common::StringGrid* makeGrid(const QString& name, QWidget* parent) {
    auto* grid = new common::StringGrid(parent);
    grid->setObjectName(name);
    return grid;
}

// A catalogue grid as the window shows it at creation; `columns` may exceed
// the catalogue's columns (the gusset step fills the extra one).
// The data rows of a grid from its catalogue list; the first row current.
void fillRows(common::StringGrid* grid, GridList list) {
    // Grid row 0 holds the headers, so the grid gets one extra row and list row r goes to grid row
    // r + 1; an empty list leaves only the header row.
    const int rows = gridRowCount(list);
    grid->setRowCount(rows + 1);
    for (int r = 0; r < rows; ++r) {
        const QStringList cells = gridRowCells(list, r);
        for (int c = 0; c < cells.size(); ++c)
            grid->setCell(c, r + 1, cells[c]);
    }
    // Selects the first data row, so a click, "Подобрать" or "Принять" always has a row at index 1
    // or more to evaluate.
    grid->setRow(1);
}

void fillGrid(common::StringGrid* grid, GridList list, int columns) {
    const QStringList headers = gridHeaders(list);
    // The column count is set before any cell is written; columns past the headers stay blank
    // until writeRadiusColumns fills them.
    grid->setColCount(columns);
    for (int c = 0; c < headers.size(); ++c)
        grid->setCell(c, 0, headers[c]);
    fillRows(grid, list);
}

} // namespace

CatalogueWindow::CatalogueWindow(core::DesignState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Сортамент..."));
    HelpKey::bind(this, names::kHelpContext);
    // Removes the title bar's context-help button; help is bound through HelpKey on the line
    // above.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(names::kTabs);

    // One tab: left sketch, three texts, optional right sketches, grids in one place.
    // Sketches in one initializer list share one spot (exactly one is shown).
    auto sketchSpot = [](std::initializer_list<SectionSketch*> sketches) {
        auto* spot = new QStackedLayout;
        // In StackAll mode every widget of the stack is shown at once, so the window shows one of
        // them only by hiding the others explicitly.
        spot->setStackingMode(QStackedLayout::StackAll);
        for (SectionSketch* s : sketches) {
            s->setFixedSize(100, 100);
            spot->addWidget(s);
        }
        return spot;
    };
    auto makeTab = [this, sketchSpot](const QString& caption,
                                      std::initializer_list<SectionSketch*> left, Band band,
                                      std::initializer_list<SectionSketch*> right,
                                      std::initializer_list<common::StringGrid*> grids) {
        auto* sheet = new QWidget;
        // The object name is picked by the number of tabs already added, so sheet names follow the
        // order of the makeTab calls below.
        sheet->setObjectName(names::kTabSheets[tabs_->count()]);
        auto* column = new QVBoxLayout(sheet);
        column->setContentsMargins(6, 6, 6, 6);
        auto* top = new QHBoxLayout;
        top->addLayout(sketchSpot(left));
        top->addSpacing(40);
        auto* texts = new QVBoxLayout;
        texts->addStretch();
        // The three band labels were created with the dialog as parent and are moved here onto the
        // sheet, above the grids.
        for (QLabel* l : {band.x, band.y, band.area}) {
            l->setParent(sheet);
            texts->addWidget(l);
        }
        texts->addStretch();
        top->addLayout(texts, 1);
        // A tab without right sketches gets no spot, and its texts take the whole width after the
        // left sketch.
        if (right.size() > 0)
            top->addLayout(sketchSpot(right));
        column->addLayout(top);
        auto* place = new QStackedLayout; // grids sharing one rectangle
        place->setStackingMode(QStackedLayout::StackAll);
        for (common::StringGrid* g : grids)
            place->addWidget(g);
        column->addLayout(place, 1);
        tabs_->addTab(sheet, caption);
        return sheet;
    };

    equalShortGrid_ = makeGrid(names::kEqualAnglesShortGrid, this);
    equalFullGrid_ = makeGrid(names::kEqualAnglesFullGrid, this);
    unequalGrid_ = makeGrid(names::kUnequalAnglesGrid, this);
    teesGrid_ = makeGrid(names::kTeesGrid, this);
    pipesShortGrid_ = makeGrid(names::kPipesShortGrid, this);
    pipesSeamlessGrid_ = makeGrid(names::kPipesSeamlessGrid, this);
    pipesFullGrid_ = makeGrid(names::kPipesFullGrid, this);
    squareGrid_ = makeGrid(names::kSquareHollowGrid, this);
    rectGrid_ = makeGrid(names::kRectHollowGrid, this);

    // The texts above the grid of each tab: required radii x and y, required area.
    for (int page = 0; page < 6; ++page) {
        // The first tab's y text has always had a second blank.
        const QString y = page == 0 ? QStringLiteral("iy,min =  ") : QStringLiteral("iy,min = ");
        // Page p of bands_ and of the name arrays belongs to the p-th tab added below, which is
        // the index showRequiredRadii and setRequiredArea take.
        bands_[page] = {bandText(names::kRequiredRadiusX[page], QStringLiteral("ix,min = "), this),
                        bandText(names::kRequiredRadiusY[page], y, this),
                        bandText(names::kRequiredArea[page], QStringLiteral("Atreb="), this)};
    }

    equalAngleSketch_ = new SectionSketch(SketchKind::EqualAngle, this);
    equalAngleSketch_->setObjectName(names::kEqualAngleSketch);
    unequalAngleSketch_ = new SectionSketch(SketchKind::UnequalAngle, this);
    unequalAngleSketch_->setObjectName(names::kUnequalAngleSketch);
    teeSketch_ = new SectionSketch(SketchKind::Tee, this);
    teeSketch_->setObjectName(names::kTeeSketch);
    pipeSketch_ = new SectionSketch(SketchKind::Pipe, this);
    pipeSketch_->setObjectName(names::kPipeSketch);
    squareSketch_ = new SectionSketch(SketchKind::SquareHollow, this);
    squareSketch_->setObjectName(names::kSquareHollowSketch);
    rectUprightSketch_ = new SectionSketch(SketchKind::RectHollowUpright, this);
    rectUprightSketch_->setObjectName(names::kRectUprightSketch);
    rectTurnedSketch_ = new SectionSketch(SketchKind::RectHollowFlat, this);
    rectTurnedSketch_->setObjectName(names::kRectTurnedSketch);
    unequalShortLegsSketch_ = new SectionSketch(SketchKind::UnequalShortLegsOn, this);
    unequalShortLegsSketch_->setObjectName(names::kUnequalShortLegsSketch);
    unequalLongLegsSketch_ = new SectionSketch(SketchKind::UnequalLongLegsOn, this);
    unequalLongLegsSketch_->setObjectName(names::kUnequalLongLegsSketch);
    equalAnglesTSketch_ = new SectionSketch(SketchKind::EqualAnglesT, this);
    equalAnglesTSketch_->setObjectName(names::kEqualAnglesTSketch);
    equalAnglesCrossSketch_ = new SectionSketch(SketchKind::EqualAnglesCross, this);
    equalAnglesCrossSketch_->setObjectName(names::kEqualAnglesCrossSketch);

    // The tabs are added in this order, so the page indices are 0 equal angles, 1 unequal, 2 tees,
    // 3 pipes, 4 square, 5 rectangular; shownList, bands_ and the CatalogueFamily casts all rely
    // on it.
    equalAnglesSheet_ = makeTab(
        QStringLiteral("Равнополочные уголки по ГОСТ 8509 - 93"), {equalAngleSketch_}, bands_[0],
        {equalAnglesTSketch_, equalAnglesCrossSketch_}, {equalShortGrid_, equalFullGrid_});
    unequalAnglesSheet_ =
        makeTab(QStringLiteral("Неравнополочные уголки по ГОСТ 8510 - 86"), {unequalAngleSketch_},
                bands_[1], {unequalShortLegsSketch_, unequalLongLegsSketch_}, {unequalGrid_});
    teesSheet_ = makeTab(QStringLiteral("Тавры по ГОСТ 26020 - 83"), {teeSketch_}, bands_[2], {},
                         {teesGrid_});
    pipesSheet_ = makeTab(QStringLiteral("Электросварные прямошовные трубы по ГОСТ 10704 - 91*"),
                          {pipeSketch_}, bands_[3], {},
                          {pipesShortGrid_, pipesSeamlessGrid_, pipesFullGrid_});
    squareSheet_ =
        makeTab(QStringLiteral("Профили гнутые замкнутые сварные квадратные по ГОСТ 30245-2003"),
                {squareSketch_}, bands_[4], {}, {squareGrid_});
    // The rectangular tab shows rectUprightSketch_ (type 7) or rectTurnedSketch_ (type 8) on one
    // spot.
    rectSheet_ =
        makeTab(QStringLiteral("Профили гнутые замкнутые сварные прамоугольные по ГОСТ 30245-2003"),
                {rectUprightSketch_, rectTurnedSketch_}, bands_[5], {}, {rectGrid_});
    // Each stacked spot shows all its widgets, so the alternates start hidden. showArrangement
    // swaps the sketches later, syncWithDesignState swaps the grids, and showRequiredRadii shows
    // the first tab's x text again.
    rectTurnedSketch_->hide();
    equalAnglesCrossSketch_->hide();
    unequalLongLegsSketch_->hide();
    bands_[0].x->hide();
    equalFullGrid_->hide();
    pipesSeamlessGrid_->hide();
    pipesFullGrid_->hide();

    // Grids: contents at creation (the tee grid only gets its header).
    fillGrid(equalShortGrid_, GridList::EqualShort, 10);
    fillGrid(equalFullGrid_, GridList::EqualFull, 10);
    fillGrid(unequalGrid_, GridList::Unequal, 12);
    fillGrid(pipesShortGrid_, GridList::PipesShort, 7);
    fillGrid(pipesSeamlessGrid_, GridList::PipesSeamless, 7);
    fillGrid(pipesFullGrid_, GridList::PipesFull, 7);
    fillGrid(squareGrid_, GridList::Square, 6);
    fillGrid(rectGrid_, GridList::Rect, 7);
    // The tee grid gets its 11 columns and the header row only; loadTees fills the rows once a tee
    // list is chosen. The headers come from TeesAll whichever tee list is loaded later.
    teesGrid_->setColCount(11);
    teesGrid_->setRowCount(1);
    const QStringList teeHeaders = gridHeaders(GridList::TeesAll);
    for (int c = 0; c < teeHeaders.size(); ++c)
        teesGrid_->setCell(c, 0, teeHeaders[c]);

    // The short equal-angle widths go through setEqualAngleWidths because writeRadiusColumns
    // changes that grid's column count and applies them again.
    setEqualAngleWidths();
    equalFullGrid_->setColumnWidths({43, 46, 56, 58, 52, 53, 54, 50, 78, 100});
    unequalGrid_->setColumnWidths({42, 39, 45, 52, 52, 87, 51, 47, 49, 46, 46, 100});
    teesGrid_->setColumnWidths({88, 52, 51, 49, 48, 48, 64, 54, 51, 50, 86});
    pipesShortGrid_->setColumnWidths({87, 80, 87, 93, 90, 91, 93});
    pipesSeamlessGrid_->setColumnWidths({88, 78, 87, 93, 91, 90, 91});
    pipesFullGrid_->setColumnWidths({88, 78, 88, 91, 91, 90, 92});
    squareGrid_->setColumnWidths({81, 77, 83, 96, 74, 76});
    rectGrid_->setColumnWidths({101, 86, 92, 79, 77, 80, 105});

    // Both equal-angle grids share one family and all three pipe grids share another.
    // evaluateFamily looks up the visible grid from the family, not from the sender.
    connectGrid(equalShortGrid_, CatalogueFamily::EqualAngles);
    connectGrid(equalFullGrid_, CatalogueFamily::EqualAngles);
    connectGrid(unequalGrid_, CatalogueFamily::UnequalAngles);
    connectGrid(teesGrid_, CatalogueFamily::Tees);
    connectGrid(pipesShortGrid_, CatalogueFamily::Pipes);
    connectGrid(pipesSeamlessGrid_, CatalogueFamily::Pipes);
    connectGrid(pipesFullGrid_, CatalogueFamily::Pipes);
    connectGrid(squareGrid_, CatalogueFamily::SquareHollow);
    connectGrid(rectGrid_, CatalogueFamily::RectHollow);

    takeButton_ = new QPushButton(QStringLiteral("Принять"), this);
    takeButton_->setObjectName(names::kTakeButton);
    cancelButton_ = new QPushButton(QStringLiteral("Отмена"), this);
    cancelButton_->setObjectName(names::kCancelButton);
    // With autoDefault off, pressing Enter in the dialog does not trigger "Принять" or "Отмена".
    for (QPushButton* b : {takeButton_, cancelButton_}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumSize(105, 25);
        b->setAutoDefault(false);
    }
    fitButton_ = new QPushButton(QStringLiteral("Подобрать"), this);
    fitButton_->setObjectName(names::kFitButton);
    fitButton_->setToolTip(
        QStringLiteral("Перейти к самому легкому сечению, которое проходит все проверки"));
    fitButton_->setCursor(Qt::PointingHandCursor);
    fitButton_->setMinimumSize(105, 25);
    fitButton_->setAutoDefault(false);
    connect(fitButton_, &QPushButton::clicked, this, &CatalogueWindow::onFit);
    connect(takeButton_, &QPushButton::clicked, this, &CatalogueWindow::onTake);
    connect(cancelButton_, &QPushButton::clicked, this, &CatalogueWindow::onCancel);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(names::kStatusBar);
    statusBar_->setSizeGripEnabled(false);
    // The verdict labels live in the status bar; the local verdict gets stretch 1 below and takes
    // the width the other two leave.
    stressVerdict_ = new QLabel(statusBar_);
    stressVerdict_->setObjectName(names::kStressVerdict);
    slendernessVerdict_ = new QLabel(statusBar_);
    slendernessVerdict_->setObjectName(names::kSlendernessVerdict);
    localVerdict_ = new QLabel(statusBar_);
    localVerdict_->setObjectName(names::kLocalVerdict);
    stressVerdict_->setMinimumWidth(250);
    slendernessVerdict_->setMinimumWidth(200);
    statusBar_->addWidget(stressVerdict_);
    statusBar_->addWidget(slendernessVerdict_);
    statusBar_->addWidget(localVerdict_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fitButton_);
    buttons->addStretch();
    buttons->addWidget(takeButton_);
    buttons->addSpacing(10);
    buttons->addWidget(cancelButton_);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(4);
    root->addWidget(tabs_, 1);
    auto* buttonRow = new QWidget(this);
    buttonRow->setLayout(buttons);
    buttons->setContentsMargins(8, 0, 8, 0);
    root->addWidget(buttonRow);
    root->addWidget(statusBar_);
    resize(900, 470); // the three verdict panels side by side
}

// Ten widths, one for each column of the short equal-angle grid as fillGrid sets it up.
void CatalogueWindow::setEqualAngleWidths() {
    equalShortGrid_->setColumnWidths({50, 58, 55, 58, 53, 52, 54, 49, 82, 100});
}

// A single click evaluates the row and shows the verdicts only if the evaluation succeeds. A
// double click evaluates the row without calling showVerdicts itself.
void CatalogueWindow::connectGrid(common::StringGrid* grid, CatalogueFamily family) {
    connect(grid, &common::StringGrid::rowClicked, this, [this, family] {
        if (evaluateFamily(family))
            showVerdicts();
    });
    connect(grid, &common::StringGrid::rowDoubleClicked, this,
            [this, family] { evaluateFamily(family); });
}

// Hides every other tab before switching to the page, then syncs so that the grid, the caption and
// the radius columns match the design state.
void CatalogueWindow::showOnlyTab(int pageIndex) {
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabVisible(i, i == pageIndex);
    tabs_->setCurrentIndex(pageIndex);
    syncWithDesignState();
}

// Picks the grid list a page shows for the current design state. For example, variant
// SortEqualAngles8509 with EqualAnglesT gives EqualFull, while the same variant with
// EqualAnglesCross gives EqualShort. Page 2 returns the list last passed to loadTees, and any
// index beyond 4 gives Rect.
GridList CatalogueWindow::shownList(int pageIndex) const {
    const core::DesignState& ds = state_;
    switch (pageIndex) {
    case 0:
        return ds.catalogueVariant == core::SortEqualAngles8509 &&
                       ds.sectionType != core::SectionType::EqualAnglesCross
                   ? GridList::EqualFull
                   : GridList::EqualShort;
    case 1:
        return GridList::Unequal;
    case 2:
        return teeList_;
    case 3:
        switch (ds.catalogueVariant) {
        case core::SortPipesSeamless:
            return GridList::PipesSeamless;
        case core::SortPipesWeldedFull:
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

// All four tee lists share one grid. The final return is reached only by a value outside the
// listed enumerators.
common::StringGrid* CatalogueWindow::grid(GridList list) const {
    switch (list) {
    case GridList::EqualShort:
        return equalShortGrid_;
    case GridList::EqualFull:
        return equalFullGrid_;
    case GridList::Unequal:
        return unequalGrid_;
    case GridList::TeesAll:
    case GridList::TeesBeam:
    case GridList::TeesColumn:
    case GridList::TeesWide:
        return teesGrid_;
    case GridList::PipesShort:
        return pipesShortGrid_;
    case GridList::PipesSeamless:
        return pipesSeamlessGrid_;
    case GridList::PipesFull:
        return pipesFullGrid_;
    case GridList::Square:
        return squareGrid_;
    case GridList::Rect:
        return rectGrid_;
    }
    return rectGrid_;
}

common::StringGrid* CatalogueWindow::equalAngleGrid() const {
    return grid(shownList(0));
}

common::StringGrid* CatalogueWindow::pipeGrid() const {
    return grid(shownList(3));
}

// shownList(0) and shownList(3) each name exactly one grid of their group, so exactly one
// equal-angle grid and one pipe grid stay visible. The radius columns are rewritten last because
// they depend on the section type and gusset thickness.
void CatalogueWindow::syncWithDesignState() {
    for (common::StringGrid* g : {equalShortGrid_, equalFullGrid_})
        g->setVisible(g == equalAngleGrid());
    for (common::StringGrid* g : {pipesShortGrid_, pipesSeamlessGrid_, pipesFullGrid_})
        g->setVisible(g == pipeGrid());
    switch (shownList(3)) {
    case GridList::PipesSeamless:
        tabs_->setTabText(3, QStringLiteral("Бесшовные горячекатанные трубы ГОСТ 8732 - 78"));
        break;
    case GridList::PipesFull:
        tabs_->setTabText(3, QStringLiteral("Электросварные прямошовные трубы ГОСТ 10704 - 91*"));
        break;
    default:
        tabs_->setTabText(
            3, QStringLiteral("Электросварные прямошовные трубы (сокращенный) ГОСТ 10704 - 91*"));
    }
    writeRadiusColumns();
}

void CatalogueWindow::writeRadiusColumns() {
    const core::DesignState& ds = state_;
    // Copies one column of the rows as shown for the design state (the same
    // texts the grey marks and "Подобрать" evaluate).
    auto copyColumn = [this](common::StringGrid* g, GridList list, int column) {
        // Writes one column of the rows as shownGridRows gives them into grid rows 1 onward; a row
        // shorter than that column gets an empty cell.
        const std::vector<QStringList>& rows = shownGridRows(state_, list);
        for (std::size_t r = 0; r < rows.size(); ++r)
            g->setCell(column, int(r) + 1, column < rows[r].size() ? rows[r][column] : QString());
    };
    constexpr int kIy0OrCross = 7, kEqualPair = 9, kUnequalPair = 11;

    // For the cross arrangement the short grid drops its tenth column (index 9), so only column 7
    // is copied. Otherwise column 9 is filled as well, with a pair header only for EqualAnglesT
    // and a blank header for other types.
    const bool cross = ds.sectionType == core::SectionType::EqualAnglesCross;
    equalShortGrid_->setColCount(cross ? 9 : 10);
    copyColumn(equalShortGrid_, GridList::EqualShort, kIy0OrCross);
    const bool equalPair = ds.sectionType == core::SectionType::EqualAnglesT;
    equalShortGrid_->setCell(kEqualPair, 0, equalPair ? iy2Header(ds.gussetThickness) : QString());
    if (!cross)
        copyColumn(equalShortGrid_, GridList::EqualShort, kEqualPair);
    // The widths are applied again after the column count may have changed.
    setEqualAngleWidths();

    // The full list is always read as a pair.
    equalFullGrid_->setCell(kEqualPair, 0, iy2Header(ds.gussetThickness));
    // The full list always gets the pair header and column 9, whatever the section type.
    copyColumn(equalFullGrid_, GridList::EqualFull, kEqualPair);

    const bool unequalPair = ds.sectionType == core::SectionType::UnequalAnglesShortLegs ||
                             ds.sectionType == core::SectionType::UnequalAnglesLongLegs;
    // Column 11 of the unequal grid is headed ix2 for short legs on the gusset, iy2 for long legs
    // and blank otherwise; its cells are copied in every case.
    unequalGrid_->setCell(kUnequalPair, 0,
                          !unequalPair ? QString()
                          : ds.sectionType == core::SectionType::UnequalAnglesShortLegs
                              ? ix2Header(ds.gussetThickness)
                              : iy2Header(ds.gussetThickness));
    copyColumn(unequalGrid_, GridList::Unequal, kUnequalPair);
}

// The family's integer value is used as the page index. A current row below 1 means no data row is
// selected, so an error box is shown and false is returned.
bool CatalogueWindow::evaluateFamily(CatalogueFamily family) {
    const int pageIndex = int(family);
    const GridList list = shownList(pageIndex);
    common::StringGrid* g = grid(list);
    const int row = g->row();
    if (row < 1) {
        common::Modal::error(
            this, QStringLiteral("В таблице сортамента нет строк: выберите тип сечения."));
        return false;
    }
    // evaluateRow reads the cells of the chosen row through the lambda, column by column, exactly
    // as the grid shows them; the last argument tells it whether the row comes from the full
    // equal-angle list.
    const EvaluationResult result = evaluateRow(
        state_, family, [g, row](int c) { return g->cell(c, row); }, list == GridList::EqualFull);
    if (!result.ok)
        common::Modal::error(this, result.error);
    return result.ok;
}

// Does nothing outside auto mode. refineRy runs before checkCurrentSection, and the local checks
// use grid row minus one because grid row 1 is list row 0.
void CatalogueWindow::showVerdicts() {
    if (!isAutoMode())
        return;
    refineRy();
    const bool tension = isTension();
    const Verdicts v = checkCurrentSection(state_, tension);
    stressVerdict_->setText(v.stress);
    slendernessVerdict_->setText(v.slenderness);
    // The row just evaluated, with the Ry and λmax of its check.
    const GridList list = shownList(tabs_->currentIndex());
    const calc::LocalChecks local =
        localChecks(list, grid(list)->row() - 1, localCheckMember(state_, tension));
    // The governing element; every element with its clause in the tooltip.
    // A tension member: its net section is the engineer's to check.
    QString text, tip;
    // With a stability check, the text shows the verdict from localVerdictText and the tooltip
    // lists every element with its comparison and clause, one per line; the clause pointer is
    // dereferenced, so each element is expected to carry one. With neither case, both stay empty
    // and the panel is cleared.
    if (local.stability) {
        text = localVerdictText(*local.stability);
        QStringList lines;
        for (const calc::LocalElementCheck& c : local.stability->elements())
            lines << localElementName(c.element) + QStringLiteral(": ") + localComparisonText(c) +
                         QStringLiteral(" (") + clauseText(*c.clause) + QStringLiteral(")");
        tip = lines.join(QLatin1Char('\n'));
    } else if (tension) {
        text = QStringLiteral("Сечение нетто проверяется отдельно");
        tip = netSectionNote(state_.designCode);
    }
    localVerdict_->setText(text);
    localVerdict_->setToolTip(tip);
    // Red text when the local checks fail; an empty style sheet restores the default colour.
    localVerdict_->setStyleSheet(local.passes() ? QString() : QStringLiteral("color: #b00000"));
}

bool CatalogueWindow::evaluateActiveTab() {
    // The current tab index is cast straight to CatalogueFamily, which holds only while the tab
    // order matches the enum.
    return evaluateFamily(CatalogueFamily(tabs_->currentIndex()));
}

// sectionTaken is set and the taken list and zero-based row are recorded before accept(); done()
// then moves the record into taken_.
void CatalogueWindow::onTake() {
    // A row that cannot be evaluated keeps the window open (the error box has
    // said why).
    if (!evaluateActiveTab())
        return;
    state_.sectionTaken = true;
    const GridList list = shownList(tabs_->currentIndex());
    taking_ = TakenRow{list, grid(list)->row() - 1};
    accept();
}

void CatalogueWindow::onCancel() {
    reject(); // done() clears sectionTaken
}

// Sets the tee tab caption and teeList_, which shownList(2) returns, then replaces the grid's
// rows. The default caption covers TeesAll and any other list.
void CatalogueWindow::loadTees(GridList list) {
    switch (list) {
    case GridList::TeesBeam:
        tabs_->setTabText(2, QStringLiteral("Тавры балочные по ГОСТ 26020 - 83"));
        break;
    case GridList::TeesColumn:
        tabs_->setTabText(2, QStringLiteral("Тавры колонные по ГОСТ 26020 - 83"));
        break;
    case GridList::TeesWide:
        tabs_->setTabText(2, QStringLiteral("Тавры широкополочные по ГОСТ 26020 - 83"));
        break;
    default:
        tabs_->setTabText(2, QStringLiteral("Тавры по ГОСТ 26020 - 83"));
    }
    teeList_ = list;
    fillRows(teesGrid_, list);
}

// Switches the alternate sketches that share a spot. Section types not listed leave every sketch
// as it is.
void CatalogueWindow::showArrangement(core::SectionType sectionType) {
    switch (sectionType) {
    case core::SectionType::EqualAnglesT:
        equalAnglesCrossSketch_->hide();
        equalAnglesTSketch_->show();
        break;
    case core::SectionType::EqualAnglesCross:
        equalAnglesTSketch_->hide();
        equalAnglesCrossSketch_->show();
        break;
    case core::SectionType::UnequalAnglesShortLegs:
    case core::SectionType::UnequalAnglesLongLegs:
        unequalShortLegsSketch_->setVisible(sectionType ==
                                            core::SectionType::UnequalAnglesShortLegs);
        unequalLongLegsSketch_->setVisible(sectionType == core::SectionType::UnequalAnglesLongLegs);
        break;
    case core::SectionType::RectHollowA:
    case core::SectionType::RectHollowB:
        rectUprightSketch_->setVisible(sectionType == core::SectionType::RectHollowA);
        rectTurnedSketch_->setVisible(sectionType == core::SectionType::RectHollowB);
        break;
    default:
        break;
    }
}

// Both radius texts are shown at the end, which also reveals the first tab's x text that the
// constructor hid.
void CatalogueWindow::showRequiredRadii(int pageIndex, const QString& x, const QString& y) {
    const Band& band = bands_[pageIndex];
    band.x->hide();
    band.y->hide();
    band.x->setText(x);
    band.y->setText(y);
    band.x->show();
    band.y->show();
}

void CatalogueWindow::setRequiredArea(int pageIndex, const QString& text) {
    bands_[pageIndex].area->setText(text);
}

QString CatalogueWindow::tabCaption(int pageIndex) const {
    return tabs_->tabText(pageIndex);
}

// lightestAdequateRow gives a list index, or a negative value when no row passes, in which case
// the reason is shown instead. Otherwise the grid row is one more, and emitting rowClicked runs
// the same evaluation and verdicts as a user click.
void CatalogueWindow::onFit() {
    const GridList list = shownList(tabs_->currentIndex());
    common::StringGrid* shown = grid(list);
    const int row = lightestAdequateRow(state_, list, isTension());
    if (row < 0) {
        common::Modal::inform(this,
                              lightestRowMissingText(whyNoRowPasses(state_, list, isTension())));
        return;
    }
    shown->setRow(row + 1);
    emit shown->rowClicked();
}

// Only the current tab's shown grid is marked. Outside auto mode the fit button is hidden and the
// grey marks are cleared; in auto mode each row is grey exactly when adequateRows reports it as
// failing.
void CatalogueWindow::markInadequateRows() {
    const GridList list = shownList(tabs_->currentIndex());
    common::StringGrid* shown = grid(list);
    if (!isAutoMode()) {
        fitButton_->hide();
        shown->setGreyRows({});
        return;
    }
    fitButton_->show();
    const std::vector<bool> adequate = adequateRows(state_, list, isTension());
    QVector<bool> grey(int(adequate.size()));
    for (std::size_t i = 0; i < adequate.size(); ++i)
        grey[int(i)] = !adequate[i];
    shown->setGreyRows(grey);
}

void CatalogueWindow::showEvent(QShowEvent* event) {
    // Syncing first makes shownList and the grids' visibility match the design state before the
    // rows of the shown grid are greyed.
    syncWithDesignState();
    markInadequateRows();
    QDialog::showEvent(event);
}

void CatalogueWindow::done(int result) {
    // Every closing empties the verdict panels.
    stressVerdict_->clear();
    slendernessVerdict_->clear();
    localVerdict_->clear();
    localVerdict_->setToolTip(QString());
    // taken_ gets the recorded row only on accept. taking_ is cleared either way, so a later close
    // without "Принять" leaves taken_ empty.
    taken_ = result == QDialog::Accepted ? taking_ : std::nullopt;
    taking_.reset();
    // Any closing but "Принять" (Отмена, Esc, the title bar) takes no row.
    if (result != QDialog::Accepted)
        state_.sectionTaken = false;
    QDialog::done(result);
}

} // namespace catalogue
