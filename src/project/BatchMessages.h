#pragma once
// The batch's messages in Russian, for the project window. The command line
// keeps them in English (its messages name the fields of the project file);
// every message of the project file and CSV checks and every reason a member
// fails is translated here, in one place. A message not known here is shown
// as the batch gives it.

#include <QString>

namespace project {

// A message of the input checks, "member 3 (В1): force: must be 0 or more",
// as "Стержень 3 «В1», поле «N, кН»: должно быть не меньше 0". With
// `memberNumber` > 0 the member's number of the label is replaced (a member
// checked alone is member 1 to the batch).
QString russianMessage(const QString& message, int memberNumber = 0);

// Why a member fails (batch::MemberOutcome::problem) in Russian.
QString russianProblem(const QString& problem);

// A field of the project file ("section.type") as the window names it.
QString russianField(const QString& field);

} // namespace project
