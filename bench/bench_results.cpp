// The results window on a match database of 100,000 stored ends: opening it (load, activation,
// match-number list and the grid of every stored end), and listing the ends again with its button.
// Goal: opening at most 1 s median. Medians of 10 repetitions.

#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench/StoredEnds.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "results/Resultater.h"
#include "store/Module1.h"

namespace {

constexpr int kEnds = 100000;
constexpr int kEndsPerMatch = 6;

class StoredEnds {
public:
    StoredEnds() {
        platform::setMsgBoxResponder([](const QString& prompt, platform::MsgStyle, const QString&) {
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(prompt));
            std::abort();
            return platform::MsgAnswer::Ok;
        });
        if (!openStoredEndsDatabase(dir_.path(), kEnds, kEndsPerMatch)) std::abort();
        M.Spraak = QStringLiteral("Norsk");
        M.AktivKampNr = kEnds / kEndsPerMatch + 2;
    }

private:
    QTemporaryDir dir_;
};

void setUp() {
    static StoredEnds ends;
}

void closeWindow() {
    Resultater::unload();
    QCoreApplication::processEvents();  // the unloaded window is destroyed
}

// The main window's results button: the window loads, activates and fills its grid.
void BM_OpenResults(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        Resultater::show();
        state.PauseTiming();
        if (Resultater::get()->MSFlexGrid1.rows() != kEnds + 1)
            state.SkipWithError("not every end is listed");
        closeWindow();
        state.ResumeTiming();
    }
}

// The window's own "Vis Kampresultater fra database" on a grid already full.
void BM_ListAgain(benchmark::State& state) {
    setUp();
    Resultater::show();
    for (auto _ : state) Resultater::get()->Command3_Click();
    closeWindow();
}

BENCHMARK(BM_OpenResults)
    ->Repetitions(10)
    ->Iterations(1)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAgain)
    ->Repetitions(10)
    ->Iterations(1)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::destroyAllForms();
    return 0;
}
