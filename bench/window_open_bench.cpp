// How long each window takes to be created and painted for the first time,
// and how much memory the program holds with every window open. Offscreen, on
// the one thread the program runs on.
//
//   scripts/bench     (builds, then runs build/bench/vordel_bench on one core)
//
// Target: every window within one 60 Hz frame (16 ms), the whole program
// within 150 MB with every window open.
#include "BenchProgram.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Each run starts from a program just installed, so that the window is
// created from its layout and every texture it shows is drawn anew (a
// window's first opening, the slowest).
void openWindow(benchmark::State& state, const QString& window)
{
    double slowest = 0;
    for (auto _ : state) {
        auto desktop = freshProgram();
        const auto start = std::chrono::steady_clock::now();
        openAndPaint(*desktop, window);
        const auto stop = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds * 1000);
        desktop.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["slowest_ms"] = slowest;
}

void everyWindowOpen(benchmark::State& state)
{
    for (auto _ : state) {
        const double before = procStatusMegabytes("VmRSS");
        auto desktop = freshProgram();
        int open = 0;
        for (const QString& window : desktop->layouts().windows()) {
            openAndPaint(*desktop, window);
            open += desktop->isShown(window);
        }
        QApplication::processEvents();
        state.counters["windows"] = open;
        state.counters["MB_before"] = before;
        state.counters["MB_all_open"] = procStatusMegabytes("VmRSS");
        state.counters["MB_peak"] = procStatusMegabytes("VmHWM");
        desktop.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Registered first, so that the memory figures are not those left behind by
// the timings.
const bool registered = [] {
    benchmark::RegisterBenchmark("EveryWindowOpen/memory", everyWindowOpen)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    for (int n = 1; n <= 66; ++n) {
        if (n == 42)
            continue; // the program has no Form42
        const QString window = QStringLiteral("Form%1").arg(n);
        benchmark::RegisterBenchmark(("OpenAndFirstPaint/" + window.toStdString()).c_str(),
                                     [window](benchmark::State& state) { openWindow(state, window); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    }
    return true;
}();

} // namespace
