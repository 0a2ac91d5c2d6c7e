#pragma once
// The member table of the project window (object name MemberTable): the
// members as MemberProxyModel sorts and filters them, the name column frozen
// at the left while the others scroll sideways beneath it, sorting by a click
// on a column's title (a third click returns to the project's order), and the
// columns the engineer hides.
//
// The frozen column is a second table over the first, on the same model and
// selection: it shows the name column only, keeps its width, its rows' heights
// and its header's height equal to the table's, and scrolls up and down with
// it. The table gives the focus and the editing of a name cell to it, so a
// name is never edited hidden beneath it.

#include <QList>
#include <QTableView>

class QMenu;

namespace project {

class MemberProxyModel;
class ProjectModel;

class MemberTable : public QTableView {
    Q_OBJECT
public:
    MemberTable(project::ProjectModel& model, project::MemberProxyModel& proxy,
                QWidget* parent = nullptr);
    using QTableView::edit; // edit(index), beside the protected one below

    // The frozen name column (object name FrozenNameColumn).
    QTableView* frozenColumn() const;

    // The columns hidden by the engineer (never the name column).
    QList<int> hiddenColumns() const;
    void setHiddenColumns(const QList<int>& columns);
    // The header's menu: a check for every column but the name.
    QMenu* columnMenu() const { return columnMenu_; }

    // The columns shown, in their order on the screen.
    QList<int> shownColumns() const;
    // True while a cell's editor is open.
    bool editing() const;

signals:
    void hiddenColumnsChanged(const QList<int>& columns);
    // The context menu asked for over a cell, at `globalPos`.
    void cellMenuRequested(const QPoint& globalPos);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    class Frozen;
    void placeFrozen();
    void refreshColumnMenu();

    Frozen* frozen_;
    QMenu* columnMenu_;
};

} // namespace project
