/*
 * These tests cover the Windows-1251 text writer in its one-call form, writeTextFile in Create or
 * Append mode, and in its buffered form, BufferedTextFile, together with the conversion helpers
 * and BoundedString. Every written line ends in CR LF, no byte order mark is written, and any
 * character without a byte in the code page becomes "?". A failure comes back as a WriteResult
 * whose failedAt names the stage, Open or Write, and whose error text carries the file name when
 * the open fails. The write-failure tests rely on /dev/full, which accepts the open and rejects
 * every write.
 */
#include "common/FileWriter.h"
#include "common/BoundedString.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

// EXPECT is used here instead of ASSERT because gtest's ASSERT macros return void and cannot
// appear in a function that returns a value. A file that fails to open yields an empty array and
// the test goes on.
QByteArray readAll(const QString& name) {
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST(FileWriter, WritesWindows1251WithCrLfAndNoBom) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(common::writeTextFile(name, {QStringLiteral("Шаг 1"), QStringLiteral("x")},
                                      common::WriteMode::Create)
                    .ok());
    // Each Cyrillic letter takes a single byte and each line gets CR LF, with no byte order mark
    // in front.
    EXPECT_EQ(readAll(name), QByteArray("\xD8\xE0\xE3 1\r\nx\r\n"));

    ASSERT_TRUE(common::writeTextFile(name, {QStringLiteral("ё")}, common::WriteMode::Append).ok());
    // Append adds after the existing bytes, and "ё" is one byte in the code page.
    EXPECT_EQ(readAll(name), QByteArray("\xD8\xE0\xE3 1\r\nx\r\n\xB8\r\n"));

    // Create truncates, so only the new line is left.
    ASSERT_TRUE(
        common::writeTextFile(name, {QStringLiteral("new")}, common::WriteMode::Create).ok());
    EXPECT_EQ(readAll(name), QByteArray("new\r\n"));
}

TEST(FileWriter, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // λ has no byte in the code page and becomes "?", while № has one. The literal is split after
    // "\xB9" because "\xB91" would be read as one hex escape that swallows the 1.
    EXPECT_EQ(common::toWindows1251(QStringLiteral("λ=5 №1")), QByteArray("?=5 \xB9"
                                                                          "1"));
    // The emoji is a surrogate pair in the QString yet becomes a single "?". The literal is split
    // again, since "\x80b" would take b as a hex digit.
    EXPECT_EQ(common::toWindows1251(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                                      "b")),
              QByteArray("a?b"));
    EXPECT_EQ(common::fromWindows1251(common::toWindows1251(QStringLiteral("Сталь C245"))),
              QStringLiteral("Сталь C245"));
}

TEST(FileWriter, AppendCreatesAMissingFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("b.txt"));
    ASSERT_TRUE(common::writeTextFile(name, {QStringLiteral("1")}, common::WriteMode::Append).ok());
    EXPECT_EQ(readAll(name), QByteArray("1\r\n"));
}

// Places where a file cannot be opened, for any user (write permissions do
// not stop the super-user): a folder of the file's name, a path through a
// regular file, a folder that does not exist. The failure is reported at the
// opening, with the name, and what was there is kept.
TEST(FileWriter, ReportsAFailureToOpenAndKeepsWhatWasThere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString kept = dir.filePath(QStringLiteral("c.txt"));
    ASSERT_TRUE(
        common::writeTextFile(kept, {QStringLiteral("kept")}, common::WriteMode::Create).ok());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
    const struct {
        const char* name;
        common::WriteMode mode;
    } cases[] = {
        {"folder.txt", common::WriteMode::Append},    {"folder.txt", common::WriteMode::Create},
        {"c.txt/d.txt", common::WriteMode::Append},   {"c.txt/d.txt", common::WriteMode::Create},
        {"no/such/d.txt", common::WriteMode::Create},
    };
    // Each case must fail at the Open stage with the full name in the error text.
    for (const auto& c : cases) {
        const QString name = dir.filePath(QString::fromLatin1(c.name));
        const common::WriteResult r = common::writeTextFile(name, {QStringLiteral("lost")}, c.mode);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_EQ(r.failedAt, common::WriteResult::Stage::Open) << c.name;
        EXPECT_TRUE(r.error.contains(name)) << c.name;
    }
    // The failed attempts leave the earlier file unchanged, the folder still a folder, and no
    // other entry behind, not even the missing "no" folder.
    EXPECT_EQ(readAll(kept), QByteArray("kept\r\n"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.txt"))).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("c.txt"), QStringLiteral("folder.txt")}));
}

TEST(FileWriter, WriteFailureIsReported) {
    // /dev/full accepts the open and fails every write.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    const common::WriteResult r = common::writeTextFile(
        QStringLiteral("/dev/full"), {QStringLiteral("x")}, common::WriteMode::Append);
    EXPECT_EQ(r.failedAt, common::WriteResult::Stage::Write);
}

// The code page's table against Qt's converter, character by character, over
// the whole Basic Multilingual Plane (surrogates apart): the converter's byte
// where it has one, "?" where it writes its substitute 0x1A.
TEST(FileWriter, EveryCharacterIsEncodedAsTheConverterDoes) {
    // A stateless encoder converts each character on its own, so no state carries over from one
    // character to the next.
    QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
    ASSERT_TRUE(encoder.isValid());
    for (char32_t c = 0; c < 0x10000; ++c) {
        const QChar ch{char16_t(c)};
        if (ch.isSurrogate())
            continue;
        const QByteArray converted = encoder.encode(QStringView(&ch, 1));
        // The expected result is the converter's single byte unless that byte is its substitute
        // 0x1A. U+001A itself does map to 0x1A, so that one case keeps the byte. Several bytes, or
        // the substitute, become "?".
        const QByteArray expected = (converted.size() == 1 && (converted[0] != '\x1A' || c == 0x1A))
                                        ? converted
                                        : QByteArray("?");
        ASSERT_EQ(common::toWindows1251(QString(ch)), expected) << "U+" << std::hex << unsigned(c);
        // A text fits the code page exactly when the converter has its byte.
        ASSERT_EQ(common::fitsWindows1251(QString(ch)), expected != "?" || c == '?')
            << "U+" << std::hex << unsigned(c);
    }
    EXPECT_EQ(common::toWindows1251(QString::fromUcs4(U"a\U0001F600b")), QByteArray("a?b"));
    EXPECT_FALSE(common::fitsWindows1251(QString::fromUcs4(U"a\U0001F600b")));
    // The prefix bytes are left as they are and only the appended text is converted, so λ becomes
    // "?".
    QByteArray appended("Ж=");
    common::appendWindows1251(appended, QStringLiteral("λ Ж"));
    EXPECT_EQ(appended, QByteArray("Ж=? \xC6"));
}

// The buffered writer writes the same bytes as the one-call writer; nothing
// reaches the file before a flush.
TEST(BufferedTextFile, WritesWhatTheOneCallWriterWrites) {
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one.txt"));
    const QString buffered = dir.filePath(QStringLiteral("buffered.txt"));
    const QStringList first = {QStringLiteral("Шаг 1"), QStringLiteral("λ = 5")};
    const QStringList second = {QString(), QStringLiteral("ё №2")};
    ASSERT_TRUE(common::writeTextFile(one, first, common::WriteMode::Create).ok());
    ASSERT_TRUE(common::writeTextFile(one, second, common::WriteMode::Append).ok());

    // add only collects lines in memory: the file stays empty until flush, and close writes
    // whatever is left.
    common::BufferedTextFile file;
    ASSERT_TRUE(file.open(buffered, common::WriteMode::Create).ok());
    file.add(first);
    EXPECT_EQ(readAll(buffered), QByteArray());
    EXPECT_TRUE(file.flush().ok());
    file.add(second);
    EXPECT_TRUE(file.close().ok());
    EXPECT_EQ(readAll(buffered), readAll(one));

    // Appending to what is there.
    common::BufferedTextFile more;
    ASSERT_TRUE(more.open(buffered, common::WriteMode::Append).ok());
    more.add({QStringLiteral("x")});
    EXPECT_TRUE(more.close().ok());
    // Append mode keeps the earlier content and adds the new line after it.
    EXPECT_EQ(readAll(buffered), readAll(one) + "x\r\n");
}

// Opening a folder fails at Open with "создать" in the error. Once a write to /dev/full has
// failed, every later flush and the close report Write again, even after new lines are added.
TEST(BufferedTextFile, FailuresAreReportedAndStayReported) {
    QTemporaryDir dir;
    common::BufferedTextFile folder;
    const common::WriteResult opened = folder.open(dir.path(), common::WriteMode::Create);
    EXPECT_EQ(opened.failedAt, common::WriteResult::Stage::Open);
    EXPECT_TRUE(opened.error.contains(QStringLiteral("создать")));

    // /dev/full accepts the open and fails every write.
    common::BufferedTextFile full;
    ASSERT_TRUE(full.open(QStringLiteral("/dev/full"), common::WriteMode::Append).ok());
    full.add({QStringLiteral("x")});
    const common::WriteResult r = full.flush();
    EXPECT_EQ(r.failedAt, common::WriteResult::Stage::Write);
    EXPECT_TRUE(r.error.contains(QStringLiteral("записать")));
    full.add({QStringLiteral("y")});
    EXPECT_EQ(full.flush().failedAt, common::WriteResult::Stage::Write);
    EXPECT_EQ(full.close().failedAt, common::WriteResult::Stage::Write);
}

TEST(BoundedString, KeepsTheFirstNCharactersNotBytes) {
    common::BoundedString<15> name;
    // The 20-character name is cut to its first 15 characters. This counts characters, not the two
    // UTF-8 bytes each Cyrillic letter takes.
    name = QStringLiteral("Ферма_пролет_24м.txt");
    EXPECT_EQ(name.str(), QStringLiteral("Ферма_пролет_24"));
    name = QStringLiteral("abcdefghij.txt"); // 14 characters fit
    EXPECT_EQ(name.str(), QStringLiteral("abcdefghij.txt"));
    common::BoundedString<10> steel = QStringLiteral("C235");
    EXPECT_EQ(steel.str(), QStringLiteral("C235"));
}

} // namespace
