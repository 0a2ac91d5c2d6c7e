#pragma once
// The one writer of every file the program produces (help contents file,
// calculation report, summary table): Windows-1251 text, CR LF after every
// line, no byte-order mark. A call opens, writes and closes the file; a
// failure stops at once and leaves what was written before in the file.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace common {

enum class WriteMode { Create, Append };

struct WriteResult {
    enum class Stage { None, Open, Write, Close };
    Stage failedAt = Stage::None;
    QString error; // message for the error box, empty on success

    bool ok() const { return failedAt == Stage::None; }
};

// Writes `lines`, each followed by CR LF. Create truncates or creates the
// file; Append requires nothing and creates a missing file.
WriteResult writeTextFile(const QString& fileName, const QStringList& lines, WriteMode mode);

// The same file format for a writer that adds many members to one file: the
// file stays open and lines are gathered in a buffer that flush() writes (the
// batch design flushes at member boundaries). A failure stops the file there,
// with every byte of the earlier flushes kept (a part of the failed buffer that
// reached the file is cut off again, so the file ends where a flush ended),
// and every later call returns it.
class BufferedTextFile {
public:
    BufferedTextFile() = default;
    BufferedTextFile(const BufferedTextFile&) = delete;
    BufferedTextFile& operator=(const BufferedTextFile&) = delete;
    ~BufferedTextFile(); // writes what is buffered, if it still can

    // Create truncates or creates the file; Append creates a missing file.
    // The file is locked (flock) while it is open: a second writer of the
    // same file, in this process or another, is refused at open() and the
    // file is left as the first one writes it.
    WriteResult open(const QString& fileName, WriteMode mode);
    // Adds lines, each followed by CR LF, to the buffer.
    void add(const QStringList& lines);
    // Adds bytes made by encode() (lines encoded elsewhere, e.g. on another thread).
    void addEncoded(const QByteArray& bytes) { buffer_ += bytes; }
    // The bytes add() would buffer for `lines`.
    static QByteArray encode(const QStringList& lines);
    // Drops what is buffered (the run stops before it would be written).
    void discard() { buffer_.clear(); }
    // Bytes waiting in the buffer.
    qsizetype buffered() const { return buffer_.size(); }
    // Writes the buffer.
    WriteResult flush();
    // Writes the buffer and closes the file.
    WriteResult close();

private:
    QString fileName_;
    QFile file_;
    QByteArray buffer_;
    WriteResult failed_;
};

// Windows-1251 bytes of a text (characters outside the code page become '?').
QByteArray toWindows1251(const QString& text);
// The same added at the end of `out`.
void appendWindows1251(QByteArray& out, const QString& text);
// Whether every character of a text has a byte in Windows-1251.
bool fitsWindows1251(const QString& text);
// Decodes Windows-1251 bytes.
QString fromWindows1251(const QByteArray& bytes);

} // namespace common
