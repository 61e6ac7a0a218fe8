// Benchmarks of the sensor link on a pseudo-terminal served by the simulated sensor, in the
// one GUI thread as the program runs: one transaction against its fixed 10 ms pause, the
// CPU a long busy wait costs, and a whole read-all of family N against its 24 pauses.
// Goals: transaction at most 1.05 x 10 ms (median), Warte(1000) at most 2 % CPU,
// read-all of family N at most 1.2 x 24 x 10 ms.
// The tick floor: the waits count the millisecond tick, and the poll loop always waits at
// least once (its byte count was last read before the frame went out), so a transaction
// started right after a tick change, as each one of a run is, lasts 10 ticks of pause and
// one of polling, 11 ms. The figures are also given against that floor.
#include "Programmzustand.h"
#include "SimSensor.h"
#include "Zbalert.h"
#include "kvxLesen.h"
#include "kvxRS232.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

kvx::sim::SimSensor* g_sim = nullptr;

struct Figures {
    double transactionMedianMs = 0;
    double warteCpuShare = -1;
    double readAllMedianMs = 0;
    bool readAllOk = true;
} g_figures;

double nowMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool openLine()
{
    kvx::kvxRS232Zuruecksetzen();
    return kvx::ComOeffnen(1) == 0;
}

void BM_WertVonDUXOHolen(benchmark::State& state)
{
    if (!openLine()) {
        state.SkipWithError("COM1 did not open");
        return;
    }
    std::vector<double> samples;
    for (auto _ : state) {
        std::uint8_t b = 0x41, d1 = 0, d2 = 0, st = 0;
        const double t0 = nowMs(CLOCK_MONOTONIC);
        kvx::WertVonDUXOHolen(b, d1, d2, st);
        const double dt = nowMs(CLOCK_MONOTONIC) - t0;
        state.SetIterationTime(dt / 1e3);
        samples.push_back(dt);
        if (st != 0)
            state.SkipWithError("transaction failed");
    }
    g_figures.transactionMedianMs = median(samples);
    state.counters["median_ms"] = g_figures.transactionMedianMs;
    state.counters["ratio_to_10ms"] = g_figures.transactionMedianMs / 10.0;
    kvx::ComSchliessen();
}
BENCHMARK(BM_WertVonDUXOHolen)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_Warte1000CpuShare(benchmark::State& state)
{
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double c0 = nowMs(CLOCK_PROCESS_CPUTIME_ID);
        const double w0 = nowMs(CLOCK_MONOTONIC);
        kvx::Warte(1000);
        const double w = nowMs(CLOCK_MONOTONIC) - w0;
        cpu += nowMs(CLOCK_PROCESS_CPUTIME_ID) - c0;
        wall += w;
        state.SetIterationTime(w / 1e3);
    }
    g_figures.warteCpuShare = wall > 0 ? cpu / wall : -1;
    state.counters["cpu_share_pct"] = g_figures.warteCpuShare * 100;
}
BENCHMARK(BM_Warte1000CpuShare)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// ---- read-all of family N ---------------------------------------------------------------
// The 24 reads of LeseAlleRegister16n, each one transaction with its 10 ms pause.
void BM_LeseAlleRegister16n(benchmark::State& state)
{
    g_sim->setType(QStringLiteral("CA8")); // a family N type
    if (!openLine()) {
        state.SkipWithError("COM1 did not open");
        return;
    }
    std::vector<double> samples;
    for (auto _ : state) {
        const double t0 = nowMs(CLOCK_MONOTONIC);
        const bool ok = kvx::LeseAlleRegister16n();
        const double dt = nowMs(CLOCK_MONOTONIC) - t0;
        state.SetIterationTime(dt / 1e3);
        samples.push_back(dt);
        if (!ok) {
            g_figures.readAllOk = false;
            state.SkipWithError("read-all failed");
        }
    }
    g_figures.readAllMedianMs = median(samples);
    state.counters["median_ms"] = g_figures.readAllMedianMs;
    state.counters["ratio_to_240ms"] = g_figures.readAllMedianMs / 240.0;
    kvx::ComSchliessen();
}
BENCHMARK(BM_LeseAlleRegister16n)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kvx::sim::SimSensor sim;
    QString error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(error));
        return 1;
    }
    g_sim = &sim;
    qputenv("KVX_COM1", sim.devicePath().toLocal8Bit());
    kvx::ProgrammzustandZuruecksetzen();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nAgainst the floor (pty, no line timing):\n");
    std::printf("  WertVonDUXOHolen median %.2f ms, ratio to 10 ms %.3f (goal <= 1.05), "
                "to the tick floor of 11 ms %.3f\n",
                g_figures.transactionMedianMs, g_figures.transactionMedianMs / 10.0,
                g_figures.transactionMedianMs / 11.0);
    if (g_figures.warteCpuShare >= 0)
        std::printf("  Warte(1000) CPU share %.2f %% (goal <= 2 %%)\n", g_figures.warteCpuShare * 100);
    if (g_figures.readAllMedianMs > 0)
        std::printf("  LeseAlleRegister16n median %.1f ms, ratio to 24 x 10 ms %.3f (goal <= 1.2), "
                    "to the tick floor of 24 x 11 ms %.3f%s\n",
                    g_figures.readAllMedianMs, g_figures.readAllMedianMs / 240.0,
                    g_figures.readAllMedianMs / 264.0, g_figures.readAllOk ? "" : "  [a read failed]");
    kvx::kvxRS232Zuruecksetzen();
    return 0;
}
