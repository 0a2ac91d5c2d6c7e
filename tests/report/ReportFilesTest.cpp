// The report and table files of a project, byte for byte: new files, appended
// members, the fallbacks for missing files and the failures.

#include "report/ReportFiles.h"
#include "common/FileWriter.h"
#include "ExpectedFiles.h"
#include "report/ReportText.h"
#include "ReportFixture.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace reporttest;
using reporttest::setChord;
using reporttest::setDiagonal;
using reporttest::setPassport;

// The bytes a file of these lines holds: Windows-1251, CR LF after each line.
QByteArray fileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += common::toWindows1251(line) + "\r\n";
    return bytes;
}

QByteArray readFile(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

int lineCount(const QByteArray& bytes) {
    return int(bytes.count("\r\n"));
}

QByteArray newReport() {
    return fileBytes(titleLines() + QStringList{q("")} + chordMember());
}

QByteArray newTable() {
    return fileBytes(tableHeadLines() + chordRow());
}

class ReportFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        setPassport(state);
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    // The results window of a member: the lines built, then "Сохранить...".
    common::WriteResult save(bool compression) {
        report.setLines(report::Rez_to_Report(state, compression));
        return report.save(state, compression, append);
    }

    void saveChordAsNewProject() {
        setChord(state);
        append = false;
        ASSERT_TRUE(save(true).ok());
    }

    core::DesignState state;     // the member of the results window
    bool append = false;         // "Сохранить..." appends to the project's files
    report::MemberReport report; // the lines the window shows and saves
    QTemporaryDir dir_;
    QString previous_;
};

// The writers of a given record and its lines (the batch design's road): no
// design state is read, the bytes are those of the windows' saves.
class MemberFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        setPassport(chord);
        setChord(chord);
        setPassport(diagonal);
        setDiagonal(diagonal);
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    static common::WriteResult save(const core::DesignState& s, bool compression, bool append) {
        return report::saveMember(s, report::memberLines(s, compression), compression, append);
    }

    core::DesignState chord, diagonal;
    QTemporaryDir dir_;
    QString previous_;
};

TEST_F(MemberFilesTest, NewProjectThenAppendedMember) {
    const struct {
        const char* what;
        bool firstAppends; // the first member saved as appended
        bool oldFiles;     // files of the same name already there
    } cases[] = {{"new project", false, false},
                 {"new project over old files", false, true},
                 {"appended to missing files", true, false}};
    for (const auto& c : cases) {
        QFile::remove(QStringLiteral("Noname.txt"));
        QFile::remove(QStringLiteral("Noname_Tab.txt"));
        if (c.oldFiles) {
            ASSERT_TRUE(common::writeTextFile(QStringLiteral("Noname.txt"), {q("старый")},
                                              common::WriteMode::Create)
                            .ok());
            ASSERT_TRUE(common::writeTextFile(QStringLiteral("Noname_Tab.txt"), {q("старая")},
                                              common::WriteMode::Create)
                            .ok());
        }
        ASSERT_TRUE(save(chord, true, c.firstAppends).ok()) << c.what;
        EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), newReport()) << c.what;
        EXPECT_EQ(readFile(QStringLiteral("Noname_Tab.txt")), newTable()) << c.what;
        ASSERT_TRUE(save(diagonal, false, true).ok()) << c.what;
        EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), newReport() + fileBytes(diagonalMember()))
            << c.what;
        EXPECT_EQ(readFile(QStringLiteral("Noname_Tab.txt")), newTable() + fileBytes(diagonalRow()))
            << c.what;
    }
}

TEST_F(MemberFilesTest, AReportThatCannotBeCreatedStopsBeforeTheTable) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Noname.txt")));
    const common::WriteResult r = save(chord, true, false);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(QFile::exists(QStringLiteral("Noname_Tab.txt")));
}

TEST_F(ReportFilesTest, LinesAreEmptyUntilBuiltAndLine4NamesTheLoad) {
    EXPECT_EQ(report.lines(), QStringList(36));
    setChord(state);
    report.setLines(report::Rez_to_Report(state, true));
    EXPECT_EQ(report.lines().size(), 36);
    EXPECT_EQ(report.lines()[4], q("Стержень сжат"));
}

TEST_F(ReportFilesTest, FirstSaveCreatesTheReportAndTheTable) {
    saveChordAsNewProject();
    const QByteArray reportBytes = readFile(QStringLiteral("Noname.txt"));
    EXPECT_EQ(lineCount(reportBytes), 43);
    EXPECT_EQ(reportBytes, newReport());
    // Windows-1251, no byte-order mark: "Подбор" is CF EE E4 E1 EE F0.
    EXPECT_TRUE(reportBytes.startsWith("Kelvor V7.1. \xCF\xEE\xE4\xE1\xEE\xF0 "));
    const QByteArray tableBytes = readFile(QStringLiteral("Noname_Tab.txt"));
    EXPECT_EQ(lineCount(tableBytes), 19 + 3);
    EXPECT_EQ(tableBytes, newTable());
}

// The title block names the passport's design code; every other byte of both
// files is the same under each code. The line of SP 16.13330.2017 in
// Windows-1251: "С" D1, "П" CF.
TEST_F(ReportFilesTest, TitleBlockNamesTheDesignCodeOfThePassport) {
    const struct {
        const char* norms;
        QByteArray titleLine; // line 5 of both files, as bytes
    } cases[] = {
        {"СНиП II-23-81*", common::toWindows1251(q("Нормы проектирования стальных консрукций : ")) +
                               "\xD1\xCD\xE8\xCF II-23-81*\r\n"},
        {"СП 53-102-2004", common::toWindows1251(q("Нормы проектирования стальных консрукций : ")) +
                               "\xD1\xCF 53-102-2004\r\n"},
        {"СП 16.13330.2017",
         common::toWindows1251(q("Нормы проектирования стальных консрукций : ")) +
             "\xD1\xCF 16.13330.2017\r\n"},
    };
    const QByteArray snipTitle = fileBytes({titleLines()[4]});
    for (const auto& c : cases) {
        state.codeName = q(c.norms);
        saveChordAsNewProject();
        setDiagonal(state);
        append = true;
        ASSERT_TRUE(save(false).ok()) << c.norms;
        QByteArray report = newReport() + fileBytes(diagonalMember());
        QByteArray table = newTable() + fileBytes(diagonalRow());
        ASSERT_EQ(report.count(snipTitle), 1);
        ASSERT_EQ(table.count(snipTitle), 1);
        report.replace(snipTitle, c.titleLine);
        table.replace(snipTitle, c.titleLine);
        EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), report) << c.norms;
        EXPECT_EQ(readFile(QStringLiteral("Noname_Tab.txt")), table) << c.norms;
    }
}

TEST_F(ReportFilesTest, NextMemberIsAppendedToBothFiles) {
    saveChordAsNewProject();
    setDiagonal(state);
    append = true;
    ASSERT_TRUE(save(false).ok());
    EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), newReport() + fileBytes(diagonalMember()));
    EXPECT_EQ(readFile(QStringLiteral("Noname_Tab.txt")), newTable() + fileBytes(diagonalRow()));
}

TEST_F(ReportFilesTest, NewProjectEmptiesFilesOfTheSameName) {
    ASSERT_TRUE(common::writeTextFile(QStringLiteral("Noname.txt"), {q("старый отчет")},
                                      common::WriteMode::Create)
                    .ok());
    ASSERT_TRUE(common::writeTextFile(QStringLiteral("Noname_Tab.txt"), {q("старая таблица")},
                                      common::WriteMode::Create)
                    .ok());
    saveChordAsNewProject();
    EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), newReport());
    EXPECT_EQ(readFile(QStringLiteral("Noname_Tab.txt")), newTable());
}

TEST_F(ReportFilesTest, AppendingToMissingFilesCreatesThemWithTheirHeads) {
    // "Продолжить" on a member that was never saved, then a save.
    setChord(state);
    append = true;
    ASSERT_TRUE(save(true).ok());
    EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), newReport());
    EXPECT_EQ(readFile(QStringLiteral("Noname_Tab.txt")), newTable());
}

TEST_F(ReportFilesTest, TableAddWritesTheHeadFirstWhenTheTableIsMissing) {
    saveChordAsNewProject();
    ASSERT_TRUE(QFile::remove(QStringLiteral("Noname_Tab.txt")));
    ASSERT_TRUE(report::writeTableAdd(state, true).ok());
    EXPECT_EQ(readFile(QStringLiteral("Noname_Tab.txt")), newTable());
}

TEST_F(ReportFilesTest, ReportThatCannotBeCreatedStopsTheSave) {
    // A folder where the report should go: no one can create the file.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Noname.txt")));
    setChord(state);
    const common::WriteResult r = save(true);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains(q("Ошибка ввода-вывода")));
    EXPECT_TRUE(r.error.contains(QStringLiteral("Noname.txt")));
    EXPECT_TRUE(r.error.contains(q("(это папка, а не файл)"))) << r.error.toStdString();
    EXPECT_FALSE(QFile::exists(QStringLiteral("Noname_Tab.txt"))) << "the rest of the save runs";
}

TEST_F(ReportFilesTest, RepeatedNewSaveAfterATableFailureCompletesBothFiles) {
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Noname_Tab.txt")));
    setChord(state);
    const common::WriteResult r = save(true);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains(QStringLiteral("Noname_Tab.txt")));
    EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), newReport()) << "what was written stays";

    ASSERT_TRUE(QDir().rmdir(QStringLiteral("Noname_Tab.txt")));
    ASSERT_TRUE(report.save(state, true, append).ok());
    EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), newReport());
    EXPECT_EQ(readFile(QStringLiteral("Noname_Tab.txt")), newTable());
}

TEST_F(ReportFilesTest, RepeatedAppendAfterATableFailureDoesNotAppendTheMemberTwice) {
    saveChordAsNewProject();
    ASSERT_TRUE(QFile::rename(QStringLiteral("Noname_Tab.txt"), QStringLiteral("kept.txt")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Noname_Tab.txt")));

    setDiagonal(state);
    append = true;
    ASSERT_FALSE(save(false).ok());
    const QByteArray twoMembers = newReport() + fileBytes(diagonalMember());
    EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), twoMembers);

    ASSERT_TRUE(QDir().rmdir(QStringLiteral("Noname_Tab.txt")));
    ASSERT_TRUE(QFile::rename(QStringLiteral("kept.txt"), QStringLiteral("Noname_Tab.txt")));
    ASSERT_TRUE(report.save(state, false, append).ok());
    EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), twoMembers);
    EXPECT_EQ(readFile(QStringLiteral("Noname_Tab.txt")), newTable() + fileBytes(diagonalRow()));

    // A later save of newly built lines writes again.
    report.setLines(report::Rez_to_Report(state, false));
    ASSERT_TRUE(report.save(state, false, append).ok());
    EXPECT_EQ(lineCount(readFile(QStringLiteral("Noname.txt"))), 43 + 34 + 34);
}

// A place where no file can be created, for any user: the names lead through
// a regular file, as into a folder that does not exist or cannot be written.
TEST_F(ReportFilesTest, FilesThatCannotBeCreatedAnywhereAreReportedAndNothingIsWritten) {
    ASSERT_TRUE(common::writeTextFile(QStringLiteral("file.txt"), {q("чужой файл")},
                                      common::WriteMode::Create)
                    .ok());
    state.reportFileName = QStringLiteral("file.txt/x.txt");
    state.tableFileName = QStringLiteral("file.txt/x_Tab.txt");
    setChord(state);
    const common::WriteResult r = save(true);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains(q("Ошибка ввода-вывода")));
    EXPECT_TRUE(r.error.contains(QStringLiteral("file.txt/x.txt")));
    EXPECT_TRUE(r.error.contains(q("(часть пути не является папкой)"))) << r.error.toStdString();
    EXPECT_EQ(readFile(QStringLiteral("file.txt")), fileBytes({q("чужой файл")}));
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("file.txt")});
}

// An existing report that cannot be opened for appending (here a folder of
// its name, which no user can append to) fails the save; it is never created
// anew in its place, and the table is not appended to either.
TEST_F(ReportFilesTest, ReportThatCannotBeAppendedIsNotEmptied) {
    saveChordAsNewProject();
    const QString name = QStringLiteral("Noname.txt");
    ASSERT_TRUE(QFile::rename(name, QStringLiteral("kept.txt")));
    ASSERT_TRUE(QDir().mkdir(name));
    ASSERT_TRUE(QFile::rename(QStringLiteral("kept.txt"), name + QStringLiteral("/kept.txt")));
    setDiagonal(state);
    append = true;
    const common::WriteResult r = save(false);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains(q("дописать")));
    EXPECT_TRUE(r.error.contains(name));
    EXPECT_EQ(readFile(name + QStringLiteral("/kept.txt")), newReport());
    EXPECT_EQ(QDir(name).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("kept.txt")});
    EXPECT_EQ(readFile(QStringLiteral("Noname_Tab.txt")), newTable());
}

} // namespace
