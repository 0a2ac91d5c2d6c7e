/*
 * Reads a batch input file whole through the common reader, pipes and devices included, and turns
 * a failure into one message about the file: too large with the limit as text, or unreadable with
 * the system's text.
 */
#include "batch/ProjectInput.h"

#include "common/InputFile.h"

namespace batch {

bool readInputFile(const QString& name, QByteArray& bytes, InputMessage& error, qint64 maxBytes) {
    const common::InputRead read =
        common::readWholeInput(name, bytes, maxBytes, common::InputSources::AlsoStreams);
    // Reset and aimed at the file before the switch, so each failure below names the file; on
    // success it is left that way.
    error = InputMessage();
    error.subject = Subject::File;
    error.file = name;
    switch (read.failure) {
    case common::InputRead::Failure::None:
        return true;
    case common::InputRead::Failure::TooLarge:
        error.code = InputCode::InputTooLarge;
        error.args = {common::inputLimitText(maxBytes)};
        return false;
    case common::InputRead::Failure::NotRegular: // not asked for here
    case common::InputRead::Failure::CannotOpen:
    case common::InputRead::Failure::CannotRead:
        break;
    }
    error.code = InputCode::InputUnreadable;
    error.args = {read.systemText};
    return false;
}

} // namespace batch
