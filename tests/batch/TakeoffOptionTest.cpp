// kelvor-batch --takeoff: the CSV of the members written, saved whole; a file
// that cannot be written is reported and what was there stays.

#include "batch/TakeoffOption.h"
#include "batch/SteelTakeoff.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace batch;

QByteArray bytesOf(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two members written (angles 2 × 4.81 kg/m × 3 m, a pipe 4.00 kg/m × 3.9 m),
// one left out of the files.
struct Fixture {
    Project project;
    RunResult run;
    Fixture() {
        project.members.resize(3);
        project.members[0].sectionType = core::SectionType::EqualAnglesT;
        project.members[0].length = 3000;
        project.members[0].steelName = QStringLiteral("C245");
        project.members[1].sectionType = core::SectionType::Pipe;
        project.members[1].catalogueVariant = 3;
        project.members[1].length = 3900;
        project.members[2].sectionType = core::SectionType::Pipe;
        project.members[2].length = 6000;
        run.members.resize(3);
        run.members[0].written = true;
        run.members[0].section = QStringLiteral("63 x 5");
        run.members[0].mass = 28.86;
        run.members[1].written = true;
        run.members[1].section = QStringLiteral("57 x 3");
        run.members[1].mass = 15.6;
    }
};

TEST(TakeoffOption, WritesTheCsvOfTheMembersWritten) {
    QTemporaryDir dir;
    const Fixture f;
    const QString file = dir.filePath("takeoff.csv");
    EXPECT_EQ(writeTakeoffFile(file, f.project, f.run), QString());
    EXPECT_EQ(
        bytesOf(file),
        QByteArray("family,designation,steel,members,length_m,mass_kg\n"
                   "Уголки равнополочные ГОСТ 8509-93,63 x 5,C245,1,3.000,28.9\n"
                   "Трубы бесшовные горячедеформированные ГОСТ 8732-78,57 x 3,,1,3.900,15.6\n"));
}

TEST(TakeoffOption, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
    QTemporaryDir dir;
    const Fixture f;
    // A folder where the file should be, and a path through a regular file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QString folder = dir.filePath("folder");
    EXPECT_TRUE(writeTakeoffFile(folder, f.project, f.run)
                    .startsWith(folder + QStringLiteral(": cannot be written: ")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    QFile plain(dir.filePath("plain.csv"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("old");
    plain.close();
    EXPECT_FALSE(writeTakeoffFile(dir.filePath("plain.csv/x.csv"), f.project, f.run).isEmpty());
    EXPECT_EQ(bytesOf(dir.filePath("plain.csv")), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"plain.csv"}));
}

} // namespace
