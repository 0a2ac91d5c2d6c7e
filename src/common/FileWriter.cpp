#include "FileWriter.h"

#include <QFile>
#include <QStringDecoder>
#include <vector>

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

QString ioMessage(const QString& action, const QString& fileName, const QFile& file) {
    return QStringLiteral("Ошибка ввода-вывода: не удалось %1 файл «%2» (%3).")
        .arg(action, fileName, file.errorString());
}

} // namespace

WriteResult writeTextFile(const QString& fileName, const QStringList& lines, WriteMode mode) {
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
    fileName_ = fileName;
    file_.setFileName(fileName);
    buffer_.clear();
    failed_ = {};
    QIODevice::OpenMode openMode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    openMode |= mode == WriteMode::Append ? QIODevice::Append : QIODevice::Truncate;
    if (!file_.open(openMode)) {
        failed_.failedAt = WriteResult::Stage::Open;
        failed_.error = ioMessage(mode == WriteMode::Append ? QStringLiteral("дописать")
                                                            : QStringLiteral("создать"),
                                  fileName, file_);
    }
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
