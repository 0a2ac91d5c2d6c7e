#pragma once
// The steel takeoff ("Ведомость расхода стали") as a table: one line per
// group (family, designation, grade), then the subtotals by family and by
// grade and the project total in kilograms and tonnes.

#include "batch/SteelTakeoff.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace project {

class TakeoffModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Family, Designation, Steel, Members, Length, Mass, ColumnCount };
    enum class LineKind { Group, Heading, Subtotal, Total };

    explicit TakeoffModel(QObject* parent = nullptr);

    void setTakeoff(const batch::Takeoff& takeoff);
    const batch::Takeoff& takeoff() const { return takeoff_; }
    LineKind lineKind(int row) const { return lines_[std::size_t(row)].kind; }
    // The texts of a line, as the table and the print show them.
    const QStringList& lineTexts(int row) const { return lines_[std::size_t(row)].texts; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Line {
        LineKind kind;
        QStringList texts;
    };
    batch::Takeoff takeoff_;
    std::vector<Line> lines_;
};

// "Ry = …" for the members of a typed-in Ry, the grade otherwise.
QString takeoffSteelName(const QString& grade);

} // namespace project
