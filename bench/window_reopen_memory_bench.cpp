// Whether opening and closing windows, again and again, leaves the memory
// flat. The windows are opened by their links and closed by their "Fermer",
// as a user does, and painted whole while open.
//
//   scripts/bench --benchmark_filter=OpenCloseCycles
//
// Target: under 1 MB of resident memory gained from cycle 100 to cycle 1000
// (the first cycles fill caches that are meant to stay); for every window in
// turn, under 1 MB from cycle 20 to cycle 100.
#include "app/Program.h"
#include "app/framework/Desktop.h"
#include "app/framework/FormWidget.h"
#include "app/framework/WindowGeometry.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0; // kB
    return 0;
}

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
    FormSurface* surface = desktop.widget(window)->surface();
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
        benchmark::DoNotOptimize(desktop.widget(page)->grab());
        clickControl(desktop, page, QStringLiteral("Command1"));
    }
}

void openCloseCycles(benchmark::State& state)
{
    constexpr int firstMeasured = 100;
    constexpr int cycles = 1000;
    for (auto _ : state) {
        Desktop desktop;
        installProgram(desktop);
        desktop.setEndProgram([] {});
        for (const LinkedPage& p : heavyPages)
            desktop.show(QString::fromLatin1(p.guide));
        settle();
        double atFirstMeasured = 0;
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            openAndCloseOnce(desktop);
            if (cycle == firstMeasured)
                atFirstMeasured = residentMegabytes();
        }
        for (const LinkedPage& p : heavyPages)
            if (desktop.exists(QString::fromLatin1(p.page))) {
                state.SkipWithError("a page stayed open");
                break;
            }
        state.counters["MB_at_100"] = atFirstMeasured;
        state.counters["MB_at_1000"] = residentMegabytes();
        state.counters["MB_growth_100_to_1000"] = residentMegabytes() - atFirstMeasured;
    }
    settle();
}

// Every window that has a layout, opened, painted and closed in turn: none
// may leave memory behind. Growth from cycle 20 to cycle 100.
void everyWindowCycles(benchmark::State& state)
{
    constexpr int firstMeasured = 20;
    constexpr int cycles = 100;
    for (auto _ : state) {
        Desktop desktop;
        installProgram(desktop);
        desktop.setEndProgram([] {});
        double atFirstMeasured = 0;
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            for (const QString& window : desktop.layouts().windows()) {
                desktop.show(window);
                if (FormWidget* w = desktop.widget(window))
                    benchmark::DoNotOptimize(w->grab());
                desktop.close(window);
                settle();
            }
            if (cycle == firstMeasured)
                atFirstMeasured = residentMegabytes();
        }
        state.counters["MB_growth_20_to_100"] = residentMegabytes() - atFirstMeasured;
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
