#pragma once
// The member table as the engineer looks at it: sorted by any column and, when
// asked, only the members that do not pass. The rows stay the project's: the
// file, the report and the print keep the project's order, and every command
// maps the rows it is given back to the project's (mapToSource).
//
// A column sorts by what its cells show: numbers as numbers, before texts;
// texts in Russian order with their numbers read as numbers ("В2" before
// "В10", "63 x 5" before "100 x 7"); empty cells last in either order. Equal
// cells keep the project's order.

#include <QCollator>
#include <QSortFilterProxyModel>

namespace project {

class MemberProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit MemberProxyModel(QObject* parent = nullptr);

    // Only the members that do not pass, and those not yet designed (not
    // known to pass).
    void setFailingOnly(bool failingOnly);
    bool failingOnly() const { return failingOnly_; }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QCollator collator_;
    bool failingOnly_ = false;
};

} // namespace project
