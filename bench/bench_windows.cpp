// The start-up of the windows: the main window with every window it owns,
// created in their order (the catalogue grids, the system information, the
// φ calculator's first result), then destroyed.
#include "app/MainWindow.h"
#include "app/Startup.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

void BM_CreateMainWindowWithAllWindows(benchmark::State& state) {
    for (auto _ : state) {
        app::MainWindow window;
        benchmark::DoNotOptimize(window.startRefused());
    }
}
BENCHMARK(BM_CreateMainWindowWithAllWindows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The help contents file is written into the current directory once.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    app::setDecimalSeparatorSource([] { return QChar(u'.'); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
