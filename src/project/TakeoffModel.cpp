#include "project/TakeoffModel.h"

#include "common/NumberFormat.h"

#include <QFont>

namespace project {

namespace {

QString kg(double mass) {
    return num::fixed(mass, 0, 1);
}

} // namespace

QString takeoffSteelName(const QString& grade) {
    return grade.isEmpty() ? QStringLiteral("по Ry") : grade;
}

TakeoffModel::TakeoffModel(QObject* parent) : QAbstractTableModel(parent) {}

void TakeoffModel::setTakeoff(const batch::Takeoff& takeoff) {
    beginResetModel();
    takeoff_ = takeoff;
    lines_.clear();
    for (const batch::TakeoffGroup& g : takeoff.groups)
        lines_.push_back({LineKind::Group,
                          {g.family, g.designation, takeoffSteelName(g.steel),
                           QString::number(g.members), num::fixed(g.lengthM, 0, 3), kg(g.massKg)}});
    if (!takeoff.groups.empty()) {
        lines_.push_back(
            {LineKind::Heading, {QStringLiteral("Итого по видам профилей"), {}, {}, {}, {}, {}}});
        for (const batch::TakeoffSubtotal& s : takeoff.byFamily)
            lines_.push_back({LineKind::Subtotal,
                              {s.key, {}, {}, QString::number(s.members), {}, kg(s.massKg)}});
        lines_.push_back(
            {LineKind::Heading, {QStringLiteral("Итого по маркам стали"), {}, {}, {}, {}, {}}});
        for (const batch::TakeoffSubtotal& s : takeoff.bySteel)
            lines_.push_back(
                {LineKind::Subtotal,
                 {{}, {}, takeoffSteelName(s.key), QString::number(s.members), {}, kg(s.massKg)}});
    }
    lines_.push_back({LineKind::Total,
                      {QStringLiteral("Всего: %1 т").arg(num::fixed(takeoff.totalKg / 1000, 0, 3)),
                       {},
                       {},
                       QString::number(takeoff.members),
                       {},
                       kg(takeoff.totalKg)}});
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
        return line.texts.value(index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter) |
               int(index.column() >= Members ? Qt::AlignRight : Qt::AlignLeft);
    case Qt::FontRole:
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

QVariant TakeoffModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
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

} // namespace project
