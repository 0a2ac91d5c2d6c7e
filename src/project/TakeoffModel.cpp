/*
 * Turns a batch::Takeoff into display lines and serves them to a view as a table model. The lines
 * are each group's, then, when there are groups, a heading with the subtotals by profile family
 * and a heading with those by steel grade, and last the total. setTakeoff keeps the takeoff and
 * rebuilds the lines inside a model reset. takeoffSpreadsheetCsv writes the same lines, with a
 * decimal comma, as semicolon-separated UTF-8 text.
 */
#include "project/TakeoffModel.h"

#include "common/NumberFormat.h"

#include <QFont>

namespace project {

QString takeoffSteelName(const QString& grade) {
    // An empty grade is shown as "по Ry", in groups and steel subtotals alike.
    return grade.isEmpty() ? QStringLiteral("по Ry") : grade;
}

TakeoffModel::TakeoffModel(QObject* parent) : QAbstractTableModel(parent) {}

std::vector<TakeoffModel::Line> TakeoffModel::lines(const batch::Takeoff& takeoff, QChar decimal) {
    const auto number = [decimal](double value, int decimals) {
        // The point in num::fixed's text is replaced by `decimal`; masses are shown with one
        // decimal, lengths with three.
        return num::fixed(value, 0, decimals).replace(u'.', decimal);
    };
    const auto kg = [&](double mass) { return number(mass, 1); };
    std::vector<Line> lines;
    for (const batch::TakeoffGroup& g : takeoff.groups)
        lines.push_back({LineKind::Group,
                         {g.family, g.designation, takeoffSteelName(g.steel),
                          QString::number(g.members), number(g.lengthM, 3), kg(g.massKg)}});
    // With no groups only the total line is left.
    if (!takeoff.groups.empty()) {
        lines.push_back(
            {LineKind::Heading, {QStringLiteral("Итого по видам профилей"), {}, {}, {}, {}, {}}});
        for (const batch::TakeoffSubtotal& s : takeoff.byFamily)
            lines.push_back({LineKind::Subtotal,
                             {s.key, {}, {}, QString::number(s.members), {}, kg(s.massKg)}});
        lines.push_back(
            {LineKind::Heading, {QStringLiteral("Итого по маркам стали"), {}, {}, {}, {}, {}}});
        for (const batch::TakeoffSubtotal& s : takeoff.bySteel)
            lines.push_back(
                {LineKind::Subtotal,
                 {{}, {}, takeoffSteelName(s.key), QString::number(s.members), {}, kg(s.massKg)}});
    }
    // Tonnes are totalKg / 1000 with three decimals. Example: 12345.6 kg gives 12.3456 t, shown to
    // three decimals, and 12345.6 in the mass column.
    lines.push_back({LineKind::Total,
                     {QStringLiteral("Всего: %1 т").arg(number(takeoff.totalKg / 1000, 3)),
                      {},
                      {},
                      QString::number(takeoff.members),
                      {},
                      kg(takeoff.totalKg)}});
    return lines;
}

void TakeoffModel::setTakeoff(const batch::Takeoff& takeoff) {
    // Reset, since the number of lines and every text may change.
    beginResetModel();
    takeoff_ = takeoff;
    lines_ = lines(takeoff);
    endResetModel();
}

int TakeoffModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

int TakeoffModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TakeoffModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Line& line = lines_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // value() gives an empty text for a column the line has no text for.
        return line.texts.value(index.column());
    case Qt::TextAlignmentRole:
        // Columns numbered from Members on are right-aligned, the rest left.
        return int(Qt::AlignVCenter) |
               int(index.column() >= Members ? Qt::AlignRight : Qt::AlignLeft);
    case Qt::FontRole:
        // Group lines keep the view's font; headings and the total are bold, subtotals italic.
        if (line.kind == LineKind::Group)
            return {};
        {
            QFont font;
            font.setBold(line.kind != LineKind::Subtotal);
            font.setItalic(line.kind == LineKind::Subtotal);
            return font;
        }
    default:
        return {};
    }
}

QString TakeoffModel::columnTitle(int column) {
    switch (column) {
    case Family:
        return QStringLiteral("Профиль");
    case Designation:
        return QStringLiteral("Сечение");
    case Steel:
        return QStringLiteral("Сталь");
    case Members:
        return QStringLiteral("Стержней");
    case Length:
        return QStringLiteral("Длина, м");
    case Mass:
        return QStringLiteral("Масса, кг");
    default:
        return {};
    }
}

QVariant TakeoffModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const QString title = columnTitle(section);
    // An invalid value for a section that has no title.
    return title.isEmpty() ? QVariant() : QVariant(title);
}

namespace {

// A cell of the spreadsheet file: quoted when it holds the separator, a quote
// or a line break.
QByteArray sheetCell(const QString& text) {
    // The separator is ';', so a cell with a ';', a quote or a line break is quoted with its
    // quotes doubled.
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(';') || bytes.contains('"') || bytes.contains('\n') ||
        bytes.contains('\r')) {
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

QByteArray sheetLine(const QStringList& cells) {
    QByteArray line;
    for (qsizetype c = 0; c < cells.size(); ++c) {
        if (c > 0)
            line += ';';
        line += sheetCell(cells[c]);
    }
    return line + "\r\n";
}

} // namespace

QByteArray takeoffSpreadsheetCsv(const batch::Takeoff& takeoff) {
    QStringList titles;
    for (int c = 0; c < TakeoffModel::ColumnCount; ++c)
        titles << TakeoffModel::columnTitle(c);
    // The file starts with the UTF-8 byte order mark and the column titles. The decimal comma does
    // not clash with the ';' separator.
    QByteArray csv = "\xEF\xBB\xBF" + sheetLine(titles);
    for (const TakeoffModel::Line& line : TakeoffModel::lines(takeoff, u','))
        csv += sheetLine(line.texts);
    return csv;
}

} // namespace project
