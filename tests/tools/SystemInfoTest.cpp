// The texts of the system information window and the Linux source behind it.
#include "tools/SystemInfo.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QRegularExpression>

namespace {

std::string s(const QString& text) {
    return text.toStdString();
}

// The serial is written in uppercase hex without leading zeros, and a dash goes after the first
// four digits counted from the left. Fewer than five digits leave nothing after the dash: 0 gives
// "0-", and 0x12345 gives "1234-5".
TEST(SystemInfoTexts, SerialNumberIsSplitAfterItsFourthHexDigit) {
    const struct {
        quint32 serial;
        const char* text;
    } cases[] = {
        {0x00ABCDEFu, "ABCD-EF"}, // leading zeros dropped before the split
        {0u, "0-"},
        {0x1A2B3C4Du, "1A2B-3C4D"},
        {0xFu, "F-"},
        {0x12345u, "1234-5"},
        {0xFFFFFFFFu, "FFFF-FFFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(tools::serialNumberText(c.serial)), c.text) << std::hex << c.serial;
}

// Each form has its own rule. The dashed FAT form is read whole, NTFS keeps its last eight digits,
// and a UUID keeps its first eight. Empty or dash-only input gives 0, and a short hex string is
// read whole.
TEST(SystemInfoTexts, SerialNumberFromFileSystemIdentifier) {
    const struct {
        const char* id;
        quint32 serial;
    } cases[] = {
        {"1A2B-3C4D", 0x1A2B3C4Du},                            // FAT, as Windows shows it
        {"0123456789ABCDEF", 0x89ABCDEFu},                     // NTFS: the low 32 bits
        {"0b3e1f2a-5c6d-4e7f-8091-a2b3c4d5e6f7", 0x0B3E1F2Au}, // UUID: the first 32 bits
        {"", 0u},
        {"--", 0u},
        {"ABC", 0xABCu},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tools::volumeSerialFromId(QString::fromLatin1(c.id)), c.serial) << c.id;
}

// The separator is passed in, so results do not depend on the machine's locale; a negative value
// keeps its sign before the first group.
TEST(SystemInfoTexts, NumbersGroupedInThousands) {
    const QChar comma(QLatin1Char(','));
    const struct {
        qint64 value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(tools::groupedThousands(c.value, comma)), c.text) << c.value;
    // A Russian locale groups with a no-break space.
    EXPECT_EQ(tools::groupedThousands(8388608, QChar(0x00A0)),
              QStringLiteral("8\u00A0388\u00A0608"));
}

TEST(SystemInfoTexts, MemoryAndSizeTexts) {
    const QChar comma(QLatin1Char(','));
    EXPECT_EQ(s(tools::memoryLoadText(45)), "45%");
    EXPECT_EQ(s(tools::memoryLoadText(0)), "0%");
    // 8 << 30 bytes divided by 1024 gives 8,388,608 Kb. 1023 bytes round down to 0 Kb, and a size
    // of -1 marks an unreadable size, shown as 0 bytes.
    EXPECT_EQ(s(tools::totalMemoryText(8ull << 30, comma)), "8,388,608 Kb");
    EXPECT_EQ(s(tools::totalMemoryText(1023, comma)), "0 Kb"); // whole kilobytes
    EXPECT_EQ(s(tools::byteCountText(270553174016, comma)), "270,553,174,016 bytes");
    EXPECT_EQ(s(tools::byteCountText(0, comma)), "0 bytes");
    EXPECT_EQ(s(tools::byteCountText(-1, comma)), "0 bytes"); // unreadable
}

// The kind comes from the file system type name, matched regardless of case ("NFS"). udf counts as
// a CD-ROM even when not removable, and fuse.sshfs counts as remote.
TEST(SystemInfoTexts, DriveKindByFileSystemType) {
    const struct {
        const char* type;
        bool removable;
        tools::DriveKind kind;
    } cases[] = {
        {"ext4", false, tools::DriveKind::Fixed},
        {"btrfs", false, tools::DriveKind::Fixed},
        {"overlay", false, tools::DriveKind::Fixed},
        {"vfat", true, tools::DriveKind::Removable},
        {"exfat", true, tools::DriveKind::Removable},
        {"nfs4", false, tools::DriveKind::Remote},
        {"cifs", false, tools::DriveKind::Remote},
        {"fuse.sshfs", false, tools::DriveKind::Remote},
        {"iso9660", true, tools::DriveKind::CdRom},
        {"udf", false, tools::DriveKind::CdRom},
        {"tmpfs", false, tools::DriveKind::RamDisk},
        {"ramfs", false, tools::DriveKind::RamDisk},
        {"NFS", false, tools::DriveKind::Remote},
        {"", false, tools::DriveKind::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tools::driveKindFor(QString::fromLatin1(c.type), c.removable), c.kind) << c.type;
}

TEST(SystemInfoTexts, DriveTypeTexts) {
    const struct {
        tools::DriveKind kind;
        const char* text;
    } cases[] = {
        {tools::DriveKind::Unknown, "Неизвестный тип диска"},
        {tools::DriveKind::NoRootDir, "Путь не существует"},
        {tools::DriveKind::Removable, "Дисковод"},
        {tools::DriveKind::Fixed, "Жестский диск"},
        {tools::DriveKind::Remote, "Удаленный (сетевой) диск"},
        {tools::DriveKind::CdRom, "CD-ROM диск"},
        {tools::DriveKind::RamDisk, "Виртуальный диск"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(tools::driveTypeText(c.kind)), c.text);
}

TEST(SystemInfoTexts, OsVersionFromKernelRelease) {
    const struct {
        const char* release;
        const char* text;
    } cases[] = {
        {"6.1.0-18-amd64", "6.1.0.0"},
        {"6.18.44-fc-v1523", "6.18.44.0"},
        {"5.10", "5.10.0.0"},
        {"4.19.0", "4.19.0.0"},
        {"", "0.0.0.0"},
        {"unknown", "0.0.0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(tools::osVersionText(QString::fromLatin1(c.release))), c.text) << c.release;
}

// 2048 * 1024 bytes is 2,048 Kb. The labels keep the Windows wording while the values are Linux
// paths.
TEST(SystemInfoTexts, GridRowsInTheirOrder) {
    tools::SystemFacts f;
    f.memoryLoad = 45;
    f.totalMemoryBytes = 2048 * 1024;
    f.osVersion = QStringLiteral("6.1.0.0");
    f.platform = QStringLiteral("Linux");
    f.osFolder = QStringLiteral("/usr");
    f.systemFolder = QStringLiteral("/usr/lib/x86_64-linux-gnu");
    f.currentFolder = QStringLiteral("/home/user/projects");
    f.computerName = QStringLiteral("host");
    f.userName = QStringLiteral("user");
    const QList<tools::InfoRow> rows = tools::systemRows(f, QLatin1Char(','));
    const char* expected[][2] = {
        {"Занятая память", "45%"},
        {"Всего оперативной памяти", "2,048 Kb"},
        {"Версия OS", "6.1.0.0"},
        {"Платформа", "Linux"},
        {"Каталог Windows", "/usr"},
        {"Каталог System", "/usr/lib/x86_64-linux-gnu"},
        {"Текущий каталог", "/home/user/projects"},
        {"Имя компьютера", "host"},
        {"Имя пользователя", "user"},
    };
    ASSERT_EQ(rows.size(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(s(rows[i].resource), expected[i][0]);
        EXPECT_EQ(s(rows[i].value), expected[i][1]);
    }
}

TEST(SystemInfoTexts, DriveWithoutMediumShowsReplacementValues) {
    // Leaving the other fields at their defaults gives the rows of a drive without a medium: sizes
    // of 0 bytes, no name, and serial 0 shown as "0-".
    tools::VolumeFacts floppy;
    floppy.rootPath = QStringLiteral("/media/floppy");
    floppy.kind = tools::DriveKind::Removable; // no medium: sizes unreadable, no name, no serial
    const QList<tools::InfoRow> rows = tools::driveRows(floppy, QLatin1Char(','));
    const char* expected[][2] = {
        {"Общий объем", "0 bytes"},     {"Свободное место", "0 bytes"}, {"Имя диска", ""},
        {"Серийный номер диска", "0-"}, {"Тип диска", "Дисковод"},
    };
    ASSERT_EQ(rows.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s(rows[i].resource), expected[i][0]);
        EXPECT_EQ(s(rows[i].value), expected[i][1]);
    }
    EXPECT_EQ(s(tools::volumeItemText(floppy)), "/media/floppy");
    floppy.name = QStringLiteral("DATA");
    // The name is appended in brackets only when it is set.
    EXPECT_EQ(s(tools::volumeItemText(floppy)), "/media/floppy [DATA]");
}

// Reads the running machine, so the checks cover ranges and formats rather than fixed values. The
// version must have the four-part form that osVersionText produces.
TEST(LinuxSystemInfo, ReadsThisMachine) {
    const tools::LinuxSystemInfo linux;
    const tools::SystemFacts f = linux.system();
    EXPECT_GT(f.totalMemoryBytes, 0u);
    EXPECT_GE(f.memoryLoad, 0);
    EXPECT_LE(f.memoryLoad, 100);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.0$"))
                    .match(f.osVersion)
                    .hasMatch())
        << s(f.osVersion);
    EXPECT_TRUE(f.platform.startsWith(QLatin1String("Linux"))) << s(f.platform);
    EXPECT_TRUE(QDir(f.systemFolder).exists()) << s(f.systemFolder);
    EXPECT_EQ(f.currentFolder, QDir::currentPath());
    EXPECT_FALSE(f.userName.isEmpty());

    const QList<tools::VolumeFacts> volumes = linux.volumes();
    ASSERT_FALSE(volumes.isEmpty());
    EXPECT_EQ(s(volumes.front().rootPath), "/"); // the root file system comes first
    const tools::VolumeFacts root = linux.volume(QStringLiteral("/"));
    EXPECT_GT(root.totalBytes, 0);
    EXPECT_GE(root.freeBytes, 0);
    EXPECT_LE(root.freeBytes, root.totalBytes);
}

TEST(LinuxSystemInfo, MissingMountPointIsAPathThatDoesNotExist) {
    const tools::LinuxSystemInfo linux;
    for (const QString& path : {QStringLiteral("/no/such/mount/point"), QDir::tempPath()}) {
        const tools::VolumeFacts v = linux.volume(path);
        // The temporary folder is checked only when it is not a mount point. Otherwise a path that
        // is not a mount point must report NoRootDir and a total of -1, and row 4 is the drive
        // type row.
        if (path == QDir::tempPath() && v.kind != tools::DriveKind::NoRootDir)
            continue; // the temporary folder may be a mount point of its own
        EXPECT_EQ(v.kind, tools::DriveKind::NoRootDir) << s(path);
        EXPECT_EQ(v.totalBytes, -1);
        EXPECT_EQ(s(tools::driveRows(v, QLatin1Char(','))[4].value), "Путь не существует");
    }
}

} // namespace
