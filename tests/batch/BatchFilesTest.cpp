// kelvor-batch where files meet other writers and limits: a run into a folder
// another run is writing, two runs at once, the takeoff under a file size
// limit, the memory of CSV members against the same members as JSON.

#include "common/FileWriter.h"
#include "ProjectGenerator.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

QByteArray bytesOf(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct Ended {
    int status = -1;
    QString out, err;
};

Ended ended(QProcess& p) {
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void start(QProcess& p, const QString& folder, const QStringList& arguments) {
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(KELVOR_BATCH_EXE), arguments);
}

const QString kRefused = QStringLiteral("сейчас записывает другой расчет");

// Another run holds the report: this one is refused with exit 3 and a
// message, and leaves the files as the other writes them.
TEST(BatchFiles, ARunIntoAFileAnotherRunWritesIsRefused) {
    QTemporaryDir dir;
    writeFile(dir.filePath("p.json"), QByteArray::fromStdString(bench::generatedProject(20)));
    ASSERT_TRUE(QDir(dir.path()).mkdir("out"));
    common::BufferedTextFile other; // the other run's report, half written
    ASSERT_TRUE(other.open(dir.filePath("out/Gen.txt"), common::WriteMode::Create).ok());
    other.add({QStringLiteral("отчет другого расчета")});
    ASSERT_TRUE(other.flush().ok());

    QProcess p;
    start(p, dir.path(), {"p.json", "--out", "out", "--json", "--quiet"});
    const Ended run = ended(p);
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.contains("kelvor-batch: Файл «Gen.txt» " + kRefused))
        << run.err.toStdString();
    const QJsonObject summary = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(summary.value("total_steel_mass").toDouble(), 0.0);
    for (const QJsonValue& m : summary.value("members").toArray())
        EXPECT_FALSE(m.toObject().value("written").toBool());
    EXPECT_EQ(bytesOf(dir.filePath("out/Gen.txt")),
              common::toWindows1251("отчет другого расчета\r\n"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out/Gen_Tab.txt")));

    // Once the other run has finished, the folder may be written again.
    ASSERT_TRUE(other.close().ok());
    QProcess again;
    start(again, dir.path(), {"p.json", "--out", "out", "--quiet"});
    EXPECT_NE(ended(again).status, 3);
    EXPECT_FALSE(bytesOf(dir.filePath("out/Gen.txt")).contains(common::toWindows1251("другого")));
}

// Two projects of the same file name run into one folder at once: whatever
// their timing, the report and the table left are those of one run, whole,
// and a run that was refused says so.
TEST(BatchFiles, TwoRunsAtOnceLeaveOneWholeReport) {
    QTemporaryDir dir;
    // Two projects of about the same size that differ in every member (the
    // second's forces 10,000 kN larger): the files of two runs written over
    // each other at once would be a mixture of both.
    const QByteArray first = QByteArray::fromStdString(bench::generatedProject(3000));
    QByteArray second = first;
    second.replace("\"shifr\": \"generated\"", "\"shifr\": \"second\"");
    second.replace("\"force\": ", "\"force\": 1");
    writeFile(dir.filePath("a.json"), first);
    writeFile(dir.filePath("b.json"), second);
    // Each alone, for the bytes a whole run writes.
    for (const char* name : {"a", "b"}) {
        QProcess p;
        start(p, dir.path(), {QString::fromUtf8(name) + ".json", "--out", name, "--quiet"});
        ASSERT_EQ(ended(p).status, 1);
    }
    const QByteArray reports[] = {bytesOf(dir.filePath("a/Gen.txt")),
                                  bytesOf(dir.filePath("b/Gen.txt"))};
    const QByteArray tables[] = {bytesOf(dir.filePath("a/Gen_Tab.txt")),
                                 bytesOf(dir.filePath("b/Gen_Tab.txt"))};
    ASSERT_NE(reports[0], reports[1]);

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QDir(dir.filePath("same")).removeRecursively();
        QProcess a, b;
        start(a, dir.path(), {"a.json", "--out", "same", "--quiet", "--jobs", "1"});
        start(b, dir.path(), {"b.json", "--out", "same", "--quiet", "--jobs", "1"});
        const Ended endedA = ended(a), endedB = ended(b);
        for (const Ended& e : {endedA, endedB}) {
            EXPECT_TRUE(e.status == 1 || (e.status == 3 && e.err.contains(kRefused)))
                << e.status << " " << e.err.toStdString();
        }
        EXPECT_FALSE(endedA.status == 3 && endedB.status == 3);
        const QByteArray report = bytesOf(dir.filePath("same/Gen.txt"));
        const QByteArray table = bytesOf(dir.filePath("same/Gen_Tab.txt"));
        const bool wholeA = report == reports[0] && table == tables[0];
        const bool wholeB = report == reports[1] && table == tables[1];
        EXPECT_TRUE(wholeA || wholeB) << report.size() << " " << table.size();
        // A run that finished normally wrote what is left unless the other
        // finished after it.
        if (endedA.status == 3) {
            EXPECT_TRUE(wholeB);
        }
        if (endedB.status == 3) {
            EXPECT_TRUE(wholeA);
        }
    }
}

// The takeoff under a file size limit, the limit's signal at its default:
// exit 3 with the reason, the old takeoff as it was, no temporary file left.
TEST(BatchFiles, TheTakeoffUnderAFileSizeLimitLeavesTheOldOne) {
    QTemporaryDir dir;
    writeFile(dir.filePath("p.json"), QByteArray::fromStdString(bench::generatedProject(30)));
    writeFile(dir.filePath("steel.csv"), "old takeoff\n");
    QProcess p;
    p.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{0, 0};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    start(p, dir.path(), {"p.json", "--out", "out", "--takeoff", "steel.csv", "--quiet"});
    const Ended run = ended(p);
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.contains("steel.csv: cannot be written: ")) << run.err.toStdString();
    EXPECT_EQ(bytesOf(dir.filePath("steel.csv")), "old takeoff\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"p.json", "steel.csv"}));
}

// Peak resident memory (KiB) of kelvor-batch run to its end.
long peakKiB(const QString& folder, const QStringList& arguments) {
    std::vector<QByteArray> args{QByteArrayLiteral(KELVOR_BATCH_EXE)};
    for (const QString& a : arguments)
        args.push_back(QFile::encodeName(folder + '/' + a));
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 2)
        return -1;
    return usage.ru_maxrss;
}

// CSV members are read one row at a time: the same members take no more
// memory as CSV than as JSON (the CSV text is the smaller). Read and checked
// only: the passport names no code, so the run stops before designing.
TEST(BatchFiles, CsvMembersTakeNoMoreMemoryThanJson) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps freed memory";
#endif
    QTemporaryDir dir;
    constexpr int kMembers = 60000;
    QByteArray csv = "name;force;length;mu_x;mu_y;kind;gamma_n;gamma_c;steel;limit.rule;"
                     "section.type;section.variant;section.designation\r\n";
    QByteArray json = "{\"passport\": {\"norms\": \"none\"}, \"members\": [\n";
    for (int i = 0; i < kMembers; ++i) {
        const QByteArray n = QByteArray::number(i + 1), force = QByteArray::number(20 + i % 700);
        csv += "S" + n + ";" + force + ";2850;1;1;compression;1.0;0.95;C245;1;1;0;lightest\r\n";
        json += QByteArray(i ? "," : "") + "{\"name\": \"S" + n + "\", \"force\": " + force +
                ", \"length\": 2850, \"mu_x\": 1, \"mu_y\": 1, \"kind\": \"compression\", "
                "\"gamma_n\": 1.0, \"gamma_c\": 0.95, \"steel\": \"C245\", \"limit\": {\"rule\": "
                "1}, \"section\": {\"type\": 1, \"variant\": 0, \"designation\": \"lightest\"}}\n";
    }
    json += "]}";
    writeFile(dir.filePath("members.csv"), csv);
    writeFile(dir.filePath("p.json"), json);
    writeFile(dir.filePath("passport.json"), "{\"passport\": {\"norms\": \"none\"}}");
    ASSERT_LT(csv.size(), json.size());
    const long asJson = peakKiB(dir.path(), {"p.json"});
    const long asCsv = peakKiB(dir.path(), {"passport.json", "--members", "members.csv"});
    ASSERT_GT(asJson, 0);
    ASSERT_GT(asCsv, 0);
    EXPECT_LE(asCsv, asJson) << "CSV " << asCsv << " KiB, JSON " << asJson << " KiB";
}

} // namespace
