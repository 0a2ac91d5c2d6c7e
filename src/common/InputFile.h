#pragma once
// The one reader of the input files (a project file, the members as CSV) for
// kelvor-batch and the project window: the whole file, at most `maxBytes`,
// never more read than that.
//
// A regular file's size is checked before it is read. What is not a regular
// file (a device, a named pipe, a socket, a folder) is either refused at once
// without waiting (RegularOnly: the window, whose user picks files and must
// never see the program hang on /dev/zero or a pipe without a writer) or read
// until its end or one byte past the limit (AlsoStreams: kelvor-batch, whose
// input may come through a pipe).

#include <QByteArray>
#include <QString>

namespace common {

enum class InputSources { RegularOnly, AlsoStreams };

struct InputRead {
    enum class Failure { None, CannotOpen, NotRegular, TooLarge, CannotRead };
    Failure failure = Failure::None;
    int errorNumber = 0; // errno of CannotOpen and CannotRead
    QString systemText;  // the system's text of that errno
    bool ok() const { return failure == Failure::None; }
};

InputRead readWholeInput(const QString& name, QByteArray& bytes, qint64 maxBytes,
                         InputSources sources);

// "256 MiB" or "1000 bytes": the limit as the messages name it.
QString inputLimitText(qint64 maxBytes);

} // namespace common
