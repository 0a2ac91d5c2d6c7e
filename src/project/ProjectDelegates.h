#pragma once
// The cells of the project table: the editors of the member input and
// additional-data dialogs (combo boxes for the codes, the steels and the
// catalogue rows, typed numbers and names taken whole: the model refuses what
// lies beyond a dialog's range or decimals), and the utilisation σ/(Ry·γc)
// drawn as a bar, green up to 1 and red above. Every cell shows its whole text
// (its column widens to it) but the name, which is shortened with "…" and
// shown whole in its tooltip.

#include <QStyledItemDelegate>

namespace project {

class ProjectModel;

class MemberCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    MemberCellDelegate(const project::ProjectModel& model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The utilisation a bar as wide as its cell stands for.
    static constexpr double kFullBar = 1.25;

private:
    void widenToFit(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    const project::ProjectModel& model_;
};

// The bar of a utilisation in `rect`: green up to 1, red above, a mark at 1.
void drawUtilisationBar(QPainter& painter, const QRectF& rect, double utilisation);

} // namespace project
