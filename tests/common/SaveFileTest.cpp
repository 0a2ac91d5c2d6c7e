// Replacing a file whole: what a save leaves on disk when it works, and when
// it cannot be written (a file size limit set in a forked child, with the
// limit's signal at its default and ignored, for files smaller and larger
// than a write buffer).

#include "common/SaveFile.h"
#include "common/FileWriter.h"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void writeAll(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Runs `body` in a forked child under a file size limit of `limit` bytes,
// SIGXFSZ at its default or ignored there; the child's exit status, or 1000
// plus the signal that ended it.
template <typename Body> int inLimitedChild(rlim_t limit, bool ignoreSignal, Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
        const rlimit r{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0)
            ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? 1000 + WTERMSIG(status) : WEXITSTATUS(status);
}

// The files of a folder, the hidden ones (a temporary file left) included.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Exit statuses of the child.
constexpr int kRefusedTooLarge = 0, kSaved = 1, kOtherReason = 2;

TEST(SaveFile, AFileSizeLimitLeavesTheOldFileAndSaysWhy) {
    // Smaller than a write buffer (it would stay in the buffer until the end)
    // and larger, nothing or part of it within the limit.
    struct Case {
        qsizetype size;
        rlim_t limit;
    };
    const Case cases[] = {{100, 0}, {100, 50}, {4096, 4000}, {200 * 1024, 20 * 1024}};
    for (const Case& c : cases)
        for (const bool ignored : {false, true}) {
            QTemporaryDir dir;
            const QString name = dir.filePath(QStringLiteral("project.json"));
            const QByteArray old = "{\"old\": true}";
            writeAll(name, old);
            const QByteArray bytes(c.size, 'n');
            const int status = inLimitedChild(c.limit, ignored, [&] {
                const common::SaveResult r = common::saveFileAtomically(name, bytes);
                if (r.ok())
                    return kSaved;
                return r.errorNumber == EFBIG &&
                               r.reason() == QStringLiteral("файл превысил допустимый размер "
                                                            "(ограничение размера файлов)")
                           ? kRefusedTooLarge
                           : kOtherReason;
            });
            const std::string label = std::to_string(c.size) + " bytes, limit " +
                                      std::to_string(c.limit) +
                                      (ignored ? ", SIGXFSZ ignored" : ", SIGXFSZ default");
            EXPECT_EQ(status, kRefusedTooLarge) << label;
            EXPECT_EQ(readAll(name), old) << label;
            EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("project.json")}) << label;
        }
}

TEST(SaveFile, WithinTheLimitTheNewBytesReplaceTheOld) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.csv"));
    writeAll(name, "old");
    const QByteArray bytes(100 * 1024, 'x');
    EXPECT_EQ(inLimitedChild(200 * 1024, false,
                             [&] { return common::saveFileAtomically(name, bytes).ok() ? 0 : 1; }),
              0);
    EXPECT_EQ(readAll(name), bytes);
}

TEST(SaveFile, ReplacesKeepingPermissionsAndLinks) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("p.json"));
    writeAll(name, "old bytes, longer than the new");
    ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), 0640), 0);
    ASSERT_TRUE(common::saveFileAtomically(name, "new").ok());
    EXPECT_EQ(readAll(name), "new");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A link: the file it names gets the bytes, the link stays a link.
    const QString link = dir.filePath(QStringLiteral("link.json"));
    ASSERT_TRUE(QFile::link(name, link));
    ASSERT_TRUE(common::saveFileAtomically(link, "through the link").ok());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(name), "through the link");

    // A new file.
    ASSERT_TRUE(
        common::saveFileAtomically(dir.filePath(QStringLiteral("new.txt")), QByteArray()).ok());
    EXPECT_EQ(filesIn(dir.path()),
              (QStringList{QStringLiteral("link.json"), QStringLiteral("new.txt"),
                           QStringLiteral("p.json")}));
}

TEST(SaveFile, WhatCannotBeReplacedIsLeftAndNamedInRussian) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    writeAll(dir.filePath(QStringLiteral("plain")), "plain");
    struct Case {
        QString name;
        int errorNumber;
        QString reason;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("folder")), EISDIR, QStringLiteral("это папка, а не файл")},
        {dir.filePath(QStringLiteral("none/p.json")), ENOENT,
         QStringLiteral("папка не существует")},
        {dir.filePath(QStringLiteral("plain/p.json")), ENOTDIR,
         QStringLiteral("часть пути не является папкой")},
    };
    for (const Case& c : cases) {
        const common::SaveResult r = common::saveFileAtomically(c.name, "new");
        EXPECT_FALSE(r.ok()) << c.name.toStdString();
        EXPECT_EQ(r.errorNumber, c.errorNumber) << c.name.toStdString();
        EXPECT_EQ(r.reason(), c.reason) << c.name.toStdString();
        EXPECT_FALSE(r.error.isEmpty());
    }
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("plain"))), "plain");
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("plain")});
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("folder")))
                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList());

    // A write-protected file is not replaced (a superuser could write it).
    if (::geteuid() != 0) {
        const QString locked = dir.filePath(QStringLiteral("locked"));
        writeAll(locked, "locked");
        ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0444), 0);
        const common::SaveResult r = common::saveFileAtomically(locked, "new");
        EXPECT_EQ(r.errorNumber, EACCES);
        EXPECT_EQ(readAll(locked), "locked");
    }
}

TEST(SaveFile, ReasonsOfAFullDiskInRussian) {
    EXPECT_EQ(common::russianSystemReason(ENOSPC, QStringLiteral("No space left on device")),
              QStringLiteral("на диске нет свободного места"));
    EXPECT_EQ(common::russianSystemReason(EIO, QString()),
              QStringLiteral("ошибка ввода-вывода устройства"));
    // A reason without a Russian text here: the system's own.
    EXPECT_EQ(common::russianSystemReason(ELOOP, QStringLiteral("system text")),
              QStringLiteral("system text"));
}

void onSignal(int) {}

TEST(SaveFile, AHandlerOfTheProgramsOwnIsKept) {
    const int status = inLimitedChild(RLIM_INFINITY, false, [] {
        std::signal(SIGXFSZ, onSignal);
        common::ignoreFileSizeSignal();
        struct sigaction now {};
        ::sigaction(SIGXFSZ, nullptr, &now);
        return now.sa_handler == onSignal ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

// The report's writer under the same limit: the write fails with a message,
// the process lives on, the file keeps its last whole flush.
TEST(BufferedTextFile, AFileSizeLimitFailsTheFlushInsteadOfKilling) {
    for (const bool ignored : {false, true}) {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("r.txt"));
        const int status = inLimitedChild(300, ignored, [&] {
            common::BufferedTextFile file;
            if (!file.open(name, common::WriteMode::Create).ok())
                return 3;
            file.add({QString(98, QLatin1Char('a'))}); // 100 bytes with CR LF
            if (!file.flush().ok())
                return 4;
            file.add({QString(298, QLatin1Char('b'))});
            const common::WriteResult r = file.flush();
            return r.failedAt == common::WriteResult::Stage::Write ? 0 : 5;
        });
        EXPECT_EQ(status, 0) << ignored;
        EXPECT_EQ(readAll(name), QByteArray(98, 'a') + "\r\n") << ignored;
    }
}

// Two writers of one file: the second is refused and changes nothing; once
// the first has closed it, the file may be written again.
TEST(BufferedTextFile, ASecondWriterOfTheSameFileIsRefused) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Gen.txt"));
    common::BufferedTextFile first;
    ASSERT_TRUE(first.open(name, common::WriteMode::Create).ok());
    first.add({QStringLiteral("first")});
    ASSERT_TRUE(first.flush().ok());
    for (const common::WriteMode mode : {common::WriteMode::Create, common::WriteMode::Append}) {
        common::BufferedTextFile second;
        const common::WriteResult r = second.open(name, mode);
        EXPECT_EQ(r.failedAt, common::WriteResult::Stage::Open);
        EXPECT_TRUE(r.error.contains(QStringLiteral("сейчас записывает другой расчет")))
            << r.error.toStdString();
        second.add({QStringLiteral("second")});
        EXPECT_FALSE(second.close().ok());
    }
    first.add({QStringLiteral("more")});
    ASSERT_TRUE(first.close().ok());
    EXPECT_EQ(readAll(name), "first\r\nmore\r\n");

    common::BufferedTextFile after;
    ASSERT_TRUE(after.open(name, common::WriteMode::Create).ok());
    after.add({QStringLiteral("after")});
    ASSERT_TRUE(after.close().ok());
    EXPECT_EQ(readAll(name), "after\r\n");
}

} // namespace
