#include "project/ProjectDelegates.h"

#include "batch/BatchProject.h"
#include "project/DesignSeam.h"
#include "project/ProjectModel.h"

#include <algorithm>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QToolTip>

namespace project {

namespace {

QStringList openChoices(const batch::Member& member, int column, int normIndex) {
    QStringList list;
    switch (column) {
    case ColSteel:
        list << batch::gradesOfCode(normIndex); // the project's code
        // A typed Ry: the member's own, else the additional-data dialog's 200.
        list << QStringLiteral("Ry = %1").arg(member.steelName.isEmpty() ? int(member.ry) : 200);
        break;
    case ColDesignation:
        list << lightestName() << gridDesignations(member.grid());
        break;
    default:
        list = choices(member, column);
    }
    return list;
}

} // namespace

void drawUtilisationBar(QPainter& painter, const QRectF& rect, double utilisation) {
    const double width =
        rect.width() * std::clamp(utilisation / MemberCellDelegate::kFullBar, 0.0, 1.0);
    const QColor fill = utilisation <= 1.0 ? QColor(0x4c, 0xaf, 0x50) : QColor(0xd3, 0x2f, 0x2f);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill.lighter(135));
    painter.drawRect(QRectF(rect.left(), rect.top(), width, rect.height()));
    const double one = rect.left() + rect.width() / MemberCellDelegate::kFullBar;
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 0));
    painter.drawLine(QPointF(one, rect.top()), QPointF(one, rect.bottom()));
    painter.restore();
}

MemberCellDelegate::MemberCellDelegate(const ProjectModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

QWidget* MemberCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    const batch::Member& member = model_.member(index.row());
    const int column = index.column();
    switch (editorKind(member, column)) {
    // An editor takes whatever is typed, whole: a text too long, a number out
    // of range or with too many decimals is refused by the model with its
    // message, never cut short here.
    case EditorKind::Text: {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("TextEditor"));
        edit->setFrame(false);
        return edit;
    }
    case EditorKind::Number: {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("NumberEditor"));
        edit->setAlignment(Qt::AlignRight);
        edit->setFrame(false);
        return edit;
    }
    case EditorKind::Choice:
    case EditorKind::Open: {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("ChoiceEditor"));
        const bool open = editorKind(member, column) == EditorKind::Open;
        combo->setEditable(open);
        combo->addItems(open ? openChoices(member, column, model_.passport().designCode)
                             : choices(member, column));
        combo->setMaxVisibleItems(20);
        // The list as wide as its widest choice, however narrow the column:
        // the choice's text with what the list's items draw around it.
        QAbstractItemView* list = combo->view();
        int widest = 0, row = 0;
        for (int i = 0; i < combo->count(); ++i) {
            const int w = list->fontMetrics().horizontalAdvance(combo->itemText(i));
            if (w > widest) {
                widest = w;
                row = i;
            }
        }
        QStyleOptionViewItem item;
        item.initFrom(list);
        item.rect = QRect(0, 0, widest, list->fontMetrics().height());
        const int itemWidth =
            list->itemDelegate()->sizeHint(item, list->model()->index(row, 0)).width();
        list->setMinimumWidth(std::max(widest, itemWidth) + 2 * list->frameWidth() +
                              combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        if (open)
            combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    case EditorKind::None:
        break;
    }
    return nullptr;
}

void MemberCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int i = combo->findText(text);
        if (i >= 0)
            combo->setCurrentIndex(i);
        else if (combo->isEditable())
            combo->setEditText(text);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(text);
}

void MemberCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        text = combo->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        text = edit->text();
    else
        return;
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text, Qt::EditRole);
}

void MemberCellDelegate::widenToFit(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // Only a name is ever shortened ("…"); a number or a code shown in part
    // could be read as another. A cell wider than its column widens the
    // column once the painting is over.
    const int missing = sizeHint(option, index).width() - option.rect.width();
    if (missing <= 0)
        return;
    auto* view = qobject_cast<QTableView*>(const_cast<QWidget*>(option.widget));
    if (!view)
        return;
    // The cell is the column less its grid line: the column grows by what
    // the cell lacks.
    const int column = index.column();
    const int wanted = view->columnWidth(column) + missing;
    QMetaObject::invokeMethod(
        view,
        [view = QPointer<QTableView>(view), column, wanted] {
            if (view && view->columnWidth(column) < wanted)
                view->setColumnWidth(column, wanted);
        },
        Qt::QueuedConnection);
}

bool MemberCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    // A name too long for its column: the whole name in the tooltip.
    if (event && event->type() == QEvent::ToolTip && index.column() == ColName) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (sizeHint(opt, index).width() > opt.rect.width()) {
            QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view,
                               opt.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void MemberCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The utilisation and the local-stability ratio: a bar beside the number.
    const int column = index.column();
    const QVariant u = column == ColUtilisation ? index.data(ProjectModel::UtilisationRole)
                       : column == ColLocal     ? index.data(ProjectModel::LocalRatioRole)
                                                : QVariant();
    if (!u.isValid()) {
        if (column != ColName)
            widenToFit(option, index);
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    // The number at the right, the bar in the rest of the cell.
    const QRectF cell = QRectF(opt.rect).adjusted(3, 3, -3, -3);
    // (a ratio above 9.999 takes room from the bar rather than covering it)
    const double textWidth = std::max(opt.fontMetrics.horizontalAdvance(QStringLiteral("0.000")),
                                      opt.fontMetrics.horizontalAdvance(text)) +
                             6;
    const QRectF bar(cell.left(), cell.top(), std::max(0.0, cell.width() - textWidth),
                     cell.height());
    drawUtilisationBar(*painter, bar, u.toDouble());
    painter->save();
    painter->setPen(opt.palette.color(
        (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(cell, Qt::AlignRight | Qt::AlignVCenter, text);
    painter->restore();
}

} // namespace project
