// kelvor-batch: the checks of a project file, the CSV members, the files
// written, the exit status, --out and the --json summary.

#include "batch/BatchRun.h"
#include "calc/Phi.h"
#include "catalogue/Catalogue.h"
#include "catalogue/LightestSection.h"
#include "common/FileWriter.h"
#include "core/DesignState.h"
#include "ProjectGenerator.h"
#include "report/ReportFiles.h"

#include <cmath>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace {

// A chord in compression and a diagonal in tension of one truss.
const char* const kProject = R"({
  "passport": {"norms": "СНиП II-23-81*", "file": "Ferma1", "shifr": "17-04-КМ",
               "author": "И. Петров", "organisation": "УО \"ЗлНСК\""},
  "members": [
    {"name": "В1", "force": 250, "length": 2850, "mu_x": 1, "mu_y": 1, "kind": "compression",
     "gamma_n": 1.0, "gamma_c": 0.95, "steel": "C245", "assumed_slenderness": 90,
     "limit": {"rule": 1}, "lattice_force": null,
     "section": {"type": 1, "variant": 0, "designation": "lightest"}},
    {"name": "Р2", "force": 120, "length": 3900, "mu_x": 0.8, "mu_y": 1, "kind": "tension",
     "gamma_n": 0.95, "gamma_c": 1, "steel": {"ry": 240}, "limit": {"value": 400},
     "lattice_force": 310, "section": {"type": 9, "variant": 3, "designation": "57 x 3"}}
  ]})";

// The same members as a spreadsheet would save them.
const char* const kMembersCsv =
    "name;force;length;mu_x;mu_y;kind;gamma_n;gamma_c;steel;steel.ry;assumed_slenderness;"
    "limit.rule;limit.value;lattice_force;section.type;section.variant;section.designation\r\n"
    "В1;250;2850;1;1;compression;1.0;0.95;C245;;90;1;;;1;0;lightest\r\n"
    "Р2;120;3900;0.8;1;tension;0.95;1;;240;;;400;310;9;3;57 x 3\r\n";

// Parses the embedded project afresh on every call, so each case edits its own copy and never sees
// another case's changes.
QJsonObject projectObject() {
    return QJsonDocument::fromJson(kProject).object();
}

// Serialises with Qt's default indented layout; the program reads these bytes as an ordinary
// project file.
QByteArray toBytes(const QJsonObject& o) {
    return QJsonDocument(o).toJson();
}

// Gives an empty array when the file cannot be opened, so a missing output file compares as empty;
// callers that need content assert non-empty first.
QByteArray readAll(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper returns only from this helper, so a failed open is recorded as
// a failure but the calling test goes on.
void writeAll(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The captured result of one run of the program; status stays -1 only if it is never filled in.
struct Outcome {
    int status = -1;
    QString out, err;
};

// Each test gets a fresh temporary folder. Inputs go under "in" and outputs under "work", which is
// both the test's and the child's working folder. Keeping inputs apart lets workFiles() prove that
// a refused run wrote nothing.
class BatchRun : public ::testing::Test {
protected:
    // Saves the current folder so that TearDown can put it back, then moves into "work" so that
    // relative paths in the tests and in the program meet there.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir(dir_.path()).mkpath(QStringLiteral("in"));
        QDir(dir_.path()).mkpath(QStringLiteral("work"));
        QDir::setCurrent(work());
    }
    // Runs before the fixture and its QTemporaryDir are destroyed, so the process has left the
    // folder by the time it is removed.
    void TearDown() override { QDir::setCurrent(previous_); }

    QString in(const QString& name) const { return dir_.path() + QStringLiteral("/in/") + name; }
    QString work() const { return dir_.path() + QStringLiteral("/work"); }
    // Lists files and folders alike, so a stray output folder created by --out also counts as
    // "something written".
    QStringList workFiles() const {
        return QDir(work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // Runs the program in the working folder, under the locale `lang` (the
    // language of its messages).
    Outcome run(const QStringList& args, const QString& lang = QStringLiteral("C")) {
        // Runs the program synchronously and decodes both streams as UTF-8.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_MESSAGES override LANG, and gettext's LANGUAGE overrides it for messages,
        // so all three are dropped to let `lang` alone decide the language.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), lang);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work());
        // KELVOR_BATCH_EXE is supplied by the build as a string literal path.
        p.start(QStringLiteral(KELVOR_BATCH_EXE), args);
        // The run is limited to 60 s; the exit status and code read below show whether it finished
        // normally.
        p.waitForFinished(60000);
        // A crash (a sanitizer report in scripts/check) is no exit status.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << args.join(u' ').toStdString();
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    // Overwrites in/p.json on each call and passes its path first, ahead of any extra options.
    Outcome runProject(const QByteArray& json, QStringList extra = {},
                       const QString& lang = QStringLiteral("C")) {
        writeAll(in(QStringLiteral("p.json")), json);
        return run(QStringList{in(QStringLiteral("p.json"))} + extra, lang);
    }

private:
    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir dir_;
    QString previous_;
};

// A member field set (or removed with an undefined value) for one case.
QByteArray withMemberField(int index, const QString& path, const QJsonValue& value) {
    // Paths have at most one dot: "section.designation" edits the key "designation" inside the
    // member's "section" object, and any part after the second is ignored.
    QJsonObject root = projectObject();
    QJsonArray members = root.value(QStringLiteral("members")).toArray();
    // QJsonArray and QJsonObject are value types, so the edited member must be written back into
    // the array and the array back into the root below.
    QJsonObject m = members[index].toObject();
    const QStringList parts = path.split(QLatin1Char('.'));
    if (parts.size() == 1) {
        if (value.isUndefined())
            m.remove(path);
        else
            m.insert(path, value);
    } else {
        // A missing or non-object field gives an empty object here, so a dotted path on an absent
        // field creates that object with just the one key.
        QJsonObject inner = m.value(parts[0]).toObject();
        if (value.isUndefined())
            inner.remove(parts[1]);
        else
            inner.insert(parts[1], value);
        m.insert(parts[0], inner);
    }
    members[index] = m;
    root.insert(QStringLiteral("members"), members);
    return toBytes(root);
}

} // namespace

// Each case makes one edit to a valid project and expects exit 2. The problem must be on the first
// line, followed only by the closing line, and the work folder must stay empty.
TEST_F(BatchRun, BadInputIsReportedExactlyAndNothingIsWritten) {
    struct Case {
        int member;
        const char* field;
        QJsonValue value;
        QString message;
    };
    // 51 characters, one more than the 50 the name check allows.
    const QString longName(51, QLatin1Char('x'));
    const Case cases[] = {
        {0, "force", QJsonValue(QJsonValue::Undefined), "member 1 (\"В1\"): force: missing"},
        {0, "steel", "C999",
         "member 1 (\"В1\"): steel: unknown steel \"C999\" (grades: C235, C245, C255, C275, C285, "
         "C345, C345K, C375, 20, 16Г2АФ; or {\"ry\": 200 ... 400})"},
        {0, "force", -250, "member 1 (\"В1\"): force: must lie within 0 ... 99999.99"},
        // Beyond the dialog's mask: the report's whole numbers never see it.
        {0, "length", 1e20, "member 1 (\"В1\"): length: must be more than 0 and at most 99999.99"},
        {1, "force", 9.3e18, "member 2 (\"Р2\"): force: must lie within 0 ... 99999.99"},
        {1, "mu_x", 0, "member 2 (\"Р2\"): mu_x: must be more than 0 and at most 9.999"},
        {1, "section.designation", "57 x 2",
         "member 2 (\"Р2\"): section.designation: no row \"57 x 2\" in the catalogue of section "
         "type 9 (variant 3)"},
        {0, "force", "250", "member 1 (\"В1\"): force: must be a number"},
        {0, "section.type", 10, "member 1 (\"В1\"): section.type: must be a whole number 1 ... 9"},
        {0, "section.variant", 3, "member 1 (\"В1\"): section.variant: type 1 takes 0 or 1"},
        {0, "gamma_n", 1.6, "member 1 (\"В1\"): gamma_n: must lie within 0.5 ... 1.5"},
        {1, "steel", QJsonObject{{"ry", 240.5}},
         "member 2 (\"Р2\"): steel.ry: must be a whole number 200 ... 400"},
        {1, "limit", QJsonObject{{"rule", 1}},
         "member 2 (\"Р2\"): limit.rule: a rule applies to compression only; a member in tension "
         "takes {\"value\": 120 ... 400}"},
        {0, "limit", QJsonObject{{"value", 119}},
         "member 1 (\"В1\"): limit.value: must be a whole number 120 ... 400"},
        {0, "assumed_slenderness", 201,
         "member 1 (\"В1\"): assumed_slenderness: must be a whole number 0 ... 200"},
        {0, "kind", "compressed",
         "member 1 (\"В1\"): kind: must be \"compression\" or \"tension\""},
        {0, "name", longName,
         QStringLiteral("member 1 (\"%1\"): name: longer than 50 characters").arg(longName)},
        {0, "name", "В1 ✓", "member 1 (\"В1 ✓\"): name: cannot be written in Windows-1251"},
        // A line break in the name cannot forge a line of its own.
        {0, "name", "В1\nmember 2 (Р2): all good",
         "member 1 (\"В1\\nmember 2 (Р2): all good\"): name: must not hold line breaks or "
         "control characters"},
        {0, "section.tees", "beam", "member 1 (\"В1\"): section.tees: only for type 5"},
        {0, "mu-y", 1, "member 1 (\"В1\"): mu-y: unknown field"},
    };
    // Every case starts from the unedited project, so exactly one problem is present.
    for (const Case& c : cases) {
        const Outcome r =
            runProject(withMemberField(c.member, QString::fromUtf8(c.field), c.value));
        EXPECT_EQ(r.status, 2) << c.message.toStdString();
        // The whole line, then the closing line of the run.
        EXPECT_TRUE(r.err.startsWith(c.message + QLatin1Char('\n'))) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("nothing written\n"))) << r.err.toStdString();
        // Exactly two newlines means one problem line plus the closing line. An edit that set off
        // a second complaint would fail here.
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 2) << r.err.toStdString();
        EXPECT_TRUE(workFiles().isEmpty()) << c.message.toStdString();
        // Removes the work folder itself and recreates it, so a case that wrongly wrote files
        // cannot spoil the emptiness check of the next one.
        QDir(work()).removeRecursively();
        QDir().mkpath(work());
    }
}

// The messages are Russian under a Russian locale, English under any other;
// the exit status and what is written do not depend on it.
TEST_F(BatchRun, MessagesInTheLanguageOfTheLocale) {
    // Two problems in one project: the negative force on member 1, and an unknown key spliced in
    // after member 2's name in the serialised text. This shows that every problem is reported, not
    // just the first.
    QByteArray json = withMemberField(0, QStringLiteral("force"), -250);
    json.replace("\"Р2\"", "\"Р2\", \"colour\": \"red\"");
    struct Case {
        const char* lang;
        const char* err;
    };
    // "C" and en_US give identical English text; ru_RU changes the lines and the closing line's
    // wording but keeps the "kelvor-batch:" prefix.
    const Case cases[] = {
        {"C", "member 1 (\"В1\"): force: must lie within 0 ... 99999.99\n"
              "member 2 (\"Р2\"): colour: unknown field\n"
              "kelvor-batch: 2 problem(s) in the input; nothing written\n"},
        {"en_US.UTF-8", "member 1 (\"В1\"): force: must lie within 0 ... 99999.99\n"
                        "member 2 (\"Р2\"): colour: unknown field\n"
                        "kelvor-batch: 2 problem(s) in the input; nothing written\n"},
        {"ru_RU.UTF-8", "Стержень 1 «В1», поле «force»: должно лежать в пределах от 0 до 99999.99\n"
                        "Стержень 2 «Р2», поле «colour»: неизвестное поле\n"
                        "kelvor-batch: ошибок во входных данных: 2; ничего не записано\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = runProject(json, {}, QString::fromLatin1(c.lang));
        EXPECT_EQ(r.status, 2) << c.lang;
        EXPECT_EQ(r.err, QString::fromUtf8(c.err)) << c.lang;
        // The language changes only the text; nothing is written in any locale.
        EXPECT_TRUE(workFiles().isEmpty()) << c.lang;
    }
    // A member that fails: its line in Russian; the --json summary stays English.
    const Outcome failing = runProject(withMemberField(0, QStringLiteral("force"), 99999),
                                       {QStringLiteral("--json")}, QStringLiteral("ru_RU.UTF-8"));
    EXPECT_EQ(failing.status, 1);
    EXPECT_TRUE(failing.err.startsWith(QStringLiteral("Стержень 1 «В1», поле «сечение»: ни один "
                                                      "профиль не проходит проверку устойчивости")))
        << failing.err.toStdString();
    // The machine-readable problem text in --json stays English even under a Russian locale.
    EXPECT_TRUE(failing.out.contains(QStringLiteral("\"problem\": \"no row meets the stability "
                                                    "check")))
        << failing.out.toStdString();
}

// Shape errors of the passport and the project as a whole. None of them names a member, so the
// tests use contains rather than a first-line match.
TEST_F(BatchRun, BadPassportAndProjectShapes) {
    struct Case {
        QByteArray json;
        const char* message;
    };
    QJsonObject longFile = projectObject();
    QJsonObject passport = longFile.value(QStringLiteral("passport")).toObject();
    // "Ferma12345X" has 11 characters, one over the limit of 10.
    passport.insert(QStringLiteral("file"), QStringLiteral("Ferma12345X"));
    longFile.insert(QStringLiteral("passport"), passport);
    QJsonObject pathFile = projectObject();
    // `passport` is reused and edited cumulatively. Each later case sets "file" again, so every
    // project carries only its own single fault.
    passport.insert(QStringLiteral("file"), QStringLiteral("../x"));
    pathFile.insert(QStringLiteral("passport"), passport);
    QJsonObject badNorms = projectObject();
    passport.insert(QStringLiteral("file"), QStringLiteral("F"));
    passport.insert(QStringLiteral("norms"), QStringLiteral("СНиП"));
    badNorms.insert(QStringLiteral("passport"), passport);
    // An empty members array is refused just as a missing one would be.
    QJsonObject noMembers = projectObject();
    noMembers.insert(QStringLiteral("members"), QJsonArray());
    // The truncated text `{"passport": ` is 13 bytes, so the parser reports column 14, one past
    // its end.
    const Case cases[] = {
        {toBytes(longFile), "passport: file: longer than 10 characters"},
        {toBytes(pathFile), "passport: file: must be a file name, not a path"},
        {toBytes(badNorms),
         "passport: norms: must be \"СНиП II-23-81*\", \"СП 53-102-2004\" or \"СП 16.13330.2017\""},
        {toBytes(noMembers), "members: must be a non-empty list"},
        {QByteArray("{\"passport\": "),
         "project: not valid JSON at line 1, column 14: the text ends before the project does"},
    };
    for (const Case& c : cases) {
        const Outcome r = runProject(c.json);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        // Refused input leaves no files, whichever check caught it.
        EXPECT_TRUE(workFiles().isEmpty());
    }
}

// Input that once went through unnoticed: exit 2, the problem named on the
// first line, nothing written and no output folder created.
TEST_F(BatchRun, HostileInputIsRefusedAndNothingIsWritten) {
    // A passport with no members, used for the cases that take their members from CSV through
    // --members.
    QJsonObject passportOnly = projectObject();
    passportOnly.remove(QStringLiteral("members"));
    writeAll(in(QStringLiteral("passport.json")), toBytes(passportOnly));
    writeAll(in(QStringLiteral("twice.json")),
             QByteArray(kProject).replace("\"force\": 120,", "\"force\": 120, \"force\": 1200,"));
    const QByteArray csv(kMembersCsv);
    // Appends a second "force" column: the head line has 17 names with force second, so the
    // duplicate is column 18.
    writeAll(in(QStringLiteral("columns.csv")),
             QByteArray(csv).replace("section.designation\r\n", "section.designation;force\r\n"));
    writeAll(in(QStringLiteral("quote.csv")), QByteArray(csv).replace("Р2;", "\"Р2;"));
    // Beyond 256 MiB without taking the room: a sparse file.
    QFile large(in(QStringLiteral("large.json")));
    // resize() past the end creates a sparse file one byte over the input limit without using that
    // much disk.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(batch::kMaxInputBytes + 1));
    large.close();

    const QString out = QStringLiteral("--out");
    const QString members = QStringLiteral("--members");
    struct Case {
        QStringList args;
        QString firstLine;
    };
    // /dev/zero never ends and reports no useful size, so the program must stop on the bytes it
    // has read. It is tried both as the project and as the CSV.
    const Case cases[] = {
        {{in(QStringLiteral("twice.json")), out, QStringLiteral("r")},
         QStringLiteral("member 2 (\"Р2\"): force: given more than once (line 9)")},
        {{in(QStringLiteral("passport.json")), members, in(QStringLiteral("columns.csv")), out,
          QStringLiteral("r")},
         QStringLiteral("members: force: given more than once (columns 2 and 18 of the head "
                        "line)")},
        {{in(QStringLiteral("passport.json")), members, in(QStringLiteral("quote.csv")), out,
          QStringLiteral("r")},
         QStringLiteral("members: line 3: a quote opened here is never closed")},
        {{in(QStringLiteral("p.json")), out, QString()},
         QStringLiteral("kelvor-batch: --out needs a folder name, not an empty text")},
        {{in(QStringLiteral("large.json")), out, QStringLiteral("r")},
         in(QStringLiteral("large.json")) + QStringLiteral(": larger than 256 MiB; not read")},
        {{QStringLiteral("/dev/zero"), out, QStringLiteral("r")},
         QStringLiteral("/dev/zero: larger than 256 MiB; not read")},
        {{in(QStringLiteral("passport.json")), members, QStringLiteral("/dev/zero")},
         QStringLiteral("/dev/zero: larger than 256 MiB; not read")},
    };
    // The project file for the empty --out case, which must be refused for the option alone.
    writeAll(in(QStringLiteral("p.json")), kProject);
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.firstLine.toStdString();
        // section(..., 0, 0) keeps only the first line of standard error.
        EXPECT_EQ(r.err.section(QLatin1Char('\n'), 0, 0), c.firstLine) << r.err.toStdString();
        EXPECT_TRUE(workFiles().isEmpty()) << c.firstLine.toStdString();
    }
}

// The summary lost on a full disk is a failure to write: exit 3, said on
// standard error; the files written stay.
TEST_F(BatchRun, JsonSummaryThatCannotBeWrittenFails) {
    // Every write to /dev/full fails with "No space left on device", so the --json summary on
    // standard output cannot be written. The report files, written before it, must remain.
    writeAll(in(QStringLiteral("p.json")), kProject);
    QProcess p;
    p.setWorkingDirectory(work());
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(KELVOR_BATCH_EXE),
            {in(QStringLiteral("p.json")), QStringLiteral("--json")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 3);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
              QStringLiteral("kelvor-batch: the --json summary could not be written to standard "
                             "output: No space left on device\n"));
    EXPECT_EQ(workFiles(),
              (QStringList{QStringLiteral("Ferma1.txt"), QStringLiteral("Ferma1_Tab.txt")}));
}

// The same members given as JSON, as UTF-8 CSV and as Windows-1251 CSV must produce byte-identical
// report and table files. Each run goes to its own --out folder.
TEST_F(BatchRun, CsvMembersGiveTheSameFilesAsTheProjectFile) {
    QJsonObject passportOnly = projectObject();
    passportOnly.remove(QStringLiteral("members"));
    writeAll(in(QStringLiteral("passport.json")), toBytes(passportOnly));
    writeAll(in(QStringLiteral("members.csv")), kMembersCsv);
    // The CSV saved by a Russian spreadsheet: Windows-1251.
    writeAll(in(QStringLiteral("members1251.csv")),
             common::toWindows1251(QString::fromUtf8(kMembersCsv)));

    const Outcome fromJson =
        runProject(kProject, {QStringLiteral("--out"), QStringLiteral("json")});
    const QStringList csvArgs = {in(QStringLiteral("passport.json")), QStringLiteral("--members")};
    const Outcome fromCsv =
        run(csvArgs + QStringList{in(QStringLiteral("members.csv")), QStringLiteral("--out"),
                                  QStringLiteral("csv")});
    const Outcome fromCsv1251 =
        run(csvArgs + QStringList{in(QStringLiteral("members1251.csv")), QStringLiteral("--out"),
                                  QStringLiteral("csv1251")});
    ASSERT_EQ(fromJson.status, 0) << fromJson.err.toStdString();
    ASSERT_EQ(fromCsv.status, 0) << fromCsv.err.toStdString();
    ASSERT_EQ(fromCsv1251.status, 0) << fromCsv1251.err.toStdString();
    // The JSON run is the reference; a non-empty check guards against three equally missing files
    // comparing equal.
    for (const char* name : {"Ferma1.txt", "Ferma1_Tab.txt"}) {
        const QByteArray expected = readAll(work() + QStringLiteral("/json/") + name);
        ASSERT_FALSE(expected.isEmpty()) << name;
        EXPECT_EQ(readAll(work() + QStringLiteral("/csv/") + name), expected) << name;
        EXPECT_EQ(readAll(work() + QStringLiteral("/csv1251/") + name), expected) << name;
    }
}

// A CSV cell that does not parse as a number gets the same message as a JSON string in a number
// field.
TEST_F(BatchRun, CsvCellsAreCheckedLikeTheProjectFile) {
    QJsonObject passportOnly = projectObject();
    passportOnly.remove(QStringLiteral("members"));
    writeAll(in(QStringLiteral("passport.json")), toBytes(passportOnly));
    QByteArray csv = kMembersCsv;
    csv.replace("В1;250;", "В1;25O;"); // a letter O typed for a zero
    writeAll(in(QStringLiteral("members.csv")), csv);
    const Outcome r = run({in(QStringLiteral("passport.json")), QStringLiteral("--members"),
                           in(QStringLiteral("members.csv"))});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("member 1 (\"В1\"): force: must be a number\n")));
    EXPECT_TRUE(workFiles().isEmpty());
}

// Each case pairs an exit status with the files expected. The table has 19 head lines and three
// per written member: for "all pass" that is 19 + 3·2 = 25 CRLF.
TEST_F(BatchRun, ExitStatusAndWhatIsWritten) {
    struct Case {
        const char* what;
        QByteArray json;
        int status;
        QStringList files;
        int membersInTable; // rows of three lines after the 19 lines of the head
    };
    // Member 1 left without a passing row: 20000 kN.
    const QByteArray noRow = withMemberField(0, QStringLiteral("force"), 20000);
    // Member 2 kept with an over-stressed section: 57 x 3 carries about 50 kN.
    const QByteArray overStressed = withMemberField(1, QStringLiteral("force"), 400);
    // Member 2 thicker than the steel's range: 16Г2АФ covers 6 to 9 mm.
    QJsonObject root = QJsonDocument::fromJson(noRow).object();
    QJsonArray members = root.value(QStringLiteral("members")).toArray();
    QJsonObject second = members[1].toObject();
    second.insert(QStringLiteral("steel"), QStringLiteral("16Г2АФ"));
    members[1] = second;
    root.insert(QStringLiteral("members"), members);
    const QByteArray noneWritten = toBytes(root);

    const QStringList both = {QStringLiteral("Ferma1.txt"), QStringLiteral("Ferma1_Tab.txt")};
    const Case cases[] = {
        {"all pass", kProject, 0, both, 2},
        {"no row passes for member 1", noRow, 1, both, 1},
        {"member 2 over-stressed, written", overStressed, 1, both, 2},
        {"nothing to write", noneWritten, 1, {}, 0},
    };
    for (const Case& c : cases) {
        // Cleared before each case so that files left by an earlier case cannot count toward this
        // one.
        QDir(work()).removeRecursively();
        QDir().mkpath(work());
        const Outcome r = runProject(c.json);
        EXPECT_EQ(r.status, c.status) << c.what << r.err.toStdString();
        EXPECT_EQ(workFiles(), c.files) << c.what;
        if (!c.files.isEmpty()) {
            const QByteArray table = readAll(work() + QStringLiteral("/Ferma1_Tab.txt"));
            // The line count shows how many members reached the table, not just that it exists.
            EXPECT_EQ(table.count("\r\n"), 19 + 3 * c.membersInTable) << c.what;
        }
    }
}

// Each failure gets a line on standard error naming the member. For no qualifying section it gives
// the closest row; for an over-stressed section it gives the stress and says the member was still
// written.
TEST_F(BatchRun, FailuresAreNamedOnStandardError) {
    const Outcome noRow = runProject(withMemberField(0, QStringLiteral("force"), 20000));
    EXPECT_TRUE(noRow.err.contains(
        QStringLiteral("member 1 (\"В1\"): section: no row meets the stability check sigma <= "
                       "Ry*gammaC; the closest is 250 x 30")))
        << noRow.err.toStdString();
    const Outcome over = runProject(withMemberField(1, QStringLiteral("force"), 400));
    EXPECT_TRUE(over.err.contains(QStringLiteral("member 2 (\"Р2\"): section: strength: sigma = ")))
        << over.err.toStdString();
    EXPECT_TRUE(over.err.contains(QStringLiteral("; written with the failure shown\n")));
    // The report shows the failure as the windows do for a section kept after "No".
    const QString report = common::fromWindows1251(readAll(work() + QStringLiteral("/Ferma1.txt")));
    EXPECT_TRUE(report.contains(QStringLiteral("% - НЕДОПУСТИМО!")));
}

// A nested --out path is created with its intermediate folder, and only that folder appears in the
// work folder.
TEST_F(BatchRun, OutFolderIsCreated) {
    const Outcome r = runProject(
        kProject, {QStringLiteral("--out"), QStringLiteral("a/b"), QStringLiteral("--quiet")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(work() + QStringLiteral("/a/b")).entryList(QDir::Files),
              (QStringList{QStringLiteral("Ferma1.txt"), QStringLiteral("Ferma1_Tab.txt")}));
    EXPECT_EQ(workFiles(), QStringList{QStringLiteral("a")});
}

// Checks the --json summary against values derived from the project's own inputs.
TEST_F(BatchRun, JsonSummary) {
    const Outcome r = runProject(kProject, {QStringLiteral("--json")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject summary = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QJsonArray members = summary.value(QStringLiteral("members")).toArray();
    ASSERT_EQ(members.size(), 2);
    const QJsonObject chord = members[0].toObject();
    const QJsonObject tie = members[1].toObject();
    EXPECT_EQ(chord.value(QStringLiteral("pass")).toBool(), true);
    // 240 MPa is the Ry the program chooses for C245 in this member under the project's code.
    EXPECT_EQ(chord.value(QStringLiteral("ry")).toDouble(), 240);
    EXPECT_TRUE(chord.value(QStringLiteral("phi")).isDouble());
    // Two angles: the member mass is both angles', the steel the same.
    EXPECT_DOUBLE_EQ(chord.value(QStringLiteral("steel_mass")).toDouble(),
                     chord.value(QStringLiteral("mass")).toDouble());
    // utilisation is σ divided by Ry·γc, here 240 × 0.95 = 228 MPa from member 1's γc.
    EXPECT_NEAR(chord.value(QStringLiteral("utilisation")).toDouble(),
                chord.value(QStringLiteral("sigma")).toDouble() / (240 * 0.95), 1e-12);
    // A pipe in tension: one section, no φ; 57 x 3 is 4 kg/m over 3.9 m.
    EXPECT_EQ(tie.value(QStringLiteral("section")).toString(), QStringLiteral("57 x 3"));
    EXPECT_TRUE(tie.value(QStringLiteral("phi")).isNull());
    // 4 kg/m × 3.9 m = 15.6 kg.
    EXPECT_NEAR(tie.value(QStringLiteral("mass")).toDouble(), 4 * 3.9, 1e-9);
    EXPECT_DOUBLE_EQ(tie.value(QStringLiteral("steel_mass")).toDouble(),
                     tie.value(QStringLiteral("mass")).toDouble());
    // The total is the sum of the members' steel masses.
    EXPECT_DOUBLE_EQ(summary.value(QStringLiteral("total_steel_mass")).toDouble(),
                     chord.value(QStringLiteral("steel_mass")).toDouble() +
                         tie.value(QStringLiteral("steel_mass")).toDouble());
    EXPECT_EQ(summary.value(QStringLiteral("report")).toString(), QStringLiteral("Ferma1.txt"));
}

// A member's record keeps the governing element and the filler plates as the
// checks gave them, under SP 16.13330.2017 and the older codes alike.
TEST(LocalRecord, KeepsTheGoverningElementAndTheFillerPlates) {
    // The same record check runs under both codes. A LocalRecord must copy every field of the
    // governing element check and of the filler plates exactly as calc produced them.
    for (const int code : {int(calc::CodeSp16), int(calc::CodeSnip)}) {
        calc::LocalStabilityInput in;
        in.code = code;
        in.Ry = 240;
        in.lambdaBar = 2.22;
        calc::LocalChecks checks;
        checks.stability = calc::localStability(calc::TeeShape{271.5, 220, 9.5, 13.5, 24}, in);
        // 1228 mm is 4 × 307, the 40·i rule with i = 3.07 as used in JsonLocalChecks. The count is
        // max(2, ceil(3000 / 1228) − 1) = max(2, 3 − 1) = 2.
        checks.fillers = calc::fillerPlates(code, false, 3.07, 3000);
        const batch::LocalRecord record(checks);
        const calc::LocalElementCheck& g = checks.stability->governingCheck();
        ASSERT_TRUE(record.governing());
        EXPECT_EQ(record.governing()->element, g.element);
        EXPECT_EQ(record.governing()->value, g.value);
        EXPECT_EQ(record.governing()->limit, g.limit);
        EXPECT_EQ(record.governing()->ratio(), g.ratio());
        EXPECT_EQ(record.governing()->clause, g.clause);
        // This tee at λ̄ = 2.22 fails its local stability, so the record must report a failure.
        EXPECT_FALSE(record.passes());
        ASSERT_TRUE(record.fillers());
        EXPECT_EQ(record.fillers()->maxSpacing, 1228);
        EXPECT_EQ(record.fillers()->count, 2);
        EXPECT_EQ(record.fillers()->clause, checks.fillers->clause);
    }
    // A record with no checks has neither part and counts as passing.
    const batch::LocalRecord none;
    EXPECT_FALSE(none.governing());
    EXPECT_FALSE(none.fillers());
    EXPECT_TRUE(none.passes());
}

// The summary is written member by member, yet its bytes are those Qt writes
// for the whole document (keys in order, four blanks a level), also with no
// member at all.
TEST(SummaryJson, TheBytesOfTheWholeDocument) {
    // `none` has no members; `some` has three members covering written and not written, passing
    // and failing, compression with φ and tension without, and stability checks on member 1 only.
    batch::RunResult none;
    batch::RunResult some;
    some.reportFile = QStringLiteral("F.txt");
    some.tableFile = QStringLiteral("F_Tab.txt");
    some.ioError = QStringLiteral("F.txt: No space left on device");
    for (int i = 1; i <= 3; ++i) {
        batch::MemberOutcome m;
        m.number = i;
        m.name = QStringLiteral("В%1").arg(i);
        m.written = i != 2;
        m.passes = i == 1;
        m.section = QStringLiteral("100 x 7");
        m.sigma = 200;
        m.ryGammaC = 240;
        m.tension = i == 3;
        if (!m.tension)
            m.fi = 0.5;
        calc::LocalChecks local;
        local.fillers = calc::fillerPlates(calc::CodeSnip, m.tension, 3.08, 3000);
        if (i == 1) {
            calc::LocalStabilityInput in;
            in.Ry = 240;
            in.lambdaBar = 2;
            local.stability = calc::localStability(calc::AngleShape{100, 100, 7, 12}, in);
        }
        m.local = batch::LocalRecord(local);
        some.members.push_back(m);
    }
    // QJsonObject keeps its keys sorted, so the streamed text equals Qt's re-serialisation only if
    // keys come in that sorted order with Qt's four-space indentation.
    for (const batch::RunResult* r : {&none, &some}) {
        const QByteArray text = batch::summaryJson(*r);
        QJsonParseError error;
        const QJsonDocument whole = QJsonDocument::fromJson(text, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
        EXPECT_EQ(text, whole.toJson(QJsonDocument::Indented));
    }
    const QJsonObject root = QJsonDocument::fromJson(batch::summaryJson(some)).object();
    EXPECT_EQ(root.value(QStringLiteral("members")).toArray().size(), 3);
    // An I/O error is carried into the summary as "io_error".
    EXPECT_EQ(root.value(QStringLiteral("io_error")).toString(), some.ioError);
}

// The local checks in --json: the compressed pair of angles has its legs'
// local stability (SNiP cites SP 53-102-2004) and its filler plates, 40·i of
// one angle's ix as the catalogue prints it, at least two over 2850 mm; the
// pipe in tension has neither (null, not missing).
TEST_F(BatchRun, JsonLocalChecks) {
    // Checks the local-check fields the --json summary gives for the compressed pair of angles and
    // for the pipe in tension.
    const Outcome r = runProject(kProject, {QStringLiteral("--json")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonArray members =
        QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("members")).toArray();
    const QJsonObject chord = members[0].toObject();
    const QJsonObject tie = members[1].toObject();

    const QJsonObject local = chord.value(QStringLiteral("local_stability")).toObject();
    EXPECT_EQ(local.value(QStringLiteral("passes")).toBool(), true);
    EXPECT_EQ(local.value(QStringLiteral("element")).toString(), QStringLiteral("leg"));
    const double ratio = local.value(QStringLiteral("ratio")).toDouble();
    EXPECT_GT(ratio, 0);
    EXPECT_LE(ratio, 1);
    // λ̄ of the chord held within [0.8, 4]: the limit 0.40 + 0.07·λ̄ lies in [0.456, 0.68].
    const double limit = local.value(QStringLiteral("limit")).toDouble();
    EXPECT_GE(limit, 0.456);
    EXPECT_LE(limit, 0.68);
    EXPECT_EQ(local.value(QStringLiteral("clause")).toString(),
              QStringLiteral("п. 8.3.7, табл. 9, ф. (33) СП 53-102-2004"));

    // The chord's section is looked up by its designation in the equal-angle list to read its ix.
    const catalogue::Table& angles = catalogue::table(catalogue::Id::UgolRavnKor);
    const int row = catalogue::findDesignation(catalogue::GridList::EqualShort,
                                               chord.value(QStringLiteral("section")).toString());
    ASSERT_GE(row, 0);
    const double ix = angles.value(row, angles.column("ix")); // cm, two decimals
    // Rounding ix·100 to an integer before multiplying by 4 avoids floating-point error. For ix =
    // 3.07 cm that is 307 × 4 = 1228 mm.
    const int spacing = int(std::lround(ix * 100)) * 4;       // 40·i in mm
    const QJsonObject plates = chord.value(QStringLiteral("filler_plates")).toObject();
    EXPECT_EQ(plates.value(QStringLiteral("max_spacing_mm")).toInt(), spacing);
    // For a spacing of 1228 mm over 2850 mm: ceil(2.32) − 1 = 2, and at least two plates.
    EXPECT_EQ(plates.value(QStringLiteral("count")).toInt(),
              std::max(2, int(std::ceil(2850.0 / spacing)) - 1));

    // contains() first, then isNull(): the key must be present with a null value, not left out.
    ASSERT_TRUE(tie.contains(QStringLiteral("local_stability")));
    EXPECT_TRUE(tie.value(QStringLiteral("local_stability")).isNull());
    ASSERT_TRUE(tie.contains(QStringLiteral("filler_plates")));
    EXPECT_TRUE(tie.value(QStringLiteral("filler_plates")).isNull());
}

// A member designed by hand under SP 16.13330.2017: a seamless pipe 57 x 4
// (ГОСТ 8732-78: A = 6.66 cm², i = 1.879 cm, t = 4 mm) of steel C255, N = 80 kN
// in compression, l = 2000 mm, μx = μy = 1, γn = γc = 1, limit rule 1.
//   Ry: В.3, C255 "от 4 до 10" → Ry = 240 MPa (SNiP table 51* would give 250).
//   λ = 2000 / (10 · 1.879) = 106.44;  λ̄ = 106.44 · √(240 / 206000) = 3.6331.
//   Pipe: buckling curve a, α = 0.03, β = 0.06:
//   δ = 9.87 · (1 − 0.03 + 0.06 · 3.6331) + 3.6331² = 24.9247            (9)
//   φ = 0.5 · (24.9247 − √(24.9247² − 39.48 · 3.6331²)) / 3.6331² = 0.5651 (8)
//   (7.6 / λ̄² = 0.5758 does not govern).
//   σ = 10 · 80 / (6.66 · 0.5651) = 212.56 MPa < Ry·γc = 240 MPa;
//   Δ = (240 − 212.56) / 240 = 11.43 %.
//   α = 212.56 / 240 = 0.8857, λu = 180 − 60 · 0.8857 = 126.86.
// A second member of C235 angles has no row in В.5 (C235 is sheet only):
// it is out of range and not written.
TEST_F(BatchRun, Sp16MemberByHand) {
    // Member С1 is the hand-worked pipe above; member С2 uses a steel with no row for angles under
    // this code, so the run exits 1 and only С1 is written.
    const char* const json = R"({
  "passport": {"norms": "СП 16.13330.2017", "file": "Sp16"},
  "members": [
    {"name": "С1", "force": 80, "length": 2000, "mu_x": 1, "mu_y": 1, "kind": "compression",
     "gamma_n": 1, "gamma_c": 1, "steel": "С255", "limit": {"rule": 1},
     "section": {"type": 9, "variant": 3, "designation": "57 x 4"}},
    {"name": "С2", "force": 80, "length": 2000, "mu_x": 1, "mu_y": 1, "kind": "compression",
     "gamma_n": 1, "gamma_c": 1, "steel": "C235", "limit": {"rule": 1},
     "section": {"type": 1, "variant": 0, "designation": "63 x 5"}}
  ]})";
    const Outcome r = runProject(json);
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral(
        "member 2 (\"С2\"): section: steel C235 has no row for this section type in table В.5 "
        "of SP 16.13330.2017; not written")))
        << r.err.toStdString();
    // The report is Windows-1251 with CRLF line ends; splitting on CRLF lets each expected line be
    // matched whole.
    const QStringList report =
        common::fromWindows1251(readAll(work() + QStringLiteral("/Sp16.txt")))
            .split(QStringLiteral("\r\n"));
    for (const char* line : {
             "Нормы проектирования стальных консрукций : СП 16.13330.2017",
             "Сталь C255, Ry = 240 МПа",
             "fi min  = 0.5651",
             "Sigma = 212.56 МПа < Ry * GammaC = 240 МПа",
             "Недонапряжение составляет 11.43%",
             "LamdaX = 106.44 < Lu = 126.86",
         })
        EXPECT_TRUE(report.contains(QString::fromUtf8(line))) << line;
    // The table file carries the code's title line too.
    const QString table =
        common::fromWindows1251(readAll(work() + QStringLiteral("/Sp16_Tab.txt")));
    EXPECT_TRUE(table.contains(
        QStringLiteral("Нормы проектирования стальных консрукций : СП 16.13330.2017\r\n")));
}

// Above λ̄ = 0.6 a pipe (curve a) takes the same φ under SP 53-102-2004 and
// SP 16.13330.2017, so with a typed Ry both tables differ in the title line
// only, and the reports in the title and the block of the local checks that SP
// 16.13330.2017's report has after the slenderness. The pipe 57 x 4: r/t =
// 26.5/4 = 6.625 against π·√(206000/240) = 92.04 (λ̄ above 0.65).
TEST_F(BatchRun, Sp16FilesAreThoseOfTheOtherCodesButForTheTitleAndTheLocalChecks) {
    // One member with a typed Ry, run once under each code into the same file names. The folder is
    // cleared in between so the second run cannot pick up the first run's files.
    const QString member = QStringLiteral(R"(
  "members": [
    {"name": "С1", "force": 80, "length": 2000, "mu_x": 1, "mu_y": 1, "kind": "compression",
     "gamma_n": 1, "gamma_c": 1, "steel": {"ry": 240}, "limit": {"rule": 1},
     "section": {"type": 9, "variant": 3, "designation": "57 x 4"}}]})");
    // files[code][0] is the report and files[code][1] the table; index 0 is SP 53-102-2004 and
    // index 1 is SP 16.13330.2017.
    QByteArray files[2][2];
    const char* const norms[2] = {"СП 53-102-2004", "СП 16.13330.2017"};
    for (int i = 0; i < 2; ++i) {
        const QString json = QStringLiteral(R"({"passport": {"norms": "%1", "file": "F"},)")
                                 .arg(QString::fromUtf8(norms[i])) +
                             member;
        ASSERT_EQ(runProject(json.toUtf8()).status, 0);
        files[i][0] = readAll(work() + QStringLiteral("/F.txt"));
        files[i][1] = readAll(work() + QStringLiteral("/F_Tab.txt"));
        QDir(work()).removeRecursively();
        QDir().mkpath(work());
    }
    // The files are Windows-1251, so the code names are encoded the same way before they are
    // searched for or replaced.
    const QByteArray sp53 = common::toWindows1251(QString::fromUtf8(norms[0]));
    const QByteArray sp16 = common::toWindows1251(QString::fromUtf8(norms[1]));
    for (int f = 0; f < 2; ++f) {
        ASSERT_FALSE(files[0][f].isEmpty());
        // Exactly one occurrence means the replacement below changes the title line and nothing
        // else.
        EXPECT_EQ(files[0][f].count(sp53), 1);
    }
    EXPECT_EQ(QByteArray(files[0][1]).replace(sp53, sp16), files[1][1]);
    QByteArray report = QByteArray(files[0][0]).replace(sp53, sp16);
    const QByteArray lamdaY = common::toWindows1251(QStringLiteral("LamdaY = "));
    // The offset just past the CRLF that ends the first "LamdaY = " line, where SP 16.13330.2017's
    // report places its local-check block.
    const qsizetype after = report.indexOf("\r\n", report.indexOf(lamdaY)) + 2;
    // r/t = 26.5 / 4 = 6.625 is printed with two decimals as 6.62.
    report.insert(after, common::toWindows1251(
                             QStringLiteral("\r\n"
                                            "___ МЕСТНАЯ УСТОЙЧИВОСТЬ:\r\n"
                                            "\r\n"
                                            "Стенка трубы: r/t = 6.62 < pi*sqrt(E/Ry) = 92.04\r\n"
                                            "    по п. 11.2.2, ф. (156) СП 16.13330.2017\r\n"
                                            "Местная устойчивость обеспечена\r\n")));
    EXPECT_EQ(report, files[1][0]);
}

// Under each code the steel must be one of its grades (or a typed Ry).
TEST_F(BatchRun, SteelGradeMustBelongToTheCode) {
    // Each code accepts only its own grade list or a typed Ry. Grades of one code given under
    // another are refused with that code's list, and an unknown name gets the "unknown steel"
    // form.
    const struct {
        const char* norms;
        const char* steel;
        const char* message; // empty: accepted
    } cases[] = {
        {"СП 16.13330.2017", "C275",
         "member 1 (\"В1\"): steel: steel \"C275\" is not a grade of СП 16.13330.2017 (grades: "
         "C235, C245, C255, C345, C345K, C355, C355-1, C355-K, C355П, C390, C390-1, C390П, C440; "
         "or {\"ry\": 200 ... 400})"},
        {"СП 16.13330.2017", "16Г2АФ",
         "member 1 (\"В1\"): steel: steel \"16Г2АФ\" is not a grade of СП 16.13330.2017 (grades: "
         "C235, C245, C255, C345, C345K, C355, C355-1, C355-K, C355П, C390, C390-1, C390П, C440; "
         "or {\"ry\": 200 ... 400})"},
        {"СНиП II-23-81*", "C355",
         "member 1 (\"В1\"): steel: steel \"C355\" is not a grade of СНиП II-23-81* (grades: "
         "C235, C245, C255, C275, C285, C345, C345K, C375, 20, 16Г2АФ; or {\"ry\": 200 ... 400})"},
        {"СП 53-102-2004", "С390П",
         "member 1 (\"В1\"): steel: steel \"С390П\" is not a grade of СП 53-102-2004 (grades: "
         "C235, C245, C255, C275, C285, C345, C345K, C375, 20, 16Г2АФ; or {\"ry\": 200 ... 400})"},
        {"СП 16.13330.2017", "C999",
         "member 1 (\"В1\"): steel: unknown steel \"C999\" (grades: C235, C245, C255, C345, "
         "C345K, C355, C355-1, C355-K, C355П, C390, C390-1, C390П, C440; or {\"ry\": 200 ... "
         "400})"},
        {"СП 16.13330.2017", "C345K", ""},
    };
    for (const auto& c : cases) {
        QJsonObject root = QJsonDocument::fromJson(withMemberField(0, QStringLiteral("steel"),
                                                                   QString::fromUtf8(c.steel)))
                               .object();
        QJsonObject passport = root.value(QStringLiteral("passport")).toObject();
        passport.insert(QStringLiteral("norms"), QString::fromUtf8(c.norms));
        root.insert(QStringLiteral("passport"), passport);
        const Outcome r = runProject(toBytes(root));
        const QString message = QString::fromUtf8(c.message);
        if (message.isEmpty()) {
            // An empty message means the grade is accepted: any status but 2, whether or not the
            // member then qualifies.
            EXPECT_NE(r.status, 2) << c.steel << r.err.toStdString();
        } else {
            EXPECT_EQ(r.status, 2) << c.steel;
            EXPECT_TRUE(r.err.startsWith(message + QLatin1Char('\n'))) << r.err.toStdString();
            EXPECT_TRUE(workFiles().isEmpty()) << c.steel;
        }
        // Cleared so that files written by the accepted case do not affect a later case.
        QDir(work()).removeRecursively();
        QDir().mkpath(work());
    }
}

// KELVOR_EXAMPLES_DIR is a build-supplied string literal joined to the file name. The shipped
// example truss must design and write every one of its at least ten members.
TEST_F(BatchRun, ExampleTrussDesignsEveryMember) {
    const Outcome r =
        run({QStringLiteral(KELVOR_EXAMPLES_DIR "/truss.json"), QStringLiteral("--json")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonArray members =
        QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("members")).toArray();
    EXPECT_GE(members.size(), 10);
    for (const QJsonValue& m : members)
        EXPECT_TRUE(m.toObject().value(QStringLiteral("written")).toBool());
}

namespace {

// Counts members whose "written" is true. Text that is not valid JSON parses to an empty object
// and gives 0.
int writtenCount(const QString& summary) {
    int n = 0;
    for (const QJsonValue& m : QJsonDocument::fromJson(summary.toUtf8())
                                   .object()
                                   .value(QStringLiteral("members"))
                                   .toArray())
        n += m.toObject().value(QStringLiteral("written")).toBool() ? 1 : 0;
    return n;
}

// The report and table use CRLF line ends, so CRLF pairs count their lines.
qsizetype lineCount(const QByteArray& bytes) {
    return bytes.count("\r\n");
}

} // namespace

// Members designed on several threads are written in the project's order: the
// files, the summary and the messages are those of one thread, byte for byte.
TEST_F(BatchRun, JobsGiveTheSameBytesAsOneThread) {
    // A generated project of 300 members is run with --jobs 1, 2 and 4, each into an --out folder
    // named after its job count. Output, messages and files must match the single-thread run
    // exactly.
    writeAll(in(QStringLiteral("p.json")), QByteArray::fromStdString(bench::generatedProject(300)));
    const auto runWith = [&](const QString& jobs) {
        return run({in(QStringLiteral("p.json")), QStringLiteral("--json"),
                    QStringLiteral("--quiet"), QStringLiteral("--out"), jobs,
                    QStringLiteral("--jobs"), jobs});
    };
    const Outcome one = runWith(QStringLiteral("1"));
    // Generated members of every type: some pass, some fail, most are written.
    ASSERT_EQ(one.status, 1) << one.err.toStdString();
    EXPECT_GT(writtenCount(one.out), 200);
    for (const QString& jobs : {QStringLiteral("2"), QStringLiteral("4")}) {
        const Outcome many = runWith(jobs);
        EXPECT_EQ(many.status, one.status) << jobs.toStdString();
        EXPECT_EQ(many.out, one.out) << jobs.toStdString();
        EXPECT_EQ(many.err, one.err) << jobs.toStdString();
        for (const QString& file : {QStringLiteral("/Gen.txt"), QStringLiteral("/Gen_Tab.txt")}) {
            const QByteArray expected = readAll(work() + QStringLiteral("/1") + file);
            EXPECT_FALSE(expected.isEmpty());
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing both whole files.
            EXPECT_TRUE(readAll(work() + QLatin1Char('/') + jobs + file) == expected)
                << jobs.toStdString() << file.toStdString();
        }
    }
    // Zero jobs is refused as bad input.
    EXPECT_EQ(
        run({in(QStringLiteral("p.json")), QStringLiteral("--jobs"), QStringLiteral("0")}).status,
        2);
}

// A file that cannot grow past a limit (as on a full disk) in the middle of a
// long run, the limit's signal at its default or ignored: exit 3 with the
// writer's message; the files keep every member
// counted as written, whole, and end where a member ends.
TEST_F(BatchRun, WriteFailureInTheMiddleKeepsEveryEarlierMember) {
    // 2000 generated members give a report well past the file-size limit set below, so writing
    // stops partway through the run.
    writeAll(in(QStringLiteral("p.json")),
             QByteArray::fromStdString(bench::generatedProject(2000)));
    const QStringList args{in(QStringLiteral("p.json")), QStringLiteral("--json"),
                           QStringLiteral("--quiet"), QStringLiteral("--jobs"),
                           QStringLiteral("2")};
    const Outcome full = run(args + QStringList{QStringLiteral("--out"), QStringLiteral("full")});
    ASSERT_EQ(full.status, 1) << full.err.toStdString();
    const QByteArray fullReport = readAll(work() + QStringLiteral("/full/Gen.txt"));
    const QByteArray fullTable = readAll(work() + QStringLiteral("/full/Gen_Tab.txt"));
    const int fullWritten = writtenCount(full.out);
    // 600 KiB, 614400 bytes; the full report must exceed twice this so that the cut falls mid-run
    // and not at its end.
    constexpr rlim_t kLimit = 600 * 1024;
    ASSERT_GT(fullReport.size(), qsizetype(2 * kLimit));

    // The limit's signal as a shell leaves it (it would kill the program
    // unless the program ignores it) and ignored by the caller.
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored ? "SIGXFSZ ignored" : "SIGXFSZ default");
        const QString cut = ignored ? QStringLiteral("cut-ignored") : QStringLiteral("cut");
        QProcess p;
        p.setWorkingDirectory(work());
        // Runs in the child before the program starts. The signal disposition and RLIMIT_FSIZE
        // both carry into the program, which then meets the limit on its first write past 600 KiB.
        p.setChildProcessModifier([ignored] {
            // Left at default, SIGXFSZ ends the process when the limit is passed. Exit 3 in that
            // case shows the program handles it; when ignored, the write fails with a "file too
            // large" error instead.
            std::signal(SIGXFSZ, ignored ? SIG_IGN : SIG_DFL);
            const rlimit limit{kLimit, kLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        p.start(QStringLiteral(KELVOR_BATCH_EXE), args + QStringList{QStringLiteral("--out"), cut});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 3);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(err.contains(QStringLiteral("kelvor-batch: Ошибка ввода-вывода: не удалось "
                                                "записать файл «Gen.txt»")))
            << err.toStdString();
        // The reason is the system's (the file too large), not an unknown one.
        EXPECT_FALSE(err.contains(QStringLiteral("Unknown error"))) << err.toStdString();
        const QString summary = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(QJsonDocument::fromJson(summary.toUtf8())
                        .object()
                        .contains(QStringLiteral("io_error")));
        const int written = writtenCount(summary);
        EXPECT_GT(written, 0);
        // Some members but not all were written before the cut.
        EXPECT_LT(written, fullWritten);

        // A member's report takes lines 1 to 34 of its report lines, its table row
        // three lines: the files are those of the full run less the members after
        // the last one written.
        const QByteArray report =
            readAll(work() + QLatin1Char('/') + cut + QStringLiteral("/Gen.txt"));
        const QByteArray table =
            readAll(work() + QLatin1Char('/') + cut + QStringLiteral("/Gen_Tab.txt"));
        // The kept files are exact prefixes of the full run's files, no larger than the limit.
        // Each member not written removes 34 report lines and 3 table lines: for instance, 1800
        // written in full and 300 here means 34 × 1500 fewer report lines.
        EXPECT_LE(report.size(), qsizetype(kLimit));
        EXPECT_TRUE(fullReport.startsWith(report));
        EXPECT_TRUE(fullTable.startsWith(table));
        EXPECT_EQ(lineCount(report), lineCount(fullReport) - 34 * (fullWritten - written));
        EXPECT_EQ(lineCount(table), lineCount(fullTable) - 3 * (fullWritten - written));
    }
}
