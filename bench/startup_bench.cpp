// How long the program takes to show its main window, against two Qt windows
// of the same size started the same way, on an X server without a screen
// (Xvfb): from starting the process to the window's first drawing on the
// server. The ratios are the figures to watch; the times depend on the machine.
#include "XvfbServer.h"

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

pid_t spawn(const std::vector<std::string>& command, const std::string& display)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

struct Size {
    int width = 0, height = 0;
};

// Watches the server for a top-level window being shown and first drawn.
class Watcher {
public:
    explicit Watcher(const std::string& display) : m_x(xcb_connect(display.c_str(), nullptr))
    {
        if (!ok())
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_x);
    }
    ~Watcher() { xcb_disconnect(m_x); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;
    bool ok() const { return !xcb_connection_has_error(m_x); }

    // The next top-level window shown, once it is first drawn (anything but
    // black in its middle row); 0 if the server went away.
    xcb_window_t nextDrawnWindow()
    {
        while (xcb_generic_event_t* event = xcb_wait_for_event(m_x)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            free(event);
            if (mapped) {
                waitForDrawing(window);
                return window;
            }
        }
        return 0;
    }

    Size size(xcb_window_t window)
    {
        Size size;
        if (auto* geometry = xcb_get_geometry_reply(m_x, xcb_get_geometry(m_x, window), nullptr)) {
            size = {geometry->width, geometry->height};
            free(geometry);
        }
        return size;
    }

private:
    void waitForDrawing(xcb_window_t window)
    {
        const Size s = size(window);
        for (;;) {
            auto* row = xcb_get_image_reply(
                m_x, xcb_get_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, int16_t(s.height / 2), s.width, 1, ~0u),
                nullptr);
            if (!row)
                return;
            const uint8_t* data = xcb_get_image_data(row);
            const bool drawn =
                std::any_of(data, data + xcb_get_image_data_length(row), [](uint8_t b) { return b != 0; });
            free(row);
            if (drawn)
                return;
            usleep(200);
        }
    }

    xcb_connection_t* m_x;
    xcb_window_t m_root = 0;
};

struct Shown {
    double ms; // from starting the program to its window's first drawing
    Size size;
};

Shown startUp(Watcher& watcher, const std::vector<std::string>& command, const std::string& display)
{
    const auto start = Clock::now();
    const pid_t pid = spawn(command, display);
    const xcb_window_t window = watcher.nextDrawnWindow();
    const Shown shown{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), watcher.size(window)};
    stop(pid);
    return shown;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The program and its two yardsticks, started in turns so that all three see
// the same load: a bare Qt window, the floor of any Qt program, and a window
// with menus and text linked like the program, the floor of any window that
// shows system text (fontconfig, the scalable faces, the printing libraries
// mapped). Both yardsticks take the size of the program's main window.
void startUpAgainstYardsticks(benchmark::State& state)
{
    constexpr int rounds = 15;
    for (auto _ : state) {
        const XvfbServer server;
        const std::string display = server.display().toStdString();
        Watcher watcher(display);
        if (!server.started() || !watcher.ok()) {
            state.SkipWithError("no Xvfb (package xvfb)");
            return;
        }
        const Size size = startUp(watcher, {VORDEL_PROGRAM}, display).size; // also warms the file cache
        const std::vector<std::string> bare = {BARE_WINDOW_PROGRAM, std::to_string(size.width),
                                               std::to_string(size.height)};
        const std::vector<std::string> text = {TEXT_WINDOW_PROGRAM, std::to_string(size.width),
                                               std::to_string(size.height)};
        startUp(watcher, bare, display);
        startUp(watcher, text, display);
        std::vector<double> program, bareWindow, textWindow;
        for (int round = 0; round < rounds; ++round) {
            program.push_back(startUp(watcher, {VORDEL_PROGRAM}, display).ms);
            bareWindow.push_back(startUp(watcher, bare, display).ms);
            textWindow.push_back(startUp(watcher, text, display).ms);
        }
        state.counters["program_ms"] = median(program);
        state.counters["bare_window_ms"] = median(bareWindow);
        state.counters["text_window_ms"] = median(textWindow);
        state.counters["ratio_bare"] = median(program) / median(bareWindow);
        state.counters["ratio_text"] = median(program) / median(textWindow);
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("StartUp/against_yardsticks", startUpAgainstYardsticks)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
