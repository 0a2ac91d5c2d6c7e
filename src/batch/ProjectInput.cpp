#include "batch/ProjectInput.h"

#include "common/InputFile.h"

namespace batch {

bool readInputFile(const QString& name, QByteArray& bytes, InputMessage& error, qint64 maxBytes) {
    const InputRead read = readWholeInput(name, bytes, maxBytes, InputSources::AlsoStreams);
    error = InputMessage();
    error.subject = Subject::File;
    error.file = name;
    switch (read.failure) {
    case InputRead::Failure::None:
        return true;
    case InputRead::Failure::TooLarge:
        error.code = InputCode::InputTooLarge;
        error.args = {inputLimitText(maxBytes)};
        return false;
    case InputRead::Failure::NotRegular: // not asked for here
    case InputRead::Failure::CannotOpen:
    case InputRead::Failure::CannotRead:
        break;
    }
    error.code = InputCode::InputUnreadable;
    error.args = {read.systemText};
    return false;
}

} // namespace batch
