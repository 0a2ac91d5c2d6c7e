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
    struct Line {
        LineKind kind;
        QStringList texts; // one per column
    };
    // The lines of a takeoff, numbers with `decimal` as their decimal sign.
    static std::vector<Line> lines(const batch::Takeoff& takeoff, QChar decimal = u'.');
    static QString columnTitle(int column);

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
    batch::Takeoff takeoff_;
    std::vector<Line> lines_;
};

// "Ry = …" for the members of a typed-in Ry, the grade otherwise.
QString takeoffSteelName(const QString& grade);

// The takeoff for a spreadsheet, as the project window's "Ведомость в CSV..."
// writes it: the table's lines as the window shows them (the groups, the
// subtotals by family and by grade, the total), the column titles in the first
// line; UTF-8 with a byte-order mark, ';' between the cells, a decimal comma in
// the lengths and masses, CR LF line ends — what a spreadsheet under Russian
// regional settings opens as columns of numbers. (kelvor-batch --takeoff
// writes the machine form of batch::takeoffCsv.)
QByteArray takeoffSpreadsheetCsv(const batch::Takeoff& takeoff);

} // namespace project
