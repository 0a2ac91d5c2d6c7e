// The project window's model: a generated 1,000-member project (every section
// type, variant and tee series; see ProjectGenerator.h) opened and designed as
// the window does it (read and checked, then designed on the worker thread),
// one edited member checked and designed again, the table's data() calls
// while it scrolls, with the memory allocations they make, the table sorted by
// a column, and rows of a spreadsheet pasted.

#include "project/DesignRunner.h"
#include "project/MemberPaste.h"
#include "project/MemberProxyModel.h"
#include "project/ProjectModel.h"
#include "ProjectGenerator.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <QCoreApplication>
#include <QUndoStack>
#include <sys/resource.h>
#include <utility>

// Every malloc of the process (Qt's texts and containers allocate through it)
// is counted while `counting` is set.
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

extern "C" void* malloc(std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}

namespace {

using namespace project;

QByteArray generatedProject() {
    return QByteArray::fromStdString(bench::generatedProject(1000));
}

void designOnTheWorker(ProjectModel& model, const MemberDesigner& designer) {
    DesignRunner runner(designer);
    QObject::connect(&runner, &DesignRunner::outcomes, &model, &ProjectModel::setOutcomes);
    runner.start(model.designJob());
    runner.wait();
}

void BM_Open1000MembersAndDesignAll(benchmark::State& state) {
    const QByteArray json = generatedProject();
    const DesignEngine engine = batchDesignEngine();
    int undesigned = -1;
    for (auto _ : state) {
        ProjectModel model;
        model.setDesigner(engine.design);
        model.load(json);
        designOnTheWorker(model, engine.design);
        undesigned = model.undesigned();
    }
    state.counters["undesigned"] = undesigned;
}
BENCHMARK(BM_Open1000MembersAndDesignAll)->Unit(benchmark::kMillisecond);

// A 100,000-member project (the most a project holds) opened and designed as
// the window does it: "table_s", the time until the model holds every row
// (what the table shows first), and "peak_MiB", the process's peak resident
// memory after the design (the file's text included while it is read). The
// goal is a table within 1 s and at most 150 MiB.
void BM_Open100000MembersAndDesignAll(benchmark::State& state) {
    const DesignEngine engine = batchDesignEngine();
    double tableSeconds = 0;
    for (auto _ : state) {
        // The file's text is given to the reading, as the window gives it.
        QByteArray json = QByteArray::fromStdString(bench::generatedProject(100000));
        ProjectModel model;
        model.setDesigner(engine.design);
        const auto start = std::chrono::steady_clock::now();
        model.adopt(ProjectModel::read(std::exchange(json, {})));
        tableSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        DesignRunner runner(engine.design, nullptr, 2);
        QObject::connect(&runner, &DesignRunner::outcomes, &model, &ProjectModel::setOutcomes);
        runner.start(model.designJob());
        runner.wait();
        benchmark::DoNotOptimize(model.undesigned());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["table_s"] = tableSeconds;
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_Open100000MembersAndDesignAll)->Unit(benchmark::kSecond)->Iterations(1);

// A typed force, checked as the project file is checked, the member designed
// again and the change put on the undo stack.
void BM_RedesignOneEditedMember(benchmark::State& state) {
    const DesignEngine engine = batchDesignEngine();
    ProjectModel model;
    model.setDesigner(engine.design);
    model.load(generatedProject());
    designOnTheWorker(model, engine.design);
    model.undoStack()->setUndoLimit(50);
    const QModelIndex force = model.index(int(state.range(0)), ColForce);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(model.setData(force, flip ? "333" : "334"));
    }
    state.SetLabel(
        model.member(int(state.range(0))).name.toStdString() + ", " +
        model.index(int(state.range(0)), ColSectionType).data().toString().toStdString());
}
BENCHMARK(BM_RedesignOneEditedMember)->Arg(0)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

// What a table view asks of every cell it draws.
void BM_ScrollDataCalls(benchmark::State& state) {
    const DesignEngine engine = batchDesignEngine();
    ProjectModel model;
    model.setDesigner(engine.design);
    model.load(generatedProject());
    designOnTheWorker(model, engine.design);
    const int roles[] = {
        Qt::DisplayRole, Qt::TextAlignmentRole, Qt::ForegroundRole, Qt::BackgroundRole,
        Qt::FontRole,    Qt::DecorationRole,    Qt::CheckStateRole, ProjectModel::UtilisationRole};
    long cells = 0;
    allocations = 0;
    for (auto _ : state) {
        counting = true;
        for (int r = 0; r < model.rowCount(); ++r) {
            benchmark::DoNotOptimize(model.headerData(r, Qt::Vertical, Qt::DisplayRole));
            for (int c = 0; c < ColumnCount; ++c) {
                const QModelIndex index = model.index(r, c);
                benchmark::DoNotOptimize(model.flags(index));
                for (int role : roles)
                    benchmark::DoNotOptimize(model.data(index, role));
                ++cells;
            }
        }
        counting = false;
    }
    state.counters["cells"] = benchmark::Counter(double(cells), benchmark::Counter::kIsRate);
    state.counters["allocs_per_cell"] = double(allocations) / double(cells);
}
BENCHMARK(BM_ScrollDataCalls)->Unit(benchmark::kMillisecond);

// A click on a column's title: the 1,000 members sorted by the utilisation
// (numbers) or by their names (texts in Russian order), then back.
void BM_SortTheTable(benchmark::State& state) {
    const DesignEngine engine = batchDesignEngine();
    ProjectModel model;
    model.setDesigner(engine.design);
    model.load(generatedProject());
    designOnTheWorker(model, engine.design);
    MemberProxyModel proxy;
    proxy.setSourceModel(&model);
    const int column = int(state.range(0));
    for (auto _ : state) {
        proxy.sort(column, Qt::DescendingOrder);
        proxy.sort(-1);
    }
    state.SetLabel(columnTitle(column).toStdString());
}
BENCHMARK(BM_SortTheTable)->Arg(ColUtilisation)->Arg(ColName)->Unit(benchmark::kMillisecond);

// Rows of forces and lengths pasted from a spreadsheet: tried on a copy of
// the project, put in as one undo step, each member designed once; undone.
void BM_PasteRows(benchmark::State& state) {
    const DesignEngine engine = batchDesignEngine();
    ProjectModel model;
    model.setDesigner(engine.design);
    model.load(generatedProject());
    designOnTheWorker(model, engine.design);
    const int rows = int(state.range(0));
    QString text;
    QList<int> targets;
    for (int r = 0; r < rows; ++r) {
        text += QStringLiteral("%1\t%2\n").arg(300 + r % 7).arg(2500 + r % 11);
        targets << r;
    }
    const PasteLayout layout = layOutPaste(parseTabSeparated(text), {ColForce, ColLength});
    // The members a change left undesigned, on the worker as the window's run.
    const auto designChanged = [&] {
        QList<quint64> ids;
        for (int r = 0; r < model.memberCount(); ++r)
            if (!model.outcome(r))
                ids << model.rowId(r);
        DesignRunner runner(engine.design);
        QObject::connect(&runner, &DesignRunner::outcomes, &model, &ProjectModel::setOutcomes);
        runner.start(model.designJob(ids));
        runner.wait();
    };
    for (auto _ : state) {
        const PasteResult pasted = pasteMembers(model, layout, targets);
        designChanged();
        benchmark::DoNotOptimize(pasted.changed);
        model.holdDesign(); // as the window's "Отменить"
        model.undoStack()->undo();
        model.releaseDesign();
        designChanged();
    }
}
BENCHMARK(BM_PasteRows)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
