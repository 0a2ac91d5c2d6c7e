#include "project/MemberPaste.h"

#include "batch/Project.h"
#include "project/BatchMessages.h"
#include "project/ProjectModel.h"

#include <QScopeGuard>
#include <QUndoStack>

namespace project {

namespace {

QString memberLabel(const ProjectModel& model, int row) {
    const QString name = model.member(row).name;
    return name.isEmpty() ? QStringLiteral("Стержень %1").arg(row + 1)
                          : QStringLiteral("Стержень %1 «%2»").arg(row + 1).arg(name);
}

// A value for a field the member does not take (λ зад. in tension, the tee
// series of an angle pair, the one catalogue of a section type).
QString notForThisMember(const ProjectModel& model, int row, int column, const QString& text) {
    return QStringLiteral("%1, поле «%2»: у этого стержня не задается (в таблице «%3», "
                          "вставляется «%4»).")
        .arg(memberLabel(model, row), columnTitle(column),
             model.index(row, column).data().toString(), text);
}

// A choice the cell does not offer.
QString notOffered(const ProjectModel& model, int row, int column) {
    QStringList quoted;
    for (const QString& choice : choices(model.member(row), column))
        quoted << QStringLiteral("«%1»").arg(choice);
    batch::InputMessage m;
    m.subject = batch::Subject::Member;
    m.member = row + 1;
    if (!model.member(row).name.isEmpty())
        m.memberName = model.member(row).name;
    m.field = fieldName(column);
    m.code = batch::InputCode::NotOneOf;
    m.args = {quoted.join(QStringLiteral(", "))};
    return russianMessage(m);
}

// Puts the values into `model`, `rows` growing by the members added. The
// refusal of the first value not taken, else empty.
QString putValues(ProjectModel& model, const PasteLayout& layout, QList<int>& rows) {
    QString refused;
    const QMetaObject::Connection caught =
        QObject::connect(&model, &ProjectModel::editRefused, [&refused](const QString& message) {
            if (refused.isEmpty())
                refused = message;
        });
    const auto release = qScopeGuard([caught] { QObject::disconnect(caught); });

    if (const int extra = layout.rows - int(rows.size()); extra > 0) {
        const int at = model.memberCount();
        model.addMembers(at, extra);
        if (model.memberCount() != at + extra)
            return refused.isEmpty() ? QStringLiteral("Стержни для вставки не добавлены.")
                                     : refused;
        for (int k = 0; k < extra; ++k)
            rows << at + k;
    }
    for (const PasteCell& cell : layout.cells) {
        const int row = rows[cell.row];
        const QModelIndex index = model.index(row, cell.column);
        if (index.data(Qt::EditRole).toString() == cell.text)
            continue;
        if (!(model.flags(index) & Qt::ItemIsEditable))
            return notForThisMember(model, row, cell.column, cell.text);
        if (model.setData(index, cell.text))
            continue;
        if (refused.isEmpty())
            return notOffered(model, row, cell.column);
        // A number that cannot be read is refused without its cell: among
        // many pasted cells, it is named.
        const QString label = memberLabel(model, row);
        return refused.startsWith(label) ? refused
                                         : QStringLiteral("%1, поле «%2»: %3")
                                               .arg(label, columnTitle(cell.column), refused);
    }
    return {};
}

} // namespace

PasteResult pasteMembers(ProjectModel& model, const PasteLayout& layout, const QList<int>& rows) {
    PasteResult result;
    if (!layout.refusal.isEmpty()) {
        result.refusal = layout.refusal;
        return result;
    }
    if (model.locked()) {
        result.refusal = QStringLiteral("Пока идет расчет, таблица не изменяется.");
        return result;
    }
    QList<int> targets = rows.mid(0, layout.rows);
    const int extra = std::max(0, layout.rows - int(targets.size()));
    if (model.memberCount() + extra > batch::kMaxMembers) {
        result.refusal = QStringLiteral("В проекте может быть не больше %1 стержней, а со "
                                        "вставленными их стало бы %2.")
                             .arg(batch::kMaxMembers)
                             .arg(model.memberCount() + extra);
        return result;
    }

    // The paste tried on a copy of the project: no undo step and no design.
    ProjectModel trial;
    const QStringList problems = trial.load(model.toJson());
    if (!problems.isEmpty()) {
        result.refusal = problems.join(QLatin1Char('\n'));
        return result;
    }
    QString truss;
    {
        const QMetaObject::Connection caught = QObject::connect(
            &trial, &ProjectModel::editRefused, [&truss](const QString& m) { truss = m; });
        const bool outside = trial.outsideTruss(targets, QStringLiteral("Вставить"));
        QObject::disconnect(caught);
        if (!outside) {
            result.refusal = truss;
            return result;
        }
    }
    QList<int> trialRows = targets;
    const int before = trial.undoStack()->index();
    result.refusal = putValues(trial, layout, trialRows);
    if (!result.refusal.isEmpty())
        return result;

    result.rows = layout.rows;
    result.added = extra;
    result.changed = trial.undoStack()->index() != before;
    result.rowsPasted = trialRows;
    if (!result.changed)
        return result;
    // The same values on the project itself, in one undo step; the members
    // designed together when all are in.
    model.holdDesign();
    model.undoStack()->beginMacro(QStringLiteral("Вставка из буфера обмена"));
    const QString refusedAgain = putValues(model, layout, targets);
    model.undoStack()->endMacro();
    model.releaseDesign();
    Q_ASSERT(refusedAgain.isEmpty()); // the trial took every value
    return result;
}

} // namespace project
