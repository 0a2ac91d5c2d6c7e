// The input reader: regular files within and beyond the limit; what is not a
// regular file refused at once for the window (a device never read, a named
// pipe without a writer never waited for) and read with the limit for the
// batch.

#include "common/InputFile.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

using Failure = common::InputRead::Failure;

TEST(InputFile, WhatIsReadAndWhatIsRefused) {
    QTemporaryDir dir;
    const QString atLimit = dir.filePath(QStringLiteral("at.json"));
    const QString beyond = dir.filePath(QStringLiteral("beyond.json"));
    for (const auto& [name, size] : {std::pair{atLimit, 1000}, std::pair{beyond, 1001}}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
    }
    // A named pipe nobody writes to: opening it for reading would wait.
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case {
        QString name;
        common::InputSources sources;
        Failure failure;
        int errorNumber;
        qsizetype size; // of the bytes read
    };
    const auto regular = common::InputSources::RegularOnly;
    const auto streams = common::InputSources::AlsoStreams;
    const Case cases[] = {
        {atLimit, regular, Failure::None, 0, 1000},
        {atLimit, streams, Failure::None, 0, 1000},
        {beyond, regular, Failure::TooLarge, 0, 0},
        {beyond, streams, Failure::TooLarge, 0, 0},
        {QStringLiteral("/dev/zero"), regular, Failure::NotRegular, 0, 0},
        {QStringLiteral("/dev/zero"), streams, Failure::TooLarge, 0, 0},
        {QStringLiteral("/dev/null"), regular, Failure::NotRegular, 0, 0},
        {QStringLiteral("/dev/null"), streams, Failure::None, 0, 0},
        {fifo, regular, Failure::NotRegular, 0, 0},
        {dir.path(), regular, Failure::CannotRead, EISDIR, 0},
        {dir.path(), streams, Failure::CannotRead, EISDIR, 0},
        {dir.filePath(QStringLiteral("none.json")), regular, Failure::CannotOpen, ENOENT, 0},
    };
    for (const Case& c : cases) {
        const std::string label =
            c.name.toStdString() + (c.sources == regular ? " regular only" : " also streams");
        QByteArray bytes("before");
        const common::InputRead r = common::readWholeInput(c.name, bytes, 1000, c.sources);
        EXPECT_EQ(r.failure, c.failure) << label;
        EXPECT_EQ(r.errorNumber, c.errorNumber) << label;
        EXPECT_EQ(r.systemText.isEmpty(), c.errorNumber == 0) << label;
        // Nothing is handed over from a file that is refused.
        EXPECT_EQ(bytes, c.failure == Failure::None ? QByteArray(c.size, 'x') : "before") << label;
    }
    EXPECT_EQ(common::inputLimitText(qint64(256) << 20), QStringLiteral("256 MiB"));
    EXPECT_EQ(common::inputLimitText(1000), QStringLiteral("1000 bytes"));
}

} // namespace
