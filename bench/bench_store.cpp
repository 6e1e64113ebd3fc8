// The match database store on a database of 100,000 stored ends: appending one end (durable:
// rollback journal, full sync), reading the highest match number, deleting one match's ends.
// Medians of 10 repetitions.

#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "bench/StoredEnds.h"
#include "platform/Database.h"
#include "platform/MsgBox.h"
#include "store/MatchStore.h"
#include "store/Module1.h"

namespace {

// The size of the database under test: openStoredEndsDatabase stores this many ends, grouped
// kEndsPerMatch to a match.
constexpr int kEnds = 100000;
// Also the number of ends that BM_SlettKamp stores again and deletes on each iteration.
constexpr int kEndsPerMatch = 6;

// Sets up, once, the temporary database and the active match record M that the store functions
// work on.
class StoredEnds {
public:
    StoredEnds() {
        // Prints any message-box prompt to stderr and answers Ok, so a store call that asks
        // something never waits for a person while the timer runs.
        platform::setMsgBoxResponder([](const QString& prompt, platform::MsgStyle, const QString&) {
            std::fprintf(stderr, "%s\n", qPrintable(prompt));
            return platform::MsgAnswer::Ok;
        });
        // Every benchmark needs the database, so the run aborts if it cannot be opened.
        if (!openStoredEndsDatabase(dir_.path(), kEnds, kEndsPerMatch)) std::abort();
        M.AktivKampNavn = QStringLiteral("Boccia Ind. BC3");
        M.RNavn = QStringLiteral("Kari Nordmann");
        M.RLand = QStringLiteral("Norway");
        M.BNavn = QStringLiteral("Anna Svensson");
        M.BLand = QStringLiteral("Sweden");
        // 100000 / 6 = 16666 by integer division, plus 1 gives match number 16667.
        M.AktivKampNr = kEnds / kEndsPerMatch + 1;
        M.AktivOmgangNr = 3;
        M.RPoengOmgang.set(3, 2);
        M.BPoengOmgang.set(3, 1);
        M.RKlokkeMin = 1;
        M.RKlokkeSek = 12;
        M.BKlokkeMin = 0;
        M.BKlokkeSek = 47;
    }

private:
    // QTemporaryDir removes its directory when destroyed. As a member it is built before the
    // constructor body, so its path is ready there.
    QTemporaryDir dir_;
};

// The static is built once, on the first benchmark's call and outside every timed loop, and all
// three benchmarks share it.
void setUp() {
    static StoredEnds ends;
}

// Each iteration appends one more end under the same match and end number, so the database grows
// as the runs repeat.
void BM_LagreOmgang(benchmark::State& state) {
    setUp();
    for (auto _ : state)
        if (!LagreOmgang()) state.SkipWithError("the end was not stored");
}

void BM_HoeyesteKampNr(benchmark::State& state) {
    setUp();
    int16_t hoeyeste = 0;
    for (auto _ : state) {
        if (!HoeyesteKampNrFraDb(hoeyeste)) state.SkipWithError("no match number");
        // Keeps the compiler from dropping the read whose result nothing else uses.
        benchmark::DoNotOptimize(hoeyeste);
    }
}

// The console's activation: the match's own stored ends are deleted (here six of them).
void BM_SlettKamp(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        // Refilling ends 1 to 6 is not timed, so only SlettKamp is measured. M.AktivOmgangNr is
        // left at 6 afterwards.
        state.PauseTiming();
        for (int16_t e = 1; e <= kEndsPerMatch; ++e) {
            M.AktivOmgangNr = e;
            LagreOmgang();
        }
        state.ResumeTiming();
        if (!SlettKamp()) state.SkipWithError("the match was not deleted");
    }
}

// Ten repetitions, reporting only the aggregate rows (mean, median, standard deviation) in
// milliseconds.
BENCHMARK(BM_LagreOmgang)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoeyesteKampNr)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlettKamp)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
