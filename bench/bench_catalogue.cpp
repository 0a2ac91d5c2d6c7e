// The catalogue window: creating it with all its grids (start-up work), and a
// click's evaluation of a row with the automatic-mode check.
#include "catalogue/CatalogueWindow.h"
#include "catalogue/CatalogueWindowNames.h"
#include "catalogue/RowEvaluation.h"
#include "common/StringGrid.h"
#include "core/DesignState.h"

#include <benchmark/benchmark.h>
#include <QApplication>

namespace {

void BM_CreateCatalogueWindow(benchmark::State& state) {
    // Each iteration builds a fresh state and window and destroys both at the end of the body, so
    // the time includes the tear-down of every grid.
    for (auto _ : state) {
        core::DesignState member;
        catalogue::CatalogueWindow window(member);
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_CreateCatalogueWindow)->Unit(benchmark::kMillisecond);

void BM_ClickEvaluation(benchmark::State& state) {
    core::DesignState ds;
    catalogue::CatalogueWindow window(ds);
    // The window's mode and tension queries get fixed answers, so every click takes the
    // automatic-mode check for a compressed member.
    window.isAutoMode = [] { return true; };
    window.isTension = [] { return false; };
    ds.sectionType = core::SectionType::Pipe;
    ds.catalogueVariant = core::SortPipesSeamless;
    ds.forceKn = 400;
    ds.lengthMm = ds.effectiveLengthX = ds.effectiveLengthY = 3000;
    ds.limitRule = 1;
    window.showOnlyTab(3);
    common::StringGrid* grid =
        window.findChild<common::StringGrid*>(CatalogueWindowNames::kPipesSeamlessGrid);
    int row = 1;
    for (auto _ : state) {
        grid->setRow(row);
        emit grid->rowClicked();
        // Rows cycle 1 … 1276 over the seamless pipes: 1276 % 1276 + 1 gives 1 again.
        row = row % 1276 + 1;
    }
}
BENCHMARK(BM_ClickEvaluation)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen is set only when no platform is given, so the windows build without a display
    // while an explicit choice is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
