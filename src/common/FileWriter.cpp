#include "FileWriter.h"

#include "common/FileErrorText.h"
#include "common/SaveFile.h"

#include <cerrno>
#include <fcntl.h>
#include <QFile>
#include <QStringDecoder>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace common {

namespace {

// Windows-1251 byte of every UTF-16 code unit, or 0 where the code page has
// none (U+0000 itself is written as 0). Built once from Qt's decoder, so the
// bytes are the converter's own; a table look-up per character then replaces
// a converter per text, which counts when a batch writes millions of lines.
class Windows1251Table {
public:
    Windows1251Table() : bytes_(0x10000, 0) {
        QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
        for (int b = 1; b < 256; ++b) {
            const char byte = char(b);
            const QString one = decoder.decode(QByteArray(&byte, 1));
            if (one.size() == 1 && one[0] != QChar(QChar::ReplacementCharacter))
                bytes_[one[0].unicode()] = byte;
        }
    }
    char operator[](char16_t unit) const { return bytes_[unit]; }

private:
    std::vector<char> bytes_;
};

const Windows1251Table& windows1251() {
    static const Windows1251Table table; // thread-safe initialisation
    return table;
}

} // namespace

void appendWindows1251(QByteArray& out, const QString& text) {
    const Windows1251Table& table = windows1251();
    const qsizetype start = out.size();
    out.resize(start + text.size()); // one byte per code unit at most
    char* to = out.data() + start;
    const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = from + text.size();
    while (from != end) {
        const char16_t unit = *from++;
        // A character outside the code page is written as one "?", also when
        // it takes a surrogate pair.
        if (QChar::isHighSurrogate(unit) && from != end && QChar::isLowSurrogate(*from)) {
            *to++ = '?';
            ++from;
            continue;
        }
        const char byte = table[unit];
        *to++ = (byte != 0 || unit == 0) ? byte : '?';
    }
    out.truncate(to - out.constData());
}

QByteArray toWindows1251(const QString& text) {
    QByteArray out;
    appendWindows1251(out, text);
    return out;
}

bool fitsWindows1251(const QString& text) {
    const Windows1251Table& table = windows1251();
    for (const QChar c : text)
        if (table[c.unicode()] == 0 && c.unicode() != 0)
            return false; // surrogates included: the code page has none
    return true;
}

QString fromWindows1251(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

namespace {

QString ioMessage(const QString& action, const QString& fileName, const QString& reason) {
    return QStringLiteral("Ошибка ввода-вывода: не удалось %1 файл «%2» (%3).")
        .arg(action, fileName, reason);
}

QString ioMessage(const QString& action, const QString& fileName, const QFile& file) {
    return ioMessage(action, fileName, russianFileReason(file));
}

// The message of a system call that failed with `errorNumber`.
QString ioMessage(const QString& action, const QString& fileName, int errorNumber) {
    return ioMessage(action, fileName,
                     russianSystemReason(errorNumber, qt_error_string(errorNumber)));
}

} // namespace

WriteResult writeTextFile(const QString& fileName, const QStringList& lines, WriteMode mode) {
    ignoreFileSizeSignal(); // a write past the size limit fails instead of killing
    WriteResult result;
    QFile file(fileName);
    QIODevice::OpenMode openMode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    openMode |= mode == WriteMode::Append ? QIODevice::Append : QIODevice::Truncate;
    if (!file.open(openMode)) {
        result.failedAt = WriteResult::Stage::Open;
        result.error = ioMessage(mode == WriteMode::Append ? QStringLiteral("дописать")
                                                           : QStringLiteral("создать"),
                                 fileName, file);
        return result;
    }
    // Line by line and unbuffered, so that a failure keeps every whole line
    // written before it.
    for (const QString& line : lines) {
        const QByteArray bytes = toWindows1251(line) + QByteArrayLiteral("\r\n");
        if (file.write(bytes) != bytes.size()) {
            result.failedAt = WriteResult::Stage::Write;
            result.error = ioMessage(QStringLiteral("записать"), fileName, file);
            file.close();
            return result;
        }
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        result.failedAt = WriteResult::Stage::Close;
        result.error = ioMessage(QStringLiteral("закрыть"), fileName, file);
    }
    return result;
}

BufferedTextFile::~BufferedTextFile() {
    if (file_.isOpen())
        close();
}

WriteResult BufferedTextFile::open(const QString& fileName, WriteMode mode) {
    ignoreFileSizeSignal(); // a write past the size limit fails instead of killing
    fileName_ = fileName;
    file_.setFileName(fileName);
    buffer_.clear();
    failed_ = {};
    const QString action =
        mode == WriteMode::Append ? QStringLiteral("дописать") : QStringLiteral("создать");
    const auto fail = [&](const QString& message, int fd) {
        if (fd >= 0)
            ::close(fd);
        failed_.failedAt = WriteResult::Stage::Open;
        failed_.error = message;
        return failed_;
    };
    // Opened without truncation and locked first: while one writer holds the
    // file (another run of the same project into the same folder), a second
    // is refused and changes nothing; only the holder of the lock empties it.
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
    if (mode == WriteMode::Append)
        flags |= O_APPEND;
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(fileName).constData(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fail(ioMessage(action, fileName, errno), -1);
    int locked = -1;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        if (errno == EWOULDBLOCK)
            return fail(QStringLiteral("Файл «%1» сейчас записывает другой расчет (в ту же "
                                       "папку с тем же именем файла); файл не изменен. "
                                       "Дождитесь его окончания или выберите другую папку.")
                            .arg(fileName),
                        fd);
        // A file system without locks: written as before, unguarded.
    }
    struct stat info {};
    if (mode == WriteMode::Create && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        ::ftruncate(fd, 0) != 0) // a device is written as it is
        return fail(ioMessage(action, fileName, errno), fd);
    QIODevice::OpenMode openMode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (mode == WriteMode::Append)
        openMode |= QIODevice::Append;
    if (!file_.open(fd, openMode, QFileDevice::AutoCloseHandle))
        return fail(ioMessage(action, fileName, file_), fd);
    return failed_;
}

namespace {

void appendLines(QByteArray& bytes, const QStringList& lines) {
    for (const QString& line : lines) {
        appendWindows1251(bytes, line);
        bytes += "\r\n";
    }
}

} // namespace

void BufferedTextFile::add(const QStringList& lines) {
    appendLines(buffer_, lines);
}

QByteArray BufferedTextFile::encode(const QStringList& lines) {
    QByteArray bytes;
    appendLines(bytes, lines);
    return bytes;
}

WriteResult BufferedTextFile::flush() {
    if (!failed_.ok() || buffer_.isEmpty())
        return failed_;
    const qint64 before = file_.size();
    qint64 written = file_.write(buffer_);
    if (written >= 0 && written < buffer_.size() && file_.error() == QFileDevice::NoError) {
        // A short write carries no reason; writing the rest again either
        // succeeds or fails with one (a full disk, a file too large).
        const qint64 more = file_.write(buffer_.constData() + written, buffer_.size() - written);
        if (more > 0)
            written += more;
    }
    if (written != buffer_.size()) {
        failed_.failedAt = WriteResult::Stage::Write;
        failed_.error = ioMessage(QStringLiteral("записать"), fileName_, file_);
        // Whatever part of the buffer got through is cut off again (best
        // effort: the file then ends with the last whole flush).
        if (written > 0)
            file_.resize(before);
        file_.close();
    }
    buffer_.clear();
    return failed_;
}

WriteResult BufferedTextFile::close() {
    flush();
    if (!file_.isOpen())
        return failed_;
    file_.close();
    if (failed_.ok() && file_.error() != QFileDevice::NoError) {
        failed_.failedAt = WriteResult::Stage::Close;
        failed_.error = ioMessage(QStringLiteral("закрыть"), fileName_, file_);
    }
    return failed_;
}

} // namespace common
