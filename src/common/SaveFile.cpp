#include "common/SaveFile.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

void ignoreFileSizeSignal() {
    // Asked at every call (one system call): whoever set the signal back to
    // its default since the last one is not trusted to have meant a kill.
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0)
        return;
    const bool ownHandler = (current.sa_flags & SA_SIGINFO) != 0 ||
                            (current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN);
    if (ownHandler || current.sa_handler == SIG_IGN)
        return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

QString SaveResult::reason() const {
    return russianSystemReason(errorNumber, error);
}

namespace {

SaveResult failure(int errorNumber) {
    return {qt_error_string(errorNumber), errorNumber};
}

// Writes all of `bytes`, going on after a short write; false with errno set.
bool writeAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) { // no progress and no reason: the device takes no more
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

SaveResult saveFileAtomically(const QString& fileName, const QByteArray& bytes) {
    ignoreFileSizeSignal();
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo given(fileName);
    const QString target =
        given.isSymLink() && given.exists() ? given.canonicalFilePath() : given.absoluteFilePath();
    const QByteArray targetPath = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(targetPath.constData(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            return failure(EISDIR);
        if (::access(targetPath.constData(), W_OK) != 0)
            return failure(errno); // a write-protected file is not replaced
    }

    // The temporary file: in the target's folder (a rename stays within one
    // file system), hidden, named so that no other file is ever taken.
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    QByteArray tempPath;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tempPath = QFile::encodeName(
            folder + QStringLiteral("/.%1.%2.tmp")
                         .arg(targetInfo.fileName())
                         .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return failure(errno);
    }
    if (fd < 0)
        return failure(EEXIST);
    const auto abandon = [&](int errorNumber) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(tempPath.constData());
        return failure(errorNumber);
    };
    // The new file gets the old one's permissions (otherwise those the
    // process's umask gives).
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0)
        return abandon(errno);
    if (!writeAll(fd, bytes.constData(), bytes.size()))
        return abandon(errno);
    // The bytes on the disk before the name points at them: a failure to
    // store them (a delayed ENOSPC or EIO) is seen here, not after the rename.
    if (::fsync(fd) != 0 && errno != EINVAL) // EINVAL: a file system without sync
        return abandon(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR)
        return abandon(errno);
    if (::rename(tempPath.constData(), targetPath.constData()) != 0)
        return abandon(errno);
    // The rename itself made lasting (best effort: the file is saved either way).
    const int dirFd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

} // namespace common
