// The reasons of failed file operations in Russian, as the windows show them:
// by errno, and by a QFile that failed (its errno found again by its text).
#include "common/FileErrorText.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

TEST(FileErrorText, ReasonsByErrno) {
    const struct {
        int errorNumber;
        const char* reason;
    } cases[] = {
        {EPERM, "операция не разрешена системой (нет прав или файл защищен от изменения)"},
        {EACCES, "нет прав доступа"},
        {ENOSPC, "на диске нет свободного места"},
        {EROFS, "файловая система доступна только для чтения"},
        {EISDIR, "это папка, а не файл"},
        {ENOTDIR, "часть пути не является папкой"},
        {EBUSY, "файл или устройство заняты"},
        {EMFILE, "открыто слишком много файлов"},
        {ENFILE, "открыто слишком много файлов"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::russianSystemReason(c.errorNumber, QStringLiteral("system text")),
                  QString::fromUtf8(c.reason))
            << c.errorNumber;
}

// The QFile of a failed open: the reason of the system call behind it.
TEST(FileErrorText, ReasonsOfAFailedOpen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const struct {
        const char* what;
        QString name;
        QIODevice::OpenMode mode;
        bool reading;
        const char* reason;
    } cases[] = {
        {"a file to read that is not there", dir.filePath(QStringLiteral("none.txt")),
         QIODevice::ReadOnly, true, "файл не существует"},
        {"a file to write in a folder that is not there",
         dir.filePath(QStringLiteral("none/x.txt")), QIODevice::WriteOnly, false,
         "папка не существует"},
        {"a folder to write", dir.filePath(QStringLiteral("folder")), QIODevice::WriteOnly, false,
         "это папка, а не файл"},
        {"a path through a file", dir.filePath(QStringLiteral("plain.txt/x.txt")),
         QIODevice::WriteOnly, false, "часть пути не является папкой"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(c.name);
        ASSERT_FALSE(file.open(c.mode));
        EXPECT_EQ(common::russianFileReason(file, c.reading), QString::fromUtf8(c.reason));
    }
    // A file without the right to write it (a superuser could write it).
    if (::geteuid() != 0) {
        ASSERT_TRUE(plain.setPermissions(QFileDevice::ReadOwner));
        QFile locked(plain.fileName());
        ASSERT_FALSE(locked.open(QIODevice::WriteOnly));
        EXPECT_EQ(common::russianFileReason(locked), QStringLiteral("нет прав доступа"));
    }
}

} // namespace
