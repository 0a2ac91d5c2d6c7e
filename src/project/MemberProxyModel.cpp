/*
 * Orders member rows by the value ProjectModel gives under SortRole and, when failing-only is on,
 * hides rows known to pass. Doubles come before strings, strings are compared by a Russian
 * collator, and equal values fall back to the rows' project order.
 */
#include "project/MemberProxyModel.h"

#include "project/ProjectModel.h"

namespace project {

MemberProxyModel::MemberProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent), collator_(QLocale(QLocale::Russian, QLocale::Russia)) {
    // Numeric mode makes digit runs compare as numbers, and case-insensitivity makes "в2" and "В2"
    // equal, so their tie goes to project order.
    collator_.setNumericMode(true);
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    setSortRole(ProjectModel::SortRole);
    setDynamicSortFilter(true);
}

void MemberProxyModel::setFailingOnly(bool failingOnly) {
    if (failingOnly_ == failingOnly)
        return;
    failingOnly_ = failingOnly;
    invalidateFilter();
}

bool MemberProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    // A descending sort asks the other way round (right < left): empty cells
    // and the project's order among equal cells are turned to stay the same.
    const bool ascending = sortOrder() == Qt::AscendingOrder;
    // Keeps the lower project row first in either direction: for rows 2 and 5 this is true when
    // ascending and false when descending, and Qt reverses the descending answer.
    const bool inProjectOrder = ascending == (left.row() < right.row());
    // An invalid value, an empty cell, is answered so that it lands last in both directions; two
    // empty cells keep project order.
    if (!a.isValid() || !b.isValid()) {
        if (a.isValid() != b.isValid())
            return a.isValid() == ascending;
        return inProjectOrder;
    }
    const bool aNumber = a.typeId() == QMetaType::Double;
    const bool bNumber = b.typeId() == QMetaType::Double;
    if (aNumber != bNumber)
        return aNumber;
    if (aNumber) {
        const double x = a.toDouble(), y = b.toDouble();
        return x == y ? inProjectOrder : x < y;
    }
    const int order = collator_.compare(a.toString(), b.toString());
    return order == 0 ? inProjectOrder : order < 0;
}

bool MemberProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (!failingOnly_)
        return true;
    const QVariant passes =
        sourceModel()->index(sourceRow, 0, sourceParent).data(ProjectModel::PassesRole);
    // A row with no PassesRole value is kept, so members not yet designed stay listed.
    return !(passes.isValid() && passes.toBool());
}

} // namespace project
