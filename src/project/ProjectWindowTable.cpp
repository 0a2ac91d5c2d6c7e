// The project window's member table: the filter above it, the columns kept
// between sessions, the commands on its cells (the clipboard, Delete, the
// context menu) and the road from the table's rows to the project's.

#include "common/Modal.h"
#include "project/ColumnSettings.h"
#include "project/MemberPaste.h"
#include "project/MemberProxyModel.h"
#include "project/MemberTable.h"
#include "project/ProjectModel.h"
#include "project/ProjectWindow.h"
#include "project/TableClipboard.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QMenu>
#include <QSet>
#include <QStatusBar>
#include <QVBoxLayout>
#include <set>

namespace project {

// Lays the failing-only checkbox on a bar above table_, which must exist by now, and gives the
// table all spare height (stretch 1). The hidden columns are read once from the stored column
// settings, and every later change the table reports is written back, so the choice outlives the
// session.
QWidget* ProjectWindow::buildTableBox() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    failingOnly_ = new QCheckBox(QStringLiteral("только не проходящие"), box);
    failingOnly_->setObjectName(QStringLiteral("FailingOnly"));
    failingOnly_->setToolTip(QStringLiteral("Показать только стержни, сечения которых не "
                                            "проходят, и еще не рассчитанные"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(failingOnly_);
    bar->addStretch(1);
    layout->addLayout(bar);
    layout->addWidget(table_, 1);

    table_->setHiddenColumns(project::hiddenColumns());
    connect(table_, &MemberTable::hiddenColumnsChanged, this,
            [](const QList<int>& columns) { project::setHiddenColumns(columns); });
    return box;
}

// Needs removeAction_ and resultsAction_ built first: the Delete action borrows the tip of
// "Удалить", and the context menu holds both. Every action made by the lambda is added to table_,
// so its shortcut context is counted from the table.
void ProjectWindow::buildTableActions() {
    const auto action = [this](const char* name, const QString& text, const QKeySequence& key,
                               Qt::ShortcutContext context, const QString& tip) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(context);
        a->setToolTip(tip);
        a->setStatusTip(tip);
        table_->addAction(a);
        return a;
    };
    // In the table only: elsewhere the keys copy and paste text as ever.
    copyAction_ =
        action("CellsCopy", QStringLiteral("Копировать"), QKeySequence::Copy,
               Qt::WidgetWithChildrenShortcut,
               QStringLiteral("Выделенные ячейки с заголовками столбцов — в буфер обмена для "
                              "электронной таблицы"));
    pasteAction_ =
        action("CellsPaste", QStringLiteral("Вставить"), QKeySequence::Paste,
               Qt::WidgetWithChildrenShortcut,
               QStringLiteral("Строки электронной таблицы из буфера обмена — в исходные данные "
                              "с текущей ячейки"));
    // Delete in the table itself, not in a cell's editor.
    deleteKeyAction_ =
        action("CellsDelete", QStringLiteral("Удалить"), QKeySequence(Qt::Key_Delete),
               Qt::WidgetShortcut, removeAction_->toolTip());
    connect(copyAction_, &QAction::triggered, this, &ProjectWindow::copyCells);
    connect(pasteAction_, &QAction::triggered, this, &ProjectWindow::pasteCells);
    connect(deleteKeyAction_, &QAction::triggered, this, &ProjectWindow::removeMembers);
    // The Delete key is enabled and disabled together with "Удалить", so it never removes members
    // while that command is off.
    connect(removeAction_, &QAction::enabledChanged, deleteKeyAction_, &QAction::setEnabled);

    failingOnlyAction_ = new QAction(QStringLiteral("Только не проходящие"), this);
    failingOnlyAction_->setObjectName(QStringLiteral("FailingOnlyAction"));
    failingOnlyAction_->setCheckable(true);
    // The checkbox and the menu action both call setFailingOnly, which checks both of them;
    // setChecked on one already in that state emits no toggled signal, so the round trip ends
    // there.
    connect(failingOnlyAction_, &QAction::toggled, this, &ProjectWindow::setFailingOnly);
    connect(failingOnly_, &QCheckBox::toggled, this, &ProjectWindow::setFailingOnly);

    // Popped up at the point of cellMenuRequested (see connectTable).
    tableMenu_ = new QMenu(this);
    tableMenu_->setObjectName(QStringLiteral("MemberTableMenu"));
    tableMenu_->addAction(copyAction_);
    tableMenu_->addAction(pasteAction_);
    tableMenu_->addAction(removeAction_);
    tableMenu_->addSeparator();
    tableMenu_->addAction(resultsAction_);
}

void ProjectWindow::connectTable() {
    // A double-click on an input column is left to the table for editing; only a result cell opens
    // the member, after its view row is mapped to the project's row.
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!isInputColumn(index.column()))
            openMember(modelRow(index.row()));
    });
    connect(table_->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int row) { openMember(modelRow(row)); });
    connect(table_, &MemberTable::cellMenuRequested, this,
            [this](const QPoint& at) { tableMenu_->popup(at); });
    // A click that sorts or unsorts the table changes whether "Выше" and "Ниже" may be offered.
    connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &ProjectWindow::refreshMoveActions);
}

// "Выше" and "Ниже" move members in the project's order, which a sorted table
// does not show: offered only while the table is in that order.
void ProjectWindow::refreshMoveActions() {
    // A negative sort indicator section means that no column sorts the table.
    const bool sorted = table_->horizontalHeader()->sortIndicatorSection() >= 0;
    for (QAction* a : {upAction_, downAction_})
        a->setEnabled(!model_->locked() && !sorted);
}

void ProjectWindow::setFailingOnly(bool failingOnly) {
    // Brings the checkbox and the menu action into step, whichever was toggled, before the proxy
    // filters.
    failingOnly_->setChecked(failingOnly);
    failingOnlyAction_->setChecked(failingOnly);
    proxy_->setFailingOnly(failingOnly);
}

int ProjectWindow::viewRow(int modelRow) const {
    // mapFromSource gives an invalid index for a row the proxy filters out: with "только не
    // проходящие" on, a passing member gives -1.
    const QModelIndex index = proxy_->mapFromSource(model_->index(modelRow, 0));
    return index.isValid() ? index.row() : -1;
}

int ProjectWindow::modelRow(int viewRow) const {
    // A view row past the proxy's rows gives an invalid proxy index, so -1.
    const QModelIndex index = proxy_->mapToSource(proxy_->index(viewRow, 0));
    return index.isValid() ? index.row() : -1;
}

void ProjectWindow::setCurrentMember(int modelRow, int column) {
    const QModelIndex index = proxy_->mapFromSource(model_->index(modelRow, column));
    // A member filtered out of the table leaves the current cell where it was.
    if (index.isValid())
        table_->setCurrentIndex(index);
}

QString ProjectWindow::copiedText() const {
    // selectedIndexes comes in no promised order; the std::set below sorts the view rows.
    QModelIndexList cells = table_->selectionModel()->selectedIndexes();
    if (cells.isEmpty() && table_->currentIndex().isValid())
        cells << table_->currentIndex();
    const QList<int> shown = table_->shownColumns();
    std::set<int> rows;
    QSet<int> used;
    QSet<std::pair<int, int>> selected;
    for (const QModelIndex& cell : cells) {
        // A selected cell of a hidden column is not copied.
        if (!shown.contains(cell.column()))
            continue;
        rows.insert(cell.row());
        used.insert(cell.column());
        selected.insert({cell.row(), cell.column()});
    }
    if (rows.empty())
        return {};
    // The rectangle of the selected cells: its rows as the table shows them
    // (sorted, filtered), its columns in their order on the screen; a cell of
    // it that is not selected stays empty.
    QList<int> columns;
    for (int c : shown)
        if (used.contains(c))
            columns << c;
    QList<QStringList> lines;
    QStringList titles;
    for (int c : columns)
        titles << columnTitle(c);
    lines << titles;
    // Example: cells (2, A) and (4, B) selected give a title line A, B, then row 2 with B empty
    // and row 4 with A empty.
    for (int r : rows) {
        QStringList line;
        for (int c : columns)
            line << (selected.contains({r, c}) ? proxy_->index(r, c).data().toString() : QString());
        lines << line;
    }
    return tabSeparated(lines);
}

void ProjectWindow::copyCells() {
    const QString text = copiedText();
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text);
    // The count is the text parsed back minus the title line, so a cell holding a line break does
    // not add a row.
    statusBar()->showMessage(QStringLiteral("В буфер обмена скопировано строк: %1")
                                 .arg(parseTabSeparated(text).size() - 1),
                             5000);
}

void ProjectWindow::pasteCells() {
    // The result is dropped: pasteText reports its own failures.
    pasteText(QGuiApplication::clipboard()->text());
}

bool ProjectWindow::pasteText(const QString& text) {
    // Nothing is pasted, and no box is shown, during a design run or while a cell's editor is
    // open.
    if (designing() || table_->editing())
        return false;
    const QModelIndex current = table_->currentIndex();
    const QList<int> shown = table_->shownColumns();
    // `from` is the current column's place among the shown columns, so layOutPaste gets only the
    // shown columns from it rightwards.
    const qsizetype from = current.isValid() ? shown.indexOf(current.column()) : -1;
    if (from < 0) {
        common::Modal::error(this, QStringLiteral("Выделите ячейку, с которой вставлять."));
        return false;
    }
    const PasteLayout layout = layOutPaste(parseTabSeparated(text), shown.mid(from));
    QList<int> rows; // the project's rows from the current one down the table
    // At most layout.rows view rows from the current one down, each mapped to its project row; the
    // list is shorter when the table ends first, and pasteMembers is handed it as it is.
    for (int r = current.row(); r < proxy_->rowCount() && rows.size() < layout.rows; ++r)
        rows << modelRow(r);
    const PasteResult pasted = pasteMembers(*model_, layout, rows);
    if (!pasted.refusal.isEmpty()) {
        common::Modal::error(this, pasted.refusal +
                                       QStringLiteral("\nВставка отменена: проект не изменен."));
        return false;
    }
    if (!pasted.changed) {
        statusBar()->showMessage(QStringLiteral("Вставлять нечего: в ячейках те же значения."),
                                 5000);
        return true;
    }

    // The pasted cells selected, wherever the sort put their rows.
    int first = ColumnCount, last = -1;
    for (const PasteCell& cell : layout.cells) {
        first = std::min(first, cell.column);
        last = std::max(last, cell.column);
    }
    QItemSelection selection;
    // In a sorted table the pasted rows may lie apart, so each gets its own range; rows the filter
    // hides are skipped.
    for (int row : pasted.rowsPasted) {
        const QModelIndex left = proxy_->mapFromSource(model_->index(row, first));
        if (left.isValid())
            selection.select(left, proxy_->mapFromSource(model_->index(row, last)));
    }
    // Set before the selection: setCurrentIndex selects by the view's own command, and the
    // ClearAndSelect after it replaces that.
    setCurrentMember(pasted.rowsPasted.front(), first);
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    QString message = QStringLiteral("Вставлено строк: %1").arg(pasted.rows);
    if (pasted.added > 0)
        message += QStringLiteral(", из них новых стержней: %1").arg(pasted.added);
    statusBar()->showMessage(message, 8000);
    return true;
}

} // namespace project
