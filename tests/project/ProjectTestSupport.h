/*
 * Helpers shared by the project tests: fixture paths built from compile-time folders, a file read
 * under a gtest check, the kelvor-batch executable run as a child process with its exit code and
 * both output streams kept, and a batch::MemberOutcome compared field by field with one member
 * object of the --json summary. batchJsonMembers runs the executable through runBatch, and the
 * objects in the array it returns have the shape expectSameAsBatch reads.
 */
#pragma once
// Shared by the project tests: the fixtures, kelvor-batch run as a process,
// and the comparison of a member's outcome with its --json summary.

#include "batch/BatchRun.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace project_test {

inline QString fixture(const char* name) {
    return QStringLiteral(KELVOR_PROJECT_FIXTURES "/") + QString::fromUtf8(name);
}

inline QString trussFile() {
    return QStringLiteral(KELVOR_EXAMPLES_DIR "/truss.json");
}

inline QByteArray readAll(const QString& name) {
    QFile f(name);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
    // void; a failed open is recorded and the test goes on.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

struct BatchRun {
    int exitCode = -1;
    QByteArray out, err;
};

// kelvor-batch with `arguments`, in `folder`.
inline BatchRun runBatch(const QStringList& arguments, const QString& folder) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(KELVOR_BATCH_EXE), arguments);
    // Waits up to 60 s; a run that takes longer is recorded as a failure.
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// The members of kelvor-batch --json for a project file.
inline QJsonArray batchJsonMembers(const QString& projectFile, const QString& folder) {
    const BatchRun run =
        runBatch({projectFile, QStringLiteral("--json"), QStringLiteral("--quiet")}, folder);
    // Exit codes 0 and 1 both pass; anything higher fails and prints the tool's error output.
    EXPECT_LE(run.exitCode, 1) << run.err.toStdString();
    // Output that is not JSON, or has no "members" key, gives an empty array here rather than an
    // error.
    return QJsonDocument::fromJson(run.out).object().value(QStringLiteral("members")).toArray();
}

// An outcome against its member of --json: every field the summary has.
inline void expectSameAsBatch(const batch::MemberOutcome& o, const QJsonObject& j) {
    // Every failure below is labelled with the member's name.
    SCOPED_TRACE(j.value(QStringLiteral("name")).toString().toStdString());
    EXPECT_EQ(o.number, j.value(QStringLiteral("number")).toInt());
    EXPECT_EQ(o.name, j.value(QStringLiteral("name")).toString());
    EXPECT_EQ(o.passes, j.value(QStringLiteral("pass")).toBool());
    EXPECT_EQ(o.written, j.value(QStringLiteral("written")).toBool());
    EXPECT_EQ(o.problem.text(batch::Language::English),
              j.value(QStringLiteral("problem")).toString());
    EXPECT_EQ(o.section, j.value(QStringLiteral("section")).toString());
    // For a member that was not written, only identity, problem text and section are compared.
    if (!o.written)
        return;
    EXPECT_DOUBLE_EQ(o.mass, j.value(QStringLiteral("mass")).toDouble());
    // The same mass is checked against both keys, so the summary must give them equal values.
    EXPECT_DOUBLE_EQ(o.mass, j.value(QStringLiteral("steel_mass")).toDouble());
    EXPECT_DOUBLE_EQ(o.ry, j.value(QStringLiteral("ry")).toDouble());
    // "phi" must be null exactly when fi is empty; its value is compared only when present.
    EXPECT_EQ(o.fi.has_value(), !j.value(QStringLiteral("phi")).isNull());
    if (o.fi) {
        EXPECT_DOUBLE_EQ(*o.fi, j.value(QStringLiteral("phi")).toDouble());
    }
    EXPECT_DOUBLE_EQ(o.sigma, j.value(QStringLiteral("sigma")).toDouble());
    EXPECT_DOUBLE_EQ(o.ryGammaC, j.value(QStringLiteral("ry_gamma_c")).toDouble());
    EXPECT_DOUBLE_EQ(o.lambdaMax, j.value(QStringLiteral("lambda_max")).toDouble());
    EXPECT_DOUBLE_EQ(o.lambdaU, j.value(QStringLiteral("lambda_u")).toDouble());
}

} // namespace project_test
