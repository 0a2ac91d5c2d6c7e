/*
 * Holds all cells in one flat row-major vector in which row 0 is the header row. The model shows
 * data row r as view row r−1 and answers row 0 through headerData. StringGrid sets this model on a
 * read-only table view with single whole-row selection. It turns the view's 0-based current index
 * into the 1-based row(), and reports clicks and keyboard moves of the current row as
 * rowClicked(). Every size change resets the model, which loses the current index, so setColCount
 * and setRowCount save the row first and restore it after.
 */
#include "StringGrid.h"

#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>

namespace common {

void StringGridModel::setSize(int columns, int rowsWithHeader) {
    beginResetModel();
    QVector<QString> cells(columns * rowsWithHeader);
    // Only the top-left overlap survives: going from 3 columns × 5 rows to 4 × 2 copies rows 0–1,
    // columns 0–2. Old cells are indexed with the old columns_ and new ones with the new column
    // count.
    const int keepRows = std::min(rows_, rowsWithHeader);
    const int keepColumns = std::min(columns_, columns);
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepColumns; ++c)
            cells[r * columns + c] = cells_[r * columns_ + c];
    cells_ = std::move(cells);
    columns_ = columns;
    rows_ = rowsWithHeader;
    // The grey marks are dropped because they no longer match the rows.
    grey_.clear();
    endResetModel();
}

QString StringGridModel::cell(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return {};
    return cells_[row * columns_ + column];
}

void StringGridModel::setCell(int column, int row, const QString& text) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return;
    cells_[row * columns_ + column] = text;
    // The header row has no view index, so a change there is announced as a header change.
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, column, column);
    else
        emit dataChanged(index(row - 1, column), index(row - 1, column));
}

void StringGridModel::setGreyRows(const QVector<bool>& grey) {
    grey_ = grey;
    // With rows_ rows there are rows_ − 1 data rows, so rows_ − 2 is the last view row.
    if (rows_ > 1 && columns_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 2, columns_ - 1), {Qt::ForegroundRole});
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    // Clamped so that an empty grid (rows_ == 0) reports 0 rather than −1.
    return parent.isValid() ? 0 : std::max(0, rows_ - 1);
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.column(), index.row() + 1);
    // grey_ is indexed by view row: grey[0] greys data row 1. Rows beyond the vector's end draw
    // normally.
    if (role == Qt::ForegroundRole && index.row() < grey_.size() && grey_[index.row()])
        return QBrush(Qt::gray);
    return {};
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return cell(section, 0);
    return {};
}

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), model_(new StringGridModel(this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QAbstractItemView::clicked, this, [this] { emit rowClicked(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { emit rowDoubleClicked(); });
}

void StringGrid::setColCount(int columns) {
    // setSize resets the model and clears the current index, so the row is read first.
    const int current = row();
    model_->setSize(columns, model_->rowsWithHeader());
    setRow(current);
}

void StringGrid::setRowCount(int rowsWithHeader) {
    const int current = row();
    model_->setSize(model_->columns(), rowsWithHeader);
    // A shrink moves the current row to the new last row. When no data row is left, setRow ignores
    // the call.
    setRow(std::min(current, rowsWithHeader - 1));
}

int StringGrid::row() const {
    const QModelIndex current = currentIndex();
    // With no current index this still reports row 1 when a data row exists, and 0 otherwise.
    return current.isValid() ? current.row() + 1 : (model_->rowsWithHeader() > 1 ? 1 : 0);
}

void StringGrid::setRow(int row) {
    // A row needs at least one column to have a model index to select.
    if (row < 1 || row >= model_->rowsWithHeader() || model_->columns() == 0)
        return;
    const QModelIndex target = model_->index(row - 1, 0);
    setCurrentIndex(target);
    selectionModel()->select(target,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(target);
}

void StringGrid::setColumnWidths(std::initializer_list<int> widths) {
    int c = 0;
    for (int w : widths)
        setColumnWidth(c++, w);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // Compared after the base class has handled the key, so keys that do not move the row emit
    // nothing.
    const int before = row();
    QTableView::keyPressEvent(event);
    // Moving the current row with the keyboard counts as a click, so the
    // verdicts follow the arrows.
    if (row() != before)
        emit rowClicked();
}

} // namespace common
