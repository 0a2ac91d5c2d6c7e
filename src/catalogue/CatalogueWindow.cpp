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

namespace names = CatalogueWindowNames;

namespace {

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

StringGrid* makeGrid(const QString& name, QWidget* parent) {
    auto* grid = new StringGrid(parent);
    grid->setObjectName(name);
    return grid;
}

// A catalogue grid as the window shows it at creation; `columns` may exceed
// the catalogue's columns (the gusset step fills the extra one).
// The data rows of a grid from its catalogue list; the first row current.
void fillRows(StringGrid* grid, GridList list) {
    const int rows = gridRowCount(list);
    grid->setRowCount(rows + 1);
    for (int r = 0; r < rows; ++r) {
        const QStringList cells = gridRowCells(list, r);
        for (int c = 0; c < cells.size(); ++c)
            grid->setCell(c, r + 1, cells[c]);
    }
    grid->setRow(1);
}

void fillGrid(StringGrid* grid, GridList list, int columns) {
    const QStringList headers = gridHeaders(list);
    grid->setColCount(columns);
    for (int c = 0; c < headers.size(); ++c)
        grid->setCell(c, 0, headers[c]);
    fillRows(grid, list);
}

} // namespace

CatalogueWindow::CatalogueWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Сортамент..."));
    HelpKey::bind(this, names::kHelpContext);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(names::kTabs);

    // One tab: left sketch, three texts, optional right sketches, grids in one place.
    // Sketches in one initializer list share one spot (exactly one is shown).
    auto sketchSpot = [](std::initializer_list<SectionSketch*> sketches) {
        auto* spot = new QStackedLayout;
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
                                      std::initializer_list<StringGrid*> grids) {
        auto* sheet = new QWidget;
        sheet->setObjectName(names::kTabSheets[PageControl1->count()]);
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
        PageControl1->addTab(sheet, caption);
        return sheet;
    };

    StringGrid1 = makeGrid(names::kEqualAnglesShortGrid, this);
    StringGrid7 = makeGrid(names::kEqualAnglesFullGrid, this);
    StringGrid2 = makeGrid(names::kUnequalAnglesGrid, this);
    StringGrid3 = makeGrid(names::kTeesGrid, this);
    StringGrid4 = makeGrid(names::kPipesShortGrid, this);
    StringGrid8 = makeGrid(names::kPipesSeamlessGrid, this);
    StringGrid9 = makeGrid(names::kPipesFullGrid, this);
    StringGrid5 = makeGrid(names::kSquareHollowGrid, this);
    StringGrid6 = makeGrid(names::kRectHollowGrid, this);

    // The texts above the grid of each tab: required radii x and y, required area.
    for (int page = 0; page < 6; ++page) {
        // The first tab's y text has always had a second blank.
        const QString y = page == 0 ? QStringLiteral("iy,min =  ") : QStringLiteral("iy,min = ");
        bands_[page] = {bandText(names::kRequiredRadiusX[page], QStringLiteral("ix,min = "), this),
                        bandText(names::kRequiredRadiusY[page], y, this),
                        bandText(names::kRequiredArea[page], QStringLiteral("Atreb="), this)};
    }

    Image1 = new SectionSketch(SketchKind::EqualAngle, this);
    Image1->setObjectName(names::kEqualAngleSketch);
    Image2 = new SectionSketch(SketchKind::UnequalAngle, this);
    Image2->setObjectName(names::kUnequalAngleSketch);
    Image3 = new SectionSketch(SketchKind::Tee, this);
    Image3->setObjectName(names::kTeeSketch);
    Image4 = new SectionSketch(SketchKind::Pipe, this);
    Image4->setObjectName(names::kPipeSketch);
    Image5 = new SectionSketch(SketchKind::SquareHollow, this);
    Image5->setObjectName(names::kSquareHollowSketch);
    Image6 = new SectionSketch(SketchKind::RectHollowUpright, this);
    Image6->setObjectName(names::kRectUprightSketch);
    Image11 = new SectionSketch(SketchKind::RectHollowFlat, this);
    Image11->setObjectName(names::kRectTurnedSketch);
    Image7 = new SectionSketch(SketchKind::UnequalShortLegsOn, this);
    Image7->setObjectName(names::kUnequalShortLegsSketch);
    Image8 = new SectionSketch(SketchKind::UnequalLongLegsOn, this);
    Image8->setObjectName(names::kUnequalLongLegsSketch);
    Image9 = new SectionSketch(SketchKind::EqualAnglesT, this);
    Image9->setObjectName(names::kEqualAnglesTSketch);
    Image10 = new SectionSketch(SketchKind::EqualAnglesCross, this);
    Image10->setObjectName(names::kEqualAnglesCrossSketch);

    TabSheet1 = makeTab(QStringLiteral("Равнополочные уголки по ГОСТ 8509 - 93"), {Image1},
                        bands_[0], {Image9, Image10}, {StringGrid1, StringGrid7});
    TabSheet2 = makeTab(QStringLiteral("Неравнополочные уголки по ГОСТ 8510 - 86"), {Image2},
                        bands_[1], {Image7, Image8}, {StringGrid2});
    TabSheet3 =
        makeTab(QStringLiteral("Тавры по ГОСТ 26020 - 83"), {Image3}, bands_[2], {}, {StringGrid3});
    TabSheet4 = makeTab(QStringLiteral("Электросварные прямошовные трубы по ГОСТ 10704 - 91*"),
                        {Image4}, bands_[3], {}, {StringGrid4, StringGrid8, StringGrid9});
    TabSheet5 =
        makeTab(QStringLiteral("Профили гнутые замкнутые сварные квадратные по ГОСТ 30245-2003"),
                {Image5}, bands_[4], {}, {StringGrid5});
    // The rectangular tab shows Image6 (type 7) or Image11 (type 8) on one spot.
    TabSheet6 =
        makeTab(QStringLiteral("Профили гнутые замкнутые сварные прамоугольные по ГОСТ 30245-2003"),
                {Image6, Image11}, bands_[5], {}, {StringGrid6});
    Image11->hide();
    Image10->hide();
    Image8->hide();
    bands_[0].x->hide();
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
    StringGrid3->setColCount(11);
    StringGrid3->setRowCount(1);
    const QStringList teeHeaders = gridHeaders(GridList::TeesAll);
    for (int c = 0; c < teeHeaders.size(); ++c)
        StringGrid3->setCell(c, 0, teeHeaders[c]);

    setEqualAngleWidths();
    StringGrid7->setColumnWidths({43, 46, 56, 58, 52, 53, 54, 50, 78, 100});
    StringGrid2->setColumnWidths({42, 39, 45, 52, 52, 87, 51, 47, 49, 46, 46, 100});
    StringGrid3->setColumnWidths({88, 52, 51, 49, 48, 48, 64, 54, 51, 50, 86});
    StringGrid4->setColumnWidths({87, 80, 87, 93, 90, 91, 93});
    StringGrid8->setColumnWidths({88, 78, 87, 93, 91, 90, 91});
    StringGrid9->setColumnWidths({88, 78, 88, 91, 91, 90, 92});
    StringGrid5->setColumnWidths({81, 77, 83, 96, 74, 76});
    StringGrid6->setColumnWidths({101, 86, 92, 79, 77, 80, 105});

    connectGrid(StringGrid1, &CatalogueWindow::BitBtn7Click);
    connectGrid(StringGrid7, &CatalogueWindow::BitBtn7Click);
    connectGrid(StringGrid2, &CatalogueWindow::BitBtn2Click);
    connectGrid(StringGrid3, &CatalogueWindow::BitBtn3Click);
    connectGrid(StringGrid4, &CatalogueWindow::BitBtn4Click);
    connectGrid(StringGrid8, &CatalogueWindow::BitBtn4Click);
    connectGrid(StringGrid9, &CatalogueWindow::BitBtn4Click);
    connectGrid(StringGrid5, &CatalogueWindow::BitBtn5Click);
    connectGrid(StringGrid6, &CatalogueWindow::BitBtn6Click);

    BitOk = new QPushButton(QStringLiteral("Принять"), this);
    BitOk->setObjectName(names::kTakeButton);
    BitCancel = new QPushButton(QStringLiteral("Отмена"), this);
    BitCancel->setObjectName(names::kCancelButton);
    for (QPushButton* b : {BitOk, BitCancel}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumSize(105, 25);
        b->setAutoDefault(false);
    }
    BitFit = new QPushButton(QStringLiteral("Подобрать"), this);
    BitFit->setObjectName(names::kFitButton);
    BitFit->setToolTip(
        QStringLiteral("Перейти к самому легкому сечению, которое проходит все проверки"));
    BitFit->setCursor(Qt::PointingHandCursor);
    BitFit->setMinimumSize(105, 25);
    BitFit->setAutoDefault(false);
    connect(BitFit, &QPushButton::clicked, this, &CatalogueWindow::BitFitClick);
    connect(BitOk, &QPushButton::clicked, this, &CatalogueWindow::BitOkClick);
    connect(BitCancel, &QPushButton::clicked, this, &CatalogueWindow::BitCancelClick);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(names::kStatusBar);
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel0->setObjectName(names::kStressVerdict);
    StatusPanel1 = new QLabel(StatusBar1);
    StatusPanel1->setObjectName(names::kSlendernessVerdict);
    StatusPanel2 = new QLabel(StatusBar1);
    StatusPanel2->setObjectName(names::kLocalVerdict);
    StatusPanel0->setMinimumWidth(250);
    StatusPanel1->setMinimumWidth(200);
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1);
    StatusBar1->addWidget(StatusPanel2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitFit);
    buttons->addStretch();
    buttons->addWidget(BitOk);
    buttons->addSpacing(10);
    buttons->addWidget(BitCancel);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(4);
    root->addWidget(PageControl1, 1);
    auto* buttonRow = new QWidget(this);
    buttonRow->setLayout(buttons);
    buttons->setContentsMargins(8, 0, 8, 0);
    root->addWidget(buttonRow);
    root->addWidget(StatusBar1);
    resize(900, 470); // the three verdict panels side by side
}

void CatalogueWindow::setEqualAngleWidths() {
    StringGrid1->setColumnWidths({50, 58, 55, 58, 53, 52, 54, 49, 82, 100});
}

void CatalogueWindow::connectGrid(StringGrid* grid, bool (CatalogueWindow::*evaluation)()) {
    connect(grid, &StringGrid::rowClicked, this, [this, evaluation] {
        if ((this->*evaluation)())
            FindRezult();
    });
    connect(grid, &StringGrid::rowDoubleClicked, this,
            [this, evaluation] { (this->*evaluation)(); });
}

void CatalogueWindow::showOnlyTab(int pageIndex) {
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, i == pageIndex);
    PageControl1->setCurrentIndex(pageIndex);
    syncWithDesignState();
}

GridList CatalogueWindow::shownList(int pageIndex) const {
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

StringGrid* CatalogueWindow::grid(GridList list) const {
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
    return StringGrid6;
}

StringGrid* CatalogueWindow::equalAngleGrid() const {
    return grid(shownList(0));
}

StringGrid* CatalogueWindow::pipeGrid() const {
    return grid(shownList(3));
}

void CatalogueWindow::syncWithDesignState() {
    for (StringGrid* g : {StringGrid1, StringGrid7})
        g->setVisible(g == equalAngleGrid());
    for (StringGrid* g : {StringGrid4, StringGrid8, StringGrid9})
        g->setVisible(g == pipeGrid());
    switch (shownList(3)) {
    case GridList::PipesSeamless:
        PageControl1->setTabText(3,
                                 QStringLiteral("Бесшовные горячекатанные трубы ГОСТ 8732 - 78"));
        break;
    case GridList::PipesFull:
        PageControl1->setTabText(
            3, QStringLiteral("Электросварные прямошовные трубы ГОСТ 10704 - 91*"));
        break;
    default:
        PageControl1->setTabText(
            3, QStringLiteral("Электросварные прямошовные трубы (сокращенный) ГОСТ 10704 - 91*"));
    }
    writeRadiusColumns();
}

void CatalogueWindow::writeRadiusColumns() {
    const DesignState& ds = designState();
    // Copies one column of the rows as shown for the design state (the same
    // texts the grey marks and "Подобрать" evaluate).
    auto copyColumn = [](StringGrid* g, GridList list, int column) {
        const std::vector<QStringList>& rows = shownGridRows(list);
        for (std::size_t r = 0; r < rows.size(); ++r)
            g->setCell(column, int(r) + 1, column < rows[r].size() ? rows[r][column] : QString());
    };
    constexpr int kIy0OrCross = 7, kEqualPair = 9, kUnequalPair = 11;

    const bool cross = ds.SechType == SechEqualAnglesCross;
    StringGrid1->setColCount(cross ? 9 : 10);
    copyColumn(StringGrid1, GridList::EqualShort, kIy0OrCross);
    const bool equalPair = ds.SechType == SechEqualAnglesT;
    StringGrid1->setCell(kEqualPair, 0, equalPair ? iy2Header(ds.Tfas) : QString());
    if (!cross)
        copyColumn(StringGrid1, GridList::EqualShort, kEqualPair);
    setEqualAngleWidths();

    // The full list is always read as a pair.
    StringGrid7->setCell(kEqualPair, 0, iy2Header(ds.Tfas));
    copyColumn(StringGrid7, GridList::EqualFull, kEqualPair);

    const bool unequalPair =
        ds.SechType == SechUnequalAnglesShortLegs || ds.SechType == SechUnequalAnglesLongLegs;
    StringGrid2->setCell(kUnequalPair, 0,
                         !unequalPair                                ? QString()
                         : ds.SechType == SechUnequalAnglesShortLegs ? ix2Header(ds.Tfas)
                                                                     : iy2Header(ds.Tfas));
    copyColumn(StringGrid2, GridList::Unequal, kUnequalPair);
}

bool CatalogueWindow::evaluate(int pageIndex) {
    const GridList list = shownList(pageIndex);
    StringGrid* g = grid(list);
    const int row = g->row();
    if (row < 1) {
        Modal::error(this, QStringLiteral("В таблице сортамента нет строк: выберите тип сечения."));
        return false;
    }
    const EvaluationResult result = evaluateRow(
        CatalogueFamily(pageIndex), [g, row](int c) { return g->cell(c, row); },
        list == GridList::EqualFull);
    if (!result.ok)
        Modal::error(this, result.error);
    return result.ok;
}

bool CatalogueWindow::BitBtn7Click() {
    return evaluate(0);
}

bool CatalogueWindow::BitBtn2Click() {
    return evaluate(1);
}

bool CatalogueWindow::BitBtn3Click() {
    return evaluate(2);
}

bool CatalogueWindow::BitBtn4Click() {
    return evaluate(3);
}

bool CatalogueWindow::BitBtn5Click() {
    return evaluate(4);
}

bool CatalogueWindow::BitBtn6Click() {
    return evaluate(5);
}

void CatalogueWindow::FindRezult() {
    if (!isAutoMode())
        return;
    refineRy();
    const bool tension = isTension();
    const Verdicts v = checkCurrentSection(tension);
    StatusPanel0->setText(v.stress);
    StatusPanel1->setText(v.slenderness);
    // The row just evaluated, with the Ry and λmax of its check.
    const GridList list = shownList(PageControl1->currentIndex());
    const calc::LocalChecks local =
        localChecks(list, grid(list)->row() - 1, localCheckMember(designState(), tension));
    // The governing element; every element with its clause in the tooltip.
    // A tension member: its net section is the engineer's to check.
    QString text, tip;
    if (local.stability) {
        text = localVerdictText(*local.stability);
        QStringList lines;
        for (const calc::LocalElementCheck& c : local.stability->elements())
            lines << localElementName(c.element) + QStringLiteral(": ") + localComparisonText(c) +
                         QStringLiteral(" (") + clauseText(*c.clause) + QStringLiteral(")");
        tip = lines.join(QLatin1Char('\n'));
    } else if (tension) {
        text = QStringLiteral("Сечение нетто проверяется отдельно");
        tip = netSectionNote(designState().NormIndex);
    }
    StatusPanel2->setText(text);
    StatusPanel2->setToolTip(tip);
    StatusPanel2->setStyleSheet(local.passes() ? QString() : QStringLiteral("color: #b00000"));
}

bool CatalogueWindow::evaluateActiveTab() {
    return evaluate(PageControl1->currentIndex());
}

void CatalogueWindow::BitOkClick() {
    // A row that cannot be evaluated keeps the window open (the error box has
    // said why).
    if (!evaluateActiveTab())
        return;
    designState().SortOk = true;
    const GridList list = shownList(PageControl1->currentIndex());
    taking_ = TakenRow{list, grid(list)->row() - 1};
    accept();
}

void CatalogueWindow::BitCancelClick() {
    reject(); // done() clears SortOk
}

void CatalogueWindow::loadTees(GridList list) {
    switch (list) {
    case GridList::TeesBeam:
        PageControl1->setTabText(2, QStringLiteral("Тавры балочные по ГОСТ 26020 - 83"));
        break;
    case GridList::TeesColumn:
        PageControl1->setTabText(2, QStringLiteral("Тавры колонные по ГОСТ 26020 - 83"));
        break;
    case GridList::TeesWide:
        PageControl1->setTabText(2, QStringLiteral("Тавры широкополочные по ГОСТ 26020 - 83"));
        break;
    default:
        PageControl1->setTabText(2, QStringLiteral("Тавры по ГОСТ 26020 - 83"));
    }
    teeList_ = list;
    fillRows(StringGrid3, list);
}

void CatalogueWindow::showArrangement(int sechType) {
    switch (sechType) {
    case SechEqualAnglesT:
        Image10->hide();
        Image9->show();
        break;
    case SechEqualAnglesCross:
        Image9->hide();
        Image10->show();
        break;
    case SechUnequalAnglesShortLegs:
    case SechUnequalAnglesLongLegs:
        Image7->setVisible(sechType == SechUnequalAnglesShortLegs);
        Image8->setVisible(sechType == SechUnequalAnglesLongLegs);
        break;
    case SechRectHollowA:
    case SechRectHollowB:
        Image6->setVisible(sechType == SechRectHollowA);
        Image11->setVisible(sechType == SechRectHollowB);
        break;
    default:
        break;
    }
}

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
    return PageControl1->tabText(pageIndex);
}

void CatalogueWindow::BitFitClick() {
    const GridList list = shownList(PageControl1->currentIndex());
    StringGrid* shown = grid(list);
    const int row = lightestAdequateRow(list, isTension());
    if (row < 0) {
        Modal::inform(this, lightestRowMissingText(whyNoRowPasses(list, isTension())));
        return;
    }
    shown->setRow(row + 1);
    emit shown->rowClicked();
}

void CatalogueWindow::markInadequateRows() {
    const GridList list = shownList(PageControl1->currentIndex());
    StringGrid* shown = grid(list);
    if (!isAutoMode()) {
        BitFit->hide();
        shown->setGreyRows({});
        return;
    }
    BitFit->show();
    const std::vector<bool> adequate = adequateRows(list, isTension());
    QVector<bool> grey(int(adequate.size()));
    for (std::size_t i = 0; i < adequate.size(); ++i)
        grey[int(i)] = !adequate[i];
    shown->setGreyRows(grey);
}

void CatalogueWindow::showEvent(QShowEvent* event) {
    syncWithDesignState();
    markInadequateRows();
    QDialog::showEvent(event);
}

void CatalogueWindow::done(int result) {
    // FormClose: every closing empties both verdict panels.
    StatusPanel0->clear();
    StatusPanel1->clear();
    StatusPanel2->clear();
    StatusPanel2->setToolTip(QString());
    taken_ = result == QDialog::Accepted ? taking_ : std::nullopt;
    taking_.reset();
    // Any closing but "Принять" (Отмена, Esc, the title bar) takes no row.
    if (result != QDialog::Accepted)
        designState().SortOk = false;
    QDialog::done(result);
}
