#pragma once

// What the program benchmarks share: a freshly installed program, a window
// opened and painted whole, and the process's memory.
#include "app/Program.h"
#include "framework/Desktop.h"
#include "framework/FormWidget.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <string>

// Memory the process holds, in megabytes (Linux): "VmRSS" now, "VmHWM" at most so far.
inline double procStatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0; // kB
    return 0;
}

inline std::unique_ptr<Desktop> freshProgram()
{
    auto desktop = std::make_unique<Desktop>(formWidgets());
    installProgram(*desktop);
    desktop->setEndProgram([] {});
    return desktop;
}

// Creates and shows a window, then paints it whole as its first expose would.
inline void openAndPaint(Desktop& desktop, const QString& window)
{
    desktop.show(window);
    if (FormWidget* w = formWidget(desktop, window))
        benchmark::DoNotOptimize(w->grab());
}
