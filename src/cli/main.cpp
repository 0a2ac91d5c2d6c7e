// kelvor-batch: designs every member of a truss project file (the members of
// its "truss" outline first, then those listed) in the automatic mode and writes the calculation
// report and the summary table, as the windows write them member after member.
//
//   kelvor-batch PROJECT.json [--members MEMBERS.csv] [--out DIR] [--json]
//                [--takeoff TAKEOFF.csv] [--quiet] [--jobs N]
//
// Exit status: 0 every member passes; 1 a member fails (no row passes, its
// section fails a check, or its thickness is outside the steel's range);
// 2 bad input (nothing is written); 3 a file, the takeoff or the --json
// summary could not be written.

#include "batch/BatchRun.h"
#include "batch/TakeoffOption.h"
#include "common/SaveFile.h"
#include "truss/TrussBuild.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <thread>

namespace {

constexpr int kBadInput = 2;
constexpr int kWriteFailed = 3;
constexpr int kProgressEvery = 100; // members between progress lines

// The language of the messages: Russian under a Russian locale.
batch::Language language = batch::Language::English;

QString inLanguage(const char* english) {
    return batch::translated(language, english);
}

void printErr(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

const char* const kUsage = QT_TRANSLATE_NOOP(
    "batch", "usage: kelvor-batch PROJECT.json [--members MEMBERS.csv] [--out DIR] [--json]\n"
             "                    [--takeoff TAKEOFF.csv] [--quiet] [--jobs N]\n"
             "  PROJECT.json   the passport and the members of the truss (JSON)\n"
             "  --members FILE the members as a CSV file (column heads: the field names);\n"
             "                 PROJECT.json then holds the passport only\n"
             "  --out DIR      write the report and the table into DIR (created when missing)\n"
             "  --json         print a summary of every member on standard output\n"
             "  --takeoff FILE write the steel takeoff of the members written as CSV\n"
             "  --quiet        no progress lines\n"
             "  --jobs N       design N members at once (default: one per processor core);\n"
             "                 the files are the same whatever N\n");

constexpr int kMaxJobs = 256;

struct Options {
    QString project, members, out, takeoff;
    bool json = false, quiet = false;
    int jobs = std::max(1, int(std::thread::hardware_concurrency()));
};

bool parseOptions(const QStringList& args, Options& o, QString& error) {
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto value = [&](QString& target) {
            if (i + 1 >= args.size()) {
                error = inLanguage(QT_TRANSLATE_NOOP("batch", "%1 needs a value")).arg(a);
                return false;
            }
            target = args[++i];
            return true;
        };
        if (a == QStringLiteral("--json"))
            o.json = true;
        else if (a == QStringLiteral("--quiet"))
            o.quiet = true;
        else if (a == QStringLiteral("--out")) {
            if (!value(o.out))
                return false;
            if (o.out.isEmpty()) { // not silently the current folder
                error = inLanguage(
                    QT_TRANSLATE_NOOP("batch", "--out needs a folder name, not an empty text"));
                return false;
            }
        } else if (a == QStringLiteral("--jobs")) {
            QString text;
            if (!value(text))
                return false;
            bool ok = false;
            o.jobs = text.toInt(&ok);
            if (!ok || o.jobs < 1 || o.jobs > kMaxJobs) {
                error = inLanguage(
                            QT_TRANSLATE_NOOP("batch", "--jobs needs a whole number from 1 to %1"))
                            .arg(kMaxJobs);
                return false;
            }
        } else if (a == QStringLiteral("--members")) {
            if (!value(o.members))
                return false;
        } else if (a == QStringLiteral("--takeoff")) {
            if (!value(o.takeoff))
                return false;
            if (o.takeoff.isEmpty()) {
                error = inLanguage(
                    QT_TRANSLATE_NOOP("batch", "--takeoff needs a file name, not an empty text"));
                return false;
            }
            // Named from here, not from the output folder the run enters.
            o.takeoff = QFileInfo(o.takeoff).absoluteFilePath();
        } else if (a.startsWith(QLatin1Char('-')) || !o.project.isEmpty()) {
            error = inLanguage(QT_TRANSLATE_NOOP("batch", "unexpected argument %1")).arg(a);
            return false;
        } else {
            o.project = a;
        }
    }
    if (o.project.isEmpty()) {
        error = inLanguage(QT_TRANSLATE_NOOP("batch", "no project file given"));
        return false;
    }
    return true;
}

bool readFile(const QString& name, QByteArray& bytes, batch::InputMessages& errors) {
    batch::InputMessage error;
    if (batch::readInputFile(name, bytes, error))
        return true;
    errors.push_back(std::move(error));
    return false;
}

// The --json summary on standard output; false when it could not be written
// (a full disk, a device error), `error` then says why.
bool writeSummary(const QByteArray& summary, QString& error) {
    errno = 0;
    const std::size_t size = std::size_t(summary.size());
    if (std::fwrite(summary.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0)
        return true;
    error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Under a file size limit (ulimit -f) a write past it fails with EFBIG and
    // the run stops with exit 3 at the last whole member, instead of the
    // process being killed in the middle of one.
    common::ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    // The language of the messages (LC_ALL, LC_MESSAGES, LANG), not that of
    // the numbers.
    language = batch::languageOf(QLocale(QLocale::system().uiLanguages().value(0)));
    Options o;
    QString argError;
    if (!parseOptions(app.arguments(), o, argError)) {
        printErr(QStringLiteral("kelvor-batch: ") + argError);
        std::fputs(inLanguage(kUsage).toUtf8().constData(), stderr);
        return kBadInput;
    }

    // The whole input is read and checked before anything is written.
    batch::InputMessages errors;
    QByteArray json, csv;
    const bool haveJson = readFile(o.project, json, errors);
    const bool haveCsv = o.members.isEmpty() || readFile(o.members, csv, errors);
    batch::Loaded loaded;
    if (haveJson && haveCsv) {
        loaded = batch::loadProjectJson(json, !o.members.isEmpty(), o.jobs);
        errors.insert(errors.end(), loaded.errors.begin(), loaded.errors.end());
        if (!o.members.isEmpty())
            batch::loadMembersCsv(csv, loaded.project, errors);
        // The members of the truss, before those listed.
        if (errors.empty()) {
            truss::addTrussMembers(loaded);
            errors = std::move(loaded.errors);
        }
    }
    json = QByteArray(); // the texts are not needed past here
    csv = QByteArray();
    if (!errors.empty()) {
        for (const batch::InputMessage& e : errors)
            printErr(batch::messageText(e, language));
        printErr(
            QStringLiteral("kelvor-batch: ") +
            inLanguage(QT_TRANSLATE_NOOP("batch", "%1 problem(s) in the input; nothing written"))
                .arg(errors.size()));
        return kBadInput;
    }

    batch::RunHooks hooks;
    const QString outDir = o.out.isEmpty() ? QString() : QFileInfo(o.out).absoluteFilePath();
    hooks.beforeFirstWrite = [outDir]() -> QString {
        if (outDir.isEmpty())
            return {};
        if (!QDir().mkpath(outDir) || !QDir::setCurrent(outDir))
            return inLanguage(QT_TRANSLATE_NOOP(
                                  "batch", "%1: the output folder cannot be created or entered"))
                .arg(outDir);
        return {};
    };
    if (!o.quiet && loaded.project.members.size() >= std::size_t(kProgressEvery))
        hooks.progress = [](int done, int total) {
            if (done % kProgressEvery == 0 || done == total)
                printErr(QStringLiteral("kelvor-batch: ") +
                         inLanguage(QT_TRANSLATE_NOOP("batch", "%1 of %2 members designed"))
                             .arg(done)
                             .arg(total));
        };

    const batch::RunResult result = batch::runProject(loaded.project, hooks, o.jobs);
    for (const batch::MemberOutcome& m : result.members)
        if (!m.passes)
            printErr(batch::failingMemberText(language, m.number, m.name, m.problem, m.written));
    if (!result.ioError.isEmpty())
        printErr(QStringLiteral("kelvor-batch: ") + result.ioError);
    QString summaryError;
    if (o.json && !writeSummary(batch::summaryJson(result), summaryError)) {
        printErr(QStringLiteral("kelvor-batch: ") +
                 inLanguage(QT_TRANSLATE_NOOP("batch", "the --json summary could not be written to "
                                                       "standard output: %1"))
                     .arg(summaryError));
        return kWriteFailed;
    }
    if (!o.takeoff.isEmpty()) {
        const QString error = batch::writeTakeoffFile(o.takeoff, loaded.project, result, language);
        if (!error.isEmpty()) {
            printErr(QStringLiteral("kelvor-batch: ") + error);
            return kWriteFailed;
        }
    }
    return batch::exitStatus(result);
}
