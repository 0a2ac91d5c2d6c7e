#pragma once
// The batch's messages as the project window shows them: in Russian, the
// fields named by the window's columns. The command line writes the same
// message values with the same table of texts (batch/Messages.h).

#include "batch/Messages.h"

#include <QString>
#include <QStringList>

namespace project {

// A message of the input checks, as "Стержень 3 «В1», поле «N, кН»: должно
// лежать в пределах от 0 до 99999.99". With `memberNumber` > 0 the member's
// number is replaced (a member checked alone is member 1 to the batch).
QString russianMessage(const batch::InputMessage& message, int memberNumber = 0);
QStringList russianMessages(const batch::InputMessages& messages, int memberNumber = 0);

// Why a member fails (batch::MemberOutcome::problem) in Russian.
QString russianProblem(const batch::DesignProblem& problem);

// A field of the project file ("section.type") as the window names it.
QString russianField(const QString& field);

} // namespace project
