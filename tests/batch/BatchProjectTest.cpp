// The project reader against hostile input: numbers beyond the limits of the
// windows' fields, keys and columns given twice, names that would forge a
// message line, an open CSV quote, and files beyond the size limit.

#include "batch/BatchProject.h"
#include "ProjectGenerator.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Two members, one line each: line 1 the passport, 2 "members", 3 and 4 the
// members.
const char* const kProject =
    "{\"passport\": {\"norms\": \"СНиП II-23-81*\", \"file\": \"F\"},\n"
    "\"members\": [\n"
    "{\"name\": \"В1\", \"force\": 250, \"length\": 2850, \"mu_x\": 1, \"mu_y\": 1, "
    "\"kind\": \"compression\", \"gamma_n\": 1.0, \"gamma_c\": 0.95, \"steel\": \"C245\", "
    "\"limit\": {\"rule\": 1}, \"section\": {\"type\": 1, \"designation\": \"lightest\"}},\n"
    "{\"name\": \"Р2\", \"force\": 120, \"length\": 3900, \"mu_x\": 0.8, \"mu_y\": 1, "
    "\"kind\": \"tension\", \"gamma_n\": 0.95, \"gamma_c\": 1, \"steel\": {\"ry\": 240}, "
    "\"limit\": {\"value\": 400}, \"section\": {\"type\": 9, \"variant\": 3, "
    "\"designation\": \"57 x 3\"}}\n"
    "]}";

// The project with one field of member 1 set ("section.type": nested).
QByteArray withField(const QString& path, const QJsonValue& value) {
    QJsonObject root = QJsonDocument::fromJson(kProject).object();
    QJsonArray members = root.value(QStringLiteral("members")).toArray();
    QJsonObject m = members[0].toObject();
    const QStringList parts = path.split(QLatin1Char('.'));
    if (parts.size() == 1) {
        m.insert(path, value);
    } else {
        QJsonObject inner = m.value(parts[0]).toObject();
        inner.remove(QStringLiteral("rule")); // a limit is a rule or a value
        inner.insert(parts[1], value);
        m.insert(parts[0], inner);
    }
    members[0] = m;
    root.insert(QStringLiteral("members"), members);
    return QJsonDocument(root).toJson();
}

// The messages as the command line writes them in English.
QStringList english(const batch::InputMessages& messages) {
    return batch::messageTexts(messages, batch::Language::English);
}

QByteArray replaced(const char* before, const char* after) {
    QByteArray json(kProject);
    EXPECT_TRUE(json.contains(before)) << before;
    return json.replace(before, after);
}

} // namespace

TEST(ProjectReader, TheBaseProjectIsAccepted) {
    const batch::Loaded loaded = batch::loadProjectJson(kProject);
    EXPECT_EQ(english(loaded.errors), QStringList());
    EXPECT_EQ(loaded.project.members.size(), 2u);
}

// The member input dialog's masks take five digits and two decimals for the
// force, the length and the lattice force, one digit and three decimals for
// μ; the additional-data dialog offers γn 0.5 … 1.5, γc up to 1.05, a typed Ry
// 200 … 400, a typed limit slenderness 120 … 400 and an assumed slenderness
// 0 … 200. The value at the limit is taken, the next one beyond is refused.
TEST(ProjectReader, EveryNumberStaysWithinTheLimitOfItsField) {
    struct Case {
        const char* field;
        double atLimit;
        double beyond;
        const char* message; // after "member 1 ("В1"): "
    };
    const Case cases[] = {
        {"force", 99999.99, 100000, "force: must lie within 0 ... 99999.99"},
        {"force", 99999.99, 1e20, "force: must lie within 0 ... 99999.99"},
        {"force", 0, -0.01, "force: must lie within 0 ... 99999.99"},
        {"length", 99999.99, 100000, "length: must be more than 0 and at most 99999.99"},
        {"length", 99999.99, 1e20, "length: must be more than 0 and at most 99999.99"},
        {"length", 0.01, 0, "length: must be more than 0 and at most 99999.99"},
        {"mu_x", 9.999, 10, "mu_x: must be more than 0 and at most 9.999"},
        {"mu_y", 9.999, 1e300, "mu_y: must be more than 0 and at most 9.999"},
        {"mu_y", 0.001, 0, "mu_y: must be more than 0 and at most 9.999"},
        {"lattice_force", 99999.99, 9.3e18, "lattice_force: must lie within 0 ... 99999.99"},
        {"lattice_force", 0, -1, "lattice_force: must lie within 0 ... 99999.99"},
        {"gamma_n", 1.5, 1.51, "gamma_n: must lie within 0.5 ... 1.5"},
        {"gamma_n", 0.5, 0.49, "gamma_n: must lie within 0.5 ... 1.5"},
        {"gamma_c", 1.05, 1.06, "gamma_c: must be more than 0 and at most 1.05"},
        {"gamma_c", 0.8, 0, "gamma_c: must be more than 0 and at most 1.05"},
        {"steel.ry", 400, 401, "steel.ry: must be a whole number 200 ... 400"},
        {"steel.ry", 200, 199, "steel.ry: must be a whole number 200 ... 400"},
        {"limit.value", 400, 401, "limit.value: must be a whole number 120 ... 400"},
        {"assumed_slenderness", 200, 1e19, "assumed_slenderness: must be a whole number 0 ... 200"},
        {"assumed_slenderness", 0, -1, "assumed_slenderness: must be a whole number 0 ... 200"},
    };
    for (const Case& c : cases) {
        const QString field = QString::fromLatin1(c.field);
        const batch::Loaded ok = batch::loadProjectJson(withField(field, c.atLimit));
        EXPECT_EQ(english(ok.errors), QStringList()) << c.field << " = " << c.atLimit;
        const batch::Loaded beyond = batch::loadProjectJson(withField(field, c.beyond));
        EXPECT_EQ(english(beyond.errors),
                  QStringList{QStringLiteral("member 1 (\"В1\"): ") + QString::fromUtf8(c.message)})
            << c.field << " = " << c.beyond;
    }
    // JSON has no infinity, and a number beyond the doubles is no JSON number.
    const batch::Loaded huge =
        batch::loadProjectJson(replaced("\"length\": 2850", "\"length\": 1e999"));
    ASSERT_EQ(huge.errors.size(), 1);
    EXPECT_EQ(english(huge.errors)[0],
              QStringLiteral("project: not valid JSON at line 3, column 40: a number too large"));
}

// QJsonDocument keeps the last of two equal keys without a word; the reader
// names the field, its member or the passport, and the line of the second.
TEST(ProjectReader, AKeyGivenTwiceIsNamed) {
    struct Case {
        const char* what;
        QByteArray json;
        QStringList errors;
    };
    const Case cases[] = {
        {"member field",
         replaced("\"force\": 120,", "\"force\": 120, \"force\": 12,"),
         {QStringLiteral("member 2 (\"Р2\"): force: given more than once (line 4)")}},
        {"nested field",
         replaced("{\"type\": 1,", "{\"type\": 1, \"type\": 2,"),
         {QStringLiteral("member 1 (\"В1\"): section.type: given more than once (line 3)")}},
        {"written with an escape",
         replaced("\"mu_y\": 1, \"kind\": \"tension\"",
                  "\"mu_y\": 1, \"mu\\u005fy\": 2, \"kind\": \"tension\""),
         {QStringLiteral("member 2 (\"Р2\"): mu_y: given more than once (line 4)")}},
        {"after a value that holds quotes, braces and commas",
         replaced("\"force\": 120,", "\"force\": 120, \"a\": \"\\\"}, {\\\\\", \"force\": 12,"),
         {QStringLiteral("member 2 (\"Р2\"): force: given more than once (line 4)"),
          QStringLiteral("member 2 (\"Р2\"): a: unknown field")}},
        {"the name itself",
         replaced("{\"name\": \"В1\",", "{\"name\": \"X\", \"name\": \"В1\","),
         {QStringLiteral("member 1 (\"В1\"): name: given more than once (line 3)")}},
        {"passport",
         replaced("\"file\": \"F\"}", "\"file\": \"F\",\n\"file\": \"G\"}"),
         {QStringLiteral("passport: file: given more than once (line 2)")}},
        {"top level",
         replaced("\n]}", "\n],\n\"members\": []}"),
         {QStringLiteral("members: given more than once (line 6)"),
          QStringLiteral("members: must be a non-empty list")}}, // the last one was taken
        {"an unknown key, twice",
         replaced("\"file\": \"F\"}", "\"file\": \"F\", \"a\\nb\": 1, \"a\\nb\": 2}"),
         {QStringLiteral("passport: \"a\\nb\": given more than once (line 1)"),
          QStringLiteral("passport: \"a\\nb\": unknown field")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(english(batch::loadProjectJson(c.json).errors), c.errors) << c.what;
}

// A member name reaches the messages quoted, its controls escaped and cut
// after 60 characters: a line break or a terminal escape in the file can
// neither start a line of its own nor reach the terminal.
TEST(ProjectReader, NamesInMessagesAreQuotedEscapedAndCut) {
    const QString x59(59, QLatin1Char('x'));
    const QString x60(60, QLatin1Char('x'));
    const char* const control = "name: must not hold line breaks or control characters";
    const char* const tooLong = "name: longer than 50 characters";
    struct Case {
        QString name;
        QString shown; // between the parentheses of "member 1 (...)"
        const char* problem;
    };
    const Case cases[] = {
        {QStringLiteral("В1\nmember 99 (fake): all good"),
         QStringLiteral("\"В1\\nmember 99 (fake): all good\""), control},
        {QStringLiteral("\x1b[2J\x1b]0;title\x07"),
         QStringLiteral("\"\\x1b[2J\\x1b]0;title\\x07\""), control},
        {QStringLiteral("a\r\tb\x7f"), QStringLiteral("\"a\\r\\tb\\x7f\""), control},
        {QStringLiteral("C1 \u009b31m"), QStringLiteral("\"C1 \\x9b31m\""),
         "name: cannot be written in Windows-1251"},
        {QStringLiteral("до\u2028после"), QStringLiteral("\"до\\u2028после\""),
         "name: cannot be written in Windows-1251"},
        {QStringLiteral("\u202eевьт"), QStringLiteral("\"\\u202eевьт\""),
         "name: cannot be written in Windows-1251"},
        {x59 + QStringLiteral("\n"), QStringLiteral("\"") + x59 + QStringLiteral("…\""), tooLong},
        {x60, QStringLiteral("\"") + x60 + QStringLiteral("\""), tooLong},
        {x60 + QStringLiteral("y"), QStringLiteral("\"") + x60 + QStringLiteral("…\""), tooLong},
        {QString(1000000, QLatin1Char('x')), QStringLiteral("\"") + x60 + QStringLiteral("…\""),
         tooLong},
    };
    for (const Case& c : cases) {
        const QStringList errors =
            english(batch::loadProjectJson(withField(QStringLiteral("name"), c.name)).errors);
        ASSERT_EQ(errors.size(), 1) << c.shown.toStdString();
        EXPECT_EQ(errors[0], QStringLiteral("member 1 (") + c.shown + QStringLiteral("): ") +
                                 QString::fromUtf8(c.problem));
    }
    // A valid name with a quote and a backslash, named in another field's
    // message; a character beyond 16 bits counts as one.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    QByteArray json = withField(QStringLiteral("name"), QStringLiteral("12\" \\ 1"));
    json.replace("\"force\": 250", "\"force\": -1");
    EXPECT_EQ(english(batch::loadProjectJson(json).errors),
              QStringList{QStringLiteral(
                  "member 1 (\"12\\\" \\\\ 1\"): force: must lie within 0 ... 99999.99")});
    EXPECT_EQ(
        english(
            batch::loadProjectJson(withField(QStringLiteral("name"), x59 + smile + smile)).errors),
        QStringList{QStringLiteral("member 1 (\"") + x59 + smile +
                    QStringLiteral("…\"): name: longer than 50 characters")});
    // Other texts of the file that the messages repeat.
    EXPECT_EQ(
        english(batch::loadProjectJson(withField(QStringLiteral("steel"), QStringLiteral("C\n2")))
                    .errors),
        QStringList{QStringLiteral("member 1 (\"В1\"): steel: unknown steel \"C\\n2\" (grades: "
                                   "C235, C245, C255, C275, C285, C345, C345K, C375, 20, "
                                   "16Г2АФ; or {\"ry\": 200 ... 400})")});
    EXPECT_EQ(english(batch::loadProjectJson(withField(QStringLiteral("x\u001b[1m"), 1)).errors),
              QStringList{QStringLiteral("member 1 (\"В1\"): \"x\\x1b[1m\": unknown field")});
}

TEST(CsvReader, ColumnsGivenTwiceOpenQuotesAndNumbersBeyondTheLimits) {
    const char* const head = "name;force;length;mu_x;mu_y;kind;gamma_n;gamma_c;steel;limit.rule;"
                             "section.type;section.designation";
    const char* const row = "В1;250;2850;1;1;compression;1;1;C245;1;1;lightest";
    struct Case {
        const char* what;
        QByteArray csv;
        QStringList errors;
    };
    const auto csv = [&](const char* text) {
        return QByteArray(text).replace("HEAD", head).replace("ROW", row);
    };
    const Case cases[] = {
        {"as a spreadsheet saves it", csv("HEAD\r\nROW\r\n"), {}},
        {"trailing empty columns are no field", csv("HEAD;;\nROW;;\n"), {}},
        {"a column twice",
         csv("HEAD;force\nROW;260\n"),
         {QStringLiteral("members: force: given more than once (columns 2 and 13 of the head "
                         "line)")}},
        {"a nested column twice",
         csv("HEAD; section.type \nROW;1\n"),
         {QStringLiteral("members: section.type: given more than once (columns 11 and 13 of the "
                         "head line)")}},
        {"an open quote",
         csv("HEAD\nROW\n\"В2;250\nROW\nROW\n"),
         {QStringLiteral("members: line 3: a quote opened here is never closed")}},
        {"lines counted within a closed quote, CR LF, a lone CR",
         csv("HEAD\r\n\"В\r\n1\";250;2850;1;1;compression;1;1;C245;1;1;lightest\rROW\n"
             "ROW;\"x\n"),
         {QStringLiteral("members: line 5: a quote opened here is never closed")}},
        {"a quote within a cell opens one",
         csv("HEAD\n12\" pipe;250\n"),
         {QStringLiteral("members: line 2: a quote opened here is never closed")}},
        {"a force beyond the mask",
         csv("HEAD\nROW\nР2;1e20;2850;1;1;compression;1;1;C245;1;1;lightest\n"),
         {QStringLiteral("member 2 (\"Р2\"): force: must lie within 0 ... 99999.99")}},
        {"more cells than heads, the name quoted",
         csv("HEAD\n\"a\nb\";250;2850;1;1;compression;1;1;C245;1;1;lightest;x\n"),
         {QStringLiteral("member 1 (\"a\\nb\"): row: more cells than column heads"),
          QStringLiteral("member 1 (\"a\\nb\"): name: must not hold line breaks or control "
                         "characters")}},
    };
    for (const Case& c : cases) {
        batch::Project project;
        batch::InputMessages errors;
        batch::loadMembersCsv(c.csv, project, errors);
        EXPECT_EQ(english(errors), c.errors) << c.what;
        if (c.errors.isEmpty()) {
            EXPECT_EQ(project.members.size(), 1u) << c.what;
        }
    }
}

// A decimal comma: read where ';' separates the cells (as a spreadsheet under
// Russian regional settings saves numbers), refused with a word on the point
// where ',' does (the cell then quoted); only one comma and no point make one.
TEST(CsvReader, ADecimalCommaGoesWithTheSemicolon) {
    const QByteArray head = "name;force;length;mu_x;mu_y;kind;gamma_n;gamma_c;steel;limit.rule;"
                            "section.type;section.designation\n";
    const auto semicolons = [&](const char* force, const char* muX, const char* gammaN) {
        return head + "В1;" + force + ";2850;" + muX + ";1;compression;" + gammaN +
               ";1;C245;1;1;lightest\n";
    };
    struct Case {
        const char* what;
        QByteArray csv;
        double force, muX, gammaN; // the member as it is read
        QStringList errors;
    };
    const Case cases[] = {
        {"';' and decimal commas", semicolons("2,5", "0,8", "0,95"), 2.5, 0.8, 0.95, {}},
        {"';' and decimal points", semicolons("2.5", "0.8", "0.95"), 2.5, 0.8, 0.95, {}},
        {"';' and an exponent after a comma", semicolons("25,0e-1", "1", "1"), 2.5, 1, 1, {}},
        {"',' and a quoted decimal comma",
         QByteArray(head).replace(';', ',') +
             "В1,\"2,5\",2850,1,1,compression,1,1,C245,1,1,lightest\n",
         0,
         0,
         0,
         {QStringLiteral("member 1 (\"В1\"): force: a number with a decimal comma: use a point (a "
                         "decimal comma is read where ';' separates the cells)")}},
        {"two commas are no number",
         semicolons("1,2,5", "1", "1"),
         0,
         0,
         0,
         {QStringLiteral("member 1 (\"В1\"): force: must be a number")}},
        {"a comma and a point are no number",
         semicolons("1,2.5", "1", "1"),
         0,
         0,
         0,
         {QStringLiteral("member 1 (\"В1\"): force: must be a number")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        batch::Project project;
        batch::InputMessages errors;
        batch::loadMembersCsv(c.csv, project, errors);
        EXPECT_EQ(english(errors), c.errors);
        if (c.errors.isEmpty()) {
            ASSERT_EQ(project.members.size(), 1u);
            EXPECT_EQ(project.members.front().force, c.force);
            EXPECT_EQ(project.members.front().muX, c.muX);
            EXPECT_EQ(project.members.front().gammaN, c.gammaN);
        }
    }
}

// The size is checked before reading a regular file; a pipe or a device is
// read one byte past the limit at most.
TEST(InputFile, LargerThanTheLimitIsNotRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString atLimit = dir.filePath(QStringLiteral("1000.json"));
    const QString beyond = dir.filePath(QStringLiteral("1001.json"));
    for (const auto& [name, size] : {std::pair{atLimit, 1000}, std::pair{beyond, 1001}}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
    }
    QByteArray bytes;
    batch::InputMessage message;
    const auto error = [&message] { return english({message}).join(QLatin1Char('\n')); };
    EXPECT_TRUE(batch::readInputFile(atLimit, bytes, message, 1000)) << error().toStdString();
    EXPECT_EQ(bytes.size(), 1000);
    EXPECT_FALSE(batch::readInputFile(beyond, bytes, message, 1000));
    EXPECT_EQ(error(), beyond + QStringLiteral(": larger than 1000 bytes; not read"));

    // /dev/zero never ends and has no size.
    EXPECT_FALSE(batch::readInputFile(QStringLiteral("/dev/zero"), bytes, message, 3 << 20));
    EXPECT_EQ(error(), QStringLiteral("/dev/zero: larger than 3 MiB; not read"));

    // A pipe: its writer gives `size` bytes and closes it.
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const int size : {1000, 1001}) {
        std::thread writer([&] {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
            const QByteArray data(size, 'x'); // within the pipe's buffer
            EXPECT_EQ(::write(fd, data.constData(), std::size_t(size)), size);
            ::close(fd);
        });
        const bool read = batch::readInputFile(fifo, bytes, message, 1000);
        writer.join();
        EXPECT_EQ(read, size == 1000) << size;
        if (read) {
            EXPECT_EQ(bytes.size(), 1000);
        }
    }

    EXPECT_FALSE(batch::readInputFile(dir.filePath(QStringLiteral("none.json")), bytes, message));
    EXPECT_TRUE(error().contains(QStringLiteral("none.json: cannot be read: ")))
        << error().toStdString();
}

// The members are parsed one at a time: texts that look like the list's
// brackets and commas, the key "members" as a value, any spacing and order
// change nothing, and a text that is not valid JSON is named as the JSON
// parser names it for the whole text.
TEST(ProjectReader, MembersReadOneByOneAsFromTheWholeText) {
    const QByteArray base(kProject);
    const auto with = [&](const char* from, const char* to) {
        QByteArray text = base;
        return text.replace(from, to);
    };
    struct Case {
        const char* what;
        QByteArray json;
        QStringList names; // of the members read when valid
    };
    const Case valid[] = {
        {"brackets, commas and quotes in a name",
         with("\"В1\"", "\"],[{\\\"members\\\": [\""),
         {QStringLiteral("],[{\"members\": ["), QStringLiteral("Р2")}},
        {"the key as a passport text",
         with("\"file\": \"F\"", "\"file\": \"F\", \"shifr\": \"members\""),
         {QStringLiteral("В1"), QStringLiteral("Р2")}},
        {"spacing around the list",
         with("\"members\": [\n", "\"members\"\t :\r\n [ \n"),
         {QStringLiteral("В1"), QStringLiteral("Р2")}},
    };
    for (const Case& c : valid) {
        const batch::Loaded loaded = batch::loadProjectJson(c.json);
        EXPECT_TRUE(loaded.errors.empty())
            << c.what << ": " << english(loaded.errors).join(u'|').toStdString();
        QStringList names;
        for (const batch::Member& m : loaded.project.members)
            names << m.name;
        EXPECT_EQ(names, c.names) << c.what;
    }
    // The members before the passport.
    const QByteArray swapped =
        "{\"members\": [" +
        base.mid(base.indexOf("{\"name\""), base.lastIndexOf(']') - base.indexOf("{\"name\"")) +
        "], \"passport\": {\"norms\": \"СНиП II-23-81*\", \"file\": \"F\"}}";
    EXPECT_EQ(batch::loadProjectJson(swapped).project.members.size(), 2u);

    const std::pair<QByteArray, const char*> invalid[] = {
        {with("}},\n{\"name\": \"Р2\"", "}}\n{\"name\": \"Р2\""), // no comma between members
         "line 4, column 1: a comma or ']' is missing after an element of a list"},
        {with("\"57 x 3\"}}\n]", "\"57 x 3\"}},\n]"), // a comma after the last
         "line 5, column 1: not a value"},
        {with("\"force\": 120", "\"force\": 12 0"),
         "line 4, column 28: a comma or '}' is missing after a field of an object"},
    };
    for (const auto& [json, where] : invalid)
        EXPECT_EQ(
            english(batch::loadProjectJson(json).errors),
            QStringList{QStringLiteral("project: not valid JSON at ") + QString::fromUtf8(where)})
            << json.toStdString();
    EXPECT_EQ(english(batch::loadProjectJson("{\"passport\": {\"norms\": \"СНиП II-23-81*\"}, "
                                             "\"members\": [ \n ]}")
                          .errors),
              QStringList{QStringLiteral("members: must be a non-empty list")});
}

// A text that is not JSON is named by the line and the column (in
// characters) where the reading stopped, and why.
TEST(ProjectReader, SyntaxErrorsNameTheLineAndColumn) {
    const QByteArray deep = QByteArray(1025, '[') + QByteArray(1025, ']');
    const QByteArray deepEnough = "{\"a\": " + QByteArray(1022, '[') + QByteArray(1022, ']') + "}";
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "line 1, column 1: the text is empty"},
        {"{\"passport\": {}}\n{}", "line 2, column 1: more text after the project's value"},
        // Columns count characters, not bytes; a CR LF is one line break. The
        // column is where the reading stopped: the token that cannot come there,
        // the escape's backslash, the character after a number's point.
        {"{\"passport\": {\"file\": \"Ферма\",\r\n \"norms\": x}}",
         "line 2, column 11: not a value"},
        {"{\"passport\": {\"file\": \"Ферма\" \"norms\": 1}}",
         "line 1, column 31: a comma or '}' is missing after a field of an object"},
        {"{\"passport\" {}}", "line 1, column 13: a colon is missing after a key"},
        {"{\"a\": \"\\u12\"}", "line 1, column 8: a \\u escape without four hexadecimal digits"},
        {"{\"a\": \"b", "line 1, column 9: the text ends before the project does"},
        {"{\"a\": \"b\n\"}", "line 1, column 9: a line break or control character in a text"},
        {"{\"a\": \"b\x1b[1m\"}", "line 1, column 9: a line break or control character in a text"},
        {"{\"passport\": {\n", "line 2, column 1: the text ends before the project does"},
        {"{\"a\": \"\xff\"}", "line 1, column 8: not valid UTF-8"},
        {"{\"a\": 1.}", "line 1, column 9: no digits after a decimal point"},
        {"{\"a\": 1e}", "line 1, column 9: no digits in an exponent"},
        {"{\"a\": NaN}", "line 1, column 7: not a value"},
        {QByteArray("{\"a\": 1}\0{", 10), "line 1, column 9: a NUL character"},
        {deep, "line 1, column 1025: nested more than 1024 levels deep"},
    };
    for (const auto& [json, where] : cases)
        EXPECT_EQ(
            english(batch::loadProjectJson(json).errors),
            QStringList{QStringLiteral("project: not valid JSON at ") + QString::fromUtf8(where)})
            << json.left(60).toStdString();
    // 1024 levels are read.
    EXPECT_EQ(english(batch::loadProjectJson(deepEnough).errors),
              (QStringList{QStringLiteral("a: unknown field"), QStringLiteral("passport: missing"),
                           QStringLiteral("members: missing")}));
}

// A large project's members are read on several threads: the members and the
// messages are those of one reading, in the project's order, wherever the
// faulty members fall among the slices.
TEST(ProjectReader, ReadingOnSeveralThreadsGivesWhatOneReadingGives) {
    QByteArray json = QByteArray::fromStdString(bench::generatedProject(9000));
    for (const char* name : {"\"S2\"", "\"S4500\"", "\"S4501\"", "\"S8999\""})
        json.replace(QByteArray("{\"name\": ") + name + ", \"force\": ",
                     QByteArray("{\"name\": ") + name + ", \"force\": -");
    json.replace("\"name\": \"S6000\",", "\"name\": \"S6000\", \"extra\": 1,");
    const batch::Loaded one = batch::loadProjectJson(json, false, 1);
    const QStringList oneErrors = english(one.errors);
    ASSERT_EQ(oneErrors.size(), 5) << oneErrors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(oneErrors[0].startsWith(QStringLiteral("member 2 ")));
    EXPECT_TRUE(oneErrors[4].startsWith(QStringLiteral("member 8999 ")));
    EXPECT_EQ(one.project.members.size(), std::size_t(9000 - 5));
    for (int jobs : {2, 3, 4}) {
        const batch::Loaded many = batch::loadProjectJson(json, false, jobs);
        EXPECT_EQ(english(many.errors), oneErrors) << jobs;
        ASSERT_EQ(many.project.members.size(), one.project.members.size()) << jobs;
        for (std::size_t i = 0; i < one.project.members.size(); ++i) {
            const batch::Member& a = one.project.members[i];
            const batch::Member& b = many.project.members[i];
            ASSERT_TRUE(a.number == b.number && a.name == b.name && a.force == b.force &&
                        a.steelName == b.steelName && a.row == b.row)
                << jobs << " member " << i;
        }
    }
}

namespace {

// A project can hold up to batch::kMaxMembers members: the last one more is
// refused as a whole, as a project list (read whole or member by member) and
// as a CSV file, before the members are kept.
TEST(ProjectReader, AtMostTheLargestNumberOfMembers) {
    const QByteArray largest =
        QByteArray::fromStdString(bench::generatedProject(batch::kMaxMembers));
    const batch::Loaded atLimit = batch::loadProjectJson(largest, false, 2);
    EXPECT_EQ(atLimit.project.members.size() + std::size_t(atLimit.errors.size()),
              std::size_t(batch::kMaxMembers));
    for (const QString& e : english(atLimit.errors))
        EXPECT_FALSE(e.startsWith(QStringLiteral("members: more than"))) << e.toStdString();

    const QByteArray one = QByteArray::fromStdString(bench::generatedProject(1));
    const qsizetype open = one.indexOf("\"members\": [") + 12;
    const qsizetype close = one.lastIndexOf(']');
    const QByteArray member = one.mid(open, close - open).trimmed();
    const QByteArray beyond = QByteArray(largest).insert(largest.lastIndexOf(']'), ",\n" + member);
    const QStringList refused = {QStringLiteral("members: more than 100000 members; a project "
                                                "holds at most 100000")};
    for (const int jobs : {1, 2}) {
        const batch::Loaded loaded = batch::loadProjectJson(beyond, false, jobs);
        EXPECT_EQ(english(loaded.errors), refused) << jobs;
        EXPECT_TRUE(loaded.project.members.empty());
    }

    QByteArray csv = "name;force;length;mu_x;mu_y;kind;gamma_n;gamma_c;steel;limit.rule;"
                     "section.type;section.designation\n";
    for (int i = 0; i <= batch::kMaxMembers; ++i)
        csv += "В1;250;2850;1;1;compression;1;1;C245;1;1;lightest\n";
    batch::Project project;
    batch::InputMessages errors;
    batch::loadMembersCsv(csv, project, errors);
    EXPECT_EQ(english(errors), refused);
}

} // namespace
