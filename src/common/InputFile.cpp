#include "common/InputFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

QString inputLimitText(qint64 maxBytes) {
    constexpr qint64 kMiB = qint64(1) << 20;
    return maxBytes % kMiB == 0 ? QStringLiteral("%1 MiB").arg(maxBytes / kMiB)
                                : QStringLiteral("%1 bytes").arg(maxBytes);
}

namespace {

InputRead failed(InputRead::Failure failure, int errorNumber = 0) {
    InputRead r;
    r.failure = failure;
    r.errorNumber = errorNumber;
    if (errorNumber != 0)
        r.systemText = qt_error_string(errorNumber);
    return r;
}

// Closes the descriptor whatever way the reading ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

InputRead readWholeInput(const QString& name, QByteArray& bytes, qint64 maxBytes,
                         InputSources sources) {
    const QByteArray path = QFile::encodeName(name);
    // Opened without waiting: opening a named pipe otherwise blocks until a
    // writer comes. What it is is asked of the descriptor, so that the file
    // cannot change between the question and the reading.
    int flags = O_RDONLY | O_CLOEXEC;
    if (sources == InputSources::RegularOnly)
        flags |= O_NONBLOCK | O_NOCTTY;
    Descriptor file;
    do
        file.fd = ::open(path.constData(), flags);
    while (file.fd < 0 && errno == EINTR);
    if (file.fd < 0)
        return failed(InputRead::Failure::CannotOpen, errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return failed(InputRead::Failure::CannotRead, errno);
    const bool regular = S_ISREG(info.st_mode);
    if (S_ISDIR(info.st_mode))
        return failed(InputRead::Failure::CannotRead, EISDIR);
    if (!regular && sources == InputSources::RegularOnly)
        return failed(InputRead::Failure::NotRegular);
    if (regular && info.st_size > maxBytes)
        return failed(InputRead::Failure::TooLarge);
    if (flags & O_NONBLOCK) // a regular file: reading as usual
        ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);

    // A regular file is read into one block of its size (one byte more tells
    // that it has grown meanwhile, and reading then goes on in pieces); a
    // pipe or a device in pieces, one byte past the limit at most.
    constexpr qint64 kPiece = qint64(1) << 20;
    const qint64 known = regular ? qint64(info.st_size) + 1 : -1;
    QByteArray data;
    if (known > 0)
        data.reserve(known);
    qint64 total = 0;
    while (total <= maxBytes) {
        const qint64 room = known > total ? known - total : kPiece;
        const qint64 want = std::min({kPiece, room, maxBytes + 1 - total});
        data.resize(total + want);
        const ssize_t got = ::read(file.fd, data.data() + total, std::size_t(want));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failed(InputRead::Failure::CannotRead, errno);
        }
        if (got == 0)
            break;
        total += got;
    }
    if (total > maxBytes)
        return failed(InputRead::Failure::TooLarge);
    data.resize(total);
    bytes = std::move(data);
    return {};
}

} // namespace common
