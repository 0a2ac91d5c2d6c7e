#include "project/MemberTable.h"

#include "project/MemberProxyModel.h"
#include "project/ProjectColumns.h"
#include "project/ProjectDelegates.h"
#include "project/ProjectModel.h"

#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionHeader>

namespace project {

namespace {

// The cell editors of the table: the delegate makes an editor for the
// project's row, so the row of the sorted table is mapped back to it first.
class SortedCellDelegate : public MemberCellDelegate {
public:
    SortedCellDelegate(const ProjectModel& model, const QSortFilterProxyModel& proxy,
                       QObject* parent)
        : MemberCellDelegate(model, parent), proxy_(proxy) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        return MemberCellDelegate::createEditor(parent, option, proxy_.mapToSource(index));
    }

private:
    const QSortFilterProxyModel& proxy_;
};

// A column title's header: room for the sort arrow in the sorted column only.
// (Qt's header keeps that room in every column once sorting is on: 28 columns,
// more than a screen's width of arrows never drawn.)
class SortHeader : public QHeaderView {
public:
    explicit SortHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    QSize sectionSizeFromContents(int logical) const override {
        if (logical == sortIndicatorSection() || !model())
            return QHeaderView::sectionSizeFromContents(logical);
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = logical;
        QFont bold = font(); // as Qt measures a title
        bold.setBold(true);
        option.fontMetrics = QFontMetrics(bold);
        option.text = model()->headerData(logical, orientation()).toString();
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    }
};

// Each header shows the other's sort: a click on either sorts the table.
void mirrorSort(QHeaderView* from, QHeaderView* to) {
    QObject::connect(
        from, &QHeaderView::sortIndicatorChanged, to, [to](int section, Qt::SortOrder order) {
            if (to->sortIndicatorSection() != section || to->sortIndicatorOrder() != order)
                to->setSortIndicator(section, order);
        });
}

void setUpSorting(QHeaderView* header) {
    header->setHighlightSections(false);
    header->setSortIndicatorClearable(true); // the third click: the project's order
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
}

} // namespace

class MemberTable::Frozen : public QTableView {
public:
    using QTableView::QTableView;
    bool editCell(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
        return QTableView::edit(index, trigger, event);
    }
    bool editing() const { return state() == EditingState; }
};

MemberTable::MemberTable(ProjectModel& model, MemberProxyModel& proxy, QWidget* parent)
    : QTableView(parent), frozen_(new Frozen(this)), columnMenu_(new QMenu(this)) {
    setObjectName(QStringLiteral("MemberTable"));
    columnMenu_->setObjectName(QStringLiteral("ColumnMenu"));
    const EditTriggers triggers = DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed;
    for (QTableView* view : {static_cast<QTableView*>(this), static_cast<QTableView*>(frozen_)}) {
        view->setHorizontalHeader(new SortHeader(view));
        view->setModel(&proxy);
        view->setItemDelegate(new SortedCellDelegate(model, proxy, view));
        view->setSelectionBehavior(SelectItems);
        view->setEditTriggers(triggers);
        view->setAlternatingRowColors(true);
        view->setWordWrap(false);
        view->setVerticalScrollMode(ScrollPerPixel);
        view->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        setUpSorting(view->horizontalHeader());
    }
    setHorizontalScrollMode(ScrollPerPixel); // the columns slide beneath the frozen one
    horizontalHeader()->setResizeContentsPrecision(200);
    setSortingEnabled(true); // after the indicator is cleared: the project's order first

    frozen_->setObjectName(QStringLiteral("FrozenNameColumn"));
    frozen_->setSelectionModel(selectionModel());
    frozen_->setFocusProxy(this);
    frozen_->verticalHeader()->hide();
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const auto showNameOnly = [this] {
        for (int c = 0; c < ColumnCount; ++c)
            frozen_->setColumnHidden(c, c != ColName);
        frozen_->setColumnWidth(ColName, columnWidth(ColName));
    };
    showNameOnly();
    connect(&proxy, &QAbstractItemModel::modelReset, this, showNameOnly);
    // Over the table's cells and its header (made after it).
    frozen_->raise();
    viewport()->stackUnder(frozen_);

    // The frozen column keeps the name column's width, the rows' heights and
    // the vertical scrolling of the table.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                if (column != ColName)
                    return;
                frozen_->setColumnWidth(ColName, size);
                placeFrozen();
            });
    connect(frozen_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                if (column == ColName && columnWidth(ColName) != size)
                    setColumnWidth(ColName, size);
            });
    connect(verticalHeader(), &QHeaderView::sectionResized, frozen_,
            [this](int row, int, int size) { frozen_->setRowHeight(row, size); });
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::geometriesChanged, this, &MemberTable::placeFrozen);
    // The sorted column's title keeps its room beside the arrow.
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int column) {
        if (column >= 0 && columnWidth(column) < horizontalHeader()->sectionSizeHint(column))
            setColumnWidth(column, horizontalHeader()->sectionSizeHint(column));
    });
    mirrorSort(horizontalHeader(), frozen_->horizontalHeader());
    mirrorSort(frozen_->horizontalHeader(), horizontalHeader());

    // The menus: the columns over either header, the commands over a cell.
    for (QHeaderView* header : {horizontalHeader(), frozen_->horizontalHeader()})
        connect(header, &QWidget::customContextMenuRequested, this, [this, header](QPoint at) {
            refreshColumnMenu();
            columnMenu_->popup(header->mapToGlobal(at));
        });
    for (QTableView* view : {static_cast<QTableView*>(this), static_cast<QTableView*>(frozen_)})
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](QPoint at) {
            emit cellMenuRequested(view->viewport()->mapToGlobal(at));
        });

    QAction* name = columnMenu_->addAction(columnTitle(ColName));
    name->setCheckable(true);
    name->setChecked(true);
    name->setEnabled(false); // always shown
    columnMenu_->addSeparator();
    for (int c = ColName + 1; c < ColumnCount; ++c) {
        if (c == ColTaken)
            columnMenu_->addSeparator();
        QAction* a = columnMenu_->addAction(columnTitle(c));
        a->setCheckable(true);
        a->setChecked(true);
        a->setData(c);
        a->setToolTip(columnToolTip(c));
        connect(a, &QAction::toggled, this, [this, c](bool shown) {
            setColumnHidden(c, !shown);
            emit hiddenColumnsChanged(hiddenColumns());
        });
    }
    columnMenu_->setToolTipsVisible(true);
}

QTableView* MemberTable::frozenColumn() const {
    return frozen_;
}

QList<int> MemberTable::hiddenColumns() const {
    QList<int> columns;
    for (int c = ColName + 1; c < ColumnCount; ++c)
        if (isColumnHidden(c))
            columns << c;
    return columns;
}

void MemberTable::setHiddenColumns(const QList<int>& columns) {
    for (int c = ColName + 1; c < ColumnCount; ++c)
        setColumnHidden(c, columns.contains(c));
    refreshColumnMenu();
}

QList<int> MemberTable::shownColumns() const {
    QList<int> columns;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int c = header->logicalIndex(visual);
        if (!header->isSectionHidden(c))
            columns << c;
    }
    return columns;
}

bool MemberTable::editing() const {
    return state() == EditingState || frozen_->editing();
}

void MemberTable::refreshColumnMenu() {
    for (QAction* a : columnMenu_->actions()) {
        if (!a->data().isValid())
            continue;
        const QSignalBlocker block(a);
        a->setChecked(!isColumnHidden(a->data().toInt()));
    }
}

bool MemberTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A name is edited in the frozen column that covers it here.
    if (index.isValid() && index.column() == ColName)
        return frozen_->editCell(index, trigger, event);
    return QTableView::edit(index, trigger, event);
}

void MemberTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int across = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    if (index.column() == ColName) { // always in sight: only up or down
        horizontalScrollBar()->setValue(across);
        return;
    }
    // A cell that would stay beneath the frozen column comes out to its right.
    const int beneath = frozen_->width() - visualRect(index).left();
    if (beneath > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - beneath);
}

void MemberTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeFrozen();
}

void MemberTable::updateGeometries() {
    QTableView::updateGeometries();
    placeFrozen();
}

void MemberTable::placeFrozen() {
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(),
                         columnWidth(ColName), viewport()->height() + horizontalHeader()->height());
}

} // namespace project
