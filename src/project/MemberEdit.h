#pragma once
// A value typed or pasted into a member's cell of the project window, applied
// to the member's fields of the project file: the member's JSON after the
// edit, or why it is refused. Plain logic, no model: ProjectModel checks the
// result with the batch's reader and keeps it on its undo stack.

#include "batch/Messages.h"
#include "batch/Project.h"

#include <optional>
#include <QJsonObject>
#include <QString>

namespace project {

struct MemberEdit {
    enum class Outcome {
        Changed,   // `json` is the member after the edit
        Unchanged, // the member already holds the value
        Refused,   // `message` or `text` says why
        NotTaken,  // not a value the cell offers (a stale choice), or no input column
    };
    Outcome outcome = Outcome::NotTaken;
    QJsonObject json;
    std::optional<batch::InputMessage> message; // a check of the batch's own
    QString text;                               // a number that cannot be read

    // The edit of `column` to `typed` for the member in `row` (from 0) whose
    // project-file JSON is `before` and whose checked fields are `member`.
    static MemberEdit apply(const QJsonObject& before, const batch::Member& member, int row,
                            int column, const QString& typed);
};

// The section after a change of its type, variant or tee series: a variant
// or tee series the type does not take is dropped, an explicit designation
// the new catalogue lacks becomes "lightest".
QJsonObject fittedSection(QJsonObject section);

} // namespace project
