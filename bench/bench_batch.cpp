// The lightest adequate section over the largest catalogue (1276 seamless
// pipes), the batch design of 1,000 generated truss members and of the
// generated projects of bench/ProjectGenerator.h (every section type) on one
// and on two threads.

#include "batch/BatchRun.h"
#include "catalogue/LightestSection.h"
#include "core/DesignState.h"
#include "ProjectGenerator.h"
#include "report/ReportFiles.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace {

batch::Member pipeMember(double force, double length, bool tension) {
    batch::Member m;
    m.number = 1;
    m.name = QStringLiteral("Р1");
    m.force = force;
    m.length = length;
    m.muX = m.muY = 1;
    m.tension = tension;
    m.gammaN = 0.95;
    m.gammaC = 0.95;
    m.steelName = QStringLiteral("C245");
    m.ry = 240;
    m.limitRule = tension ? core::LandaTension : core::Landa180Minus60a;
    m.lambdaLimit = tension ? 400 : 0;
    m.sectionType = core::SectionType::Pipe;
    m.catalogueVariant = core::SortPipesSeamless;
    m.lightest = true;
    return m;
}

void lightestPipe(benchmark::State& state, double force, double length, bool tension) {
    core::DesignState s;
    const batch::Member m = pipeMember(force, length, tension);
    batch::applyMember(s, m);
    catalogue::lightestAdequateRow(s, m.grid(), m.tension); // the grid's rows are read once
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue::lightestAdequateRow(s, m.grid(), m.tension));
}

void BM_LightestSeamlessPipeCompression(benchmark::State& state) {
    lightestPipe(state, 500, 3000, false);
}
BENCHMARK(BM_LightestSeamlessPipeCompression)->Unit(benchmark::kMicrosecond);

void BM_LightestSeamlessPipeTension(benchmark::State& state) {
    lightestPipe(state, 800, 6000, true);
}
BENCHMARK(BM_LightestSeamlessPipeTension)->Unit(benchmark::kMicrosecond);

// A force no pipe can carry: the least-area bound rules out every row.
void BM_NoSeamlessPipePasses(benchmark::State& state) {
    lightestPipe(state, 50000, 3000, false);
}
BENCHMARK(BM_NoSeamlessPipePasses)->Unit(benchmark::kMicrosecond);

// 1,000 members of many trusses: chords, diagonals and posts of every
// section type, forces 20 … 1200 kN, lengths 1.5 … 6 m, half of them in
// tension, written into one report and one table.
batch::Project generatedProject() {
    batch::Project p;
    p.passport.norms = QStringLiteral("СНиП II-23-81*");
    p.passport.file = QStringLiteral("Bench");
    for (int i = 0; i < 1000; ++i) {
        batch::Member m = pipeMember(20 + (i * 37) % 1180, 1500 + (i * 113) % 4500, i % 2 == 1);
        m.number = i + 1;
        m.name = QStringLiteral("Стержень %1").arg(i + 1);
        m.sectionType = *core::sectionTypeOfNumber(1 + i % 9);
        m.catalogueVariant = m.sectionType == core::SectionType::Pipe ? (i / 9) % 2 * 3 : 0;
        if (m.tension)
            m.lambdaLimit = 400;
        p.members.push_back(m);
    }
    return p;
}

void BM_Batch1000Members(benchmark::State& state) {
    const batch::Project project = generatedProject();
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    int written = 0;
    for (auto _ : state) {
        written = batch::runProject(project).written();
    }
    state.counters["written"] = written;
    QDir::setCurrent(previous);
}
BENCHMARK(BM_Batch1000Members)->Unit(benchmark::kMillisecond);

// A generated project of range(0) members designed on range(1) threads,
// report and table written; the project is read once, outside the timing.
void BM_BatchGenerated(benchmark::State& state) {
    const batch::Loaded loaded = batch::loadProjectJson(
        QByteArray::fromStdString(bench::generatedProject(int(state.range(0)))), false);
    if (!loaded.errors.empty()) {
        state.SkipWithError("the generated project does not load");
        return;
    }
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    int written = 0;
    for (auto _ : state)
        written = batch::runProject(loaded.project, {}, int(state.range(1))).written();
    state.counters["written"] = written;
    state.counters["members/s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    QDir::setCurrent(previous);
}
BENCHMARK(BM_BatchGenerated)
    ->ArgNames({"members", "jobs"})
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->Args({10000, 1})
    ->Args({10000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The whole of a run as kelvor-batch makes it: the project text read (its
// members parsed on range(1) threads) and designed, report and table written.
// peak_rss_MiB is the process's peak resident memory so far (the generated
// text and the earlier cases included): the whole-process figure of the
// README is the one to compare with the target.
void BM_BatchReadAndRun(benchmark::State& state) {
    const QByteArray json = QByteArray::fromStdString(bench::generatedProject(int(state.range(0))));
    const int jobs = int(state.range(1));
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    int written = 0;
    for (auto _ : state) {
        const batch::Loaded loaded = batch::loadProjectJson(json, false, jobs);
        if (!loaded.errors.empty()) {
            state.SkipWithError("the generated project does not load");
            break;
        }
        written = batch::runProject(loaded.project, {}, jobs).written();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["written"] = written;
    state.counters["peak_rss_MiB"] = double(usage.ru_maxrss) / 1024.0;
    QDir::setCurrent(previous);
}
BENCHMARK(BM_BatchReadAndRun)
    ->ArgNames({"members", "jobs"})
    ->Args({1000, 2})
    ->Args({10000, 2})
    ->Args({100000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
