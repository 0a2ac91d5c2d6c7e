// kelvor-batch --takeoff: the CSV of a hand-summed fixture, its file named
// from the folder the program started in, and the exit status when it cannot
// be written.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct CliRun {
    int exitCode = -1;
    QByteArray err;
};

CliRun runBatch(const QStringList& arguments, const QString& folder) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(KELVOR_BATCH_EXE), arguments);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardError()};
}

QByteArray bytesOf(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kFixture = QStringLiteral(KELVOR_PROJECT_FIXTURES "/takeoff.json");

// 63 x 5 weighs 4.81 kg/m, 57 x 3 4.00 kg/m (GOST 8509-93, GOST 8732-78):
// 2 × 4.81 × (3.0 + 2.0) = 48.10 kg, 2 × 4.81 × 1.5 = 14.43 kg, 4.00 × 3.9 =
// 15.60 kg; the member with no section is not counted (exit 1 for it).
TEST(TakeoffCli, WritesTheHandSummedTakeoffBesideTheStartingFolder) {
    QTemporaryDir dir;
    const CliRun run =
        runBatch({kFixture, "--out", "files", "--takeoff", "steel.csv", "--quiet"}, dir.path());
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("files/steel.csv")));
    EXPECT_EQ(bytesOf(dir.filePath("steel.csv")),
              QByteArray("family,designation,steel,members,length_m,mass_kg\n"
                         "Уголки равнополочные ГОСТ 8509-93,63 x 5,C245,2,5.000,48.1\n"
                         "Уголки равнополочные ГОСТ 8509-93,63 x 5,C345,1,1.500,14.4\n"
                         "Трубы бесшовные горячедеформированные ГОСТ 8732-78,57 x 3,,1,3.900,"
                         "15.6\n"));
}

TEST(TakeoffCli, AFileThatCannotBeWrittenEndsWithStatus3) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const CliRun run = runBatch({kFixture, "--takeoff", "folder", "--quiet"}, dir.path());
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("folder: cannot be written: ")) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
    // The report and the table were written before.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Takeoff.txt")));

    const CliRun empty = runBatch({kFixture, "--takeoff", ""}, dir.path());
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_TRUE(empty.err.contains("--takeoff needs a file name")) << empty.err.toStdString();
}

} // namespace
