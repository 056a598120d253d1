// Whether opening and closing windows, again and again, leaves the memory
// flat. The windows are opened by their links and closed by their "Fermer",
// as a user does, and painted whole while open.
//
//   scripts/bench --benchmark_filter=OpenCloseCycles
//
// Target: under 1 MB of resident memory gained from cycle 100 to cycle 1000
// (the first cycles fill caches that are meant to stay); for every window in
// turn, under 1 MB from cycle 20 to cycle 100.
#include "BenchProgram.h"

#include "framework/WindowGeometry.h"

#include <QApplication>
#include <QTest>
#include <functional>

namespace {

void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A page opened by a link of a guide, and closed by its own button.
struct LinkedPage {
    const char* guide;
    const char* link;
    const char* page;
};

// The heaviest pages: the paver pattern, the joint boxes, the 220 controls of the pads' plan.
const LinkedPage heavyPages[] = {
    {"Form48", "Label12", "Form61"},
    {"Form48", "Label14", "Form63"},
    {"Form20", "Label13", "Form28"},
};

void clickControl(Desktop& desktop, const QString& window, const QString& name)
{
    FormSurface* surface = formWidget(desktop, window)->surface();
    const WindowGeometry geometry(desktop.find(window)->spec());
    const WindowGeometry::Node* node = geometry.node(ControlKey{name, -1});
    if (QWidget* live = surface->controlWidget(ControlKey{name, -1}))
        QTest::mouseClick(live, Qt::LeftButton);
    else
        QTest::mouseClick(surface, Qt::LeftButton, {}, node->rect.center());
    settle();
}

// Opens each page by its link, paints it whole, and closes it by "Fermer".
void openAndCloseOnce(Desktop& desktop)
{
    for (const LinkedPage& p : heavyPages) {
        const QString page = QString::fromLatin1(p.page);
        clickControl(desktop, QString::fromLatin1(p.guide), QString::fromLatin1(p.link));
        benchmark::DoNotOptimize(formWidget(desktop, page)->grab());
        clickControl(desktop, page, QStringLiteral("Command1"));
    }
}

// Runs `cycle` over and over on a program just installed; the resident memory
// at cycle `firstMeasured` and at the last cycle.
struct Growth {
    double atFirstMeasured = 0;
    double atLast = 0;
};
Growth memoryOverCycles(Desktop& desktop, int firstMeasured, int cycles, const std::function<void(Desktop&)>& cycle)
{
    Growth growth;
    for (int n = 1; n <= cycles; ++n) {
        cycle(desktop);
        if (n == firstMeasured)
            growth.atFirstMeasured = procStatusMegabytes("VmRSS");
    }
    growth.atLast = procStatusMegabytes("VmRSS");
    return growth;
}

void openCloseCycles(benchmark::State& state)
{
    for (auto _ : state) {
        auto desktop = freshProgram();
        for (const LinkedPage& p : heavyPages)
            desktop->show(QString::fromLatin1(p.guide));
        settle();
        const Growth growth = memoryOverCycles(*desktop, 100, 1000, openAndCloseOnce);
        for (const LinkedPage& p : heavyPages)
            if (desktop->exists(QString::fromLatin1(p.page))) {
                state.SkipWithError("a page stayed open");
                break;
            }
        state.counters["MB_at_100"] = growth.atFirstMeasured;
        state.counters["MB_at_1000"] = growth.atLast;
        state.counters["MB_growth_100_to_1000"] = growth.atLast - growth.atFirstMeasured;
    }
    settle();
}

// Every window that has a layout, opened, painted and closed in turn: none
// may leave memory behind. Growth from cycle 20 to cycle 100.
void everyWindowCycles(benchmark::State& state)
{
    for (auto _ : state) {
        auto desktop = freshProgram();
        const Growth growth = memoryOverCycles(*desktop, 20, 100, [](Desktop& d) {
            for (const QString& window : d.layouts().windows()) {
                openAndPaint(d, window);
                d.close(window);
                settle();
            }
        });
        state.counters["MB_growth_20_to_100"] = growth.atLast - growth.atFirstMeasured;
    }
    settle();
}

const bool registered = [] {
    benchmark::RegisterBenchmark("OpenCloseCycles/Form61_Form63_Form28", openCloseCycles)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("OpenCloseCycles/every_window", everyWindowCycles)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    return true;
}();

} // namespace
