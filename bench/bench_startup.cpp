// Start-up to the main menu's first frame on screen, and peak memory, of the
// game beside a bare Qt 6 window of the same size, run after run alternately.
//   bench_startup [runs=15 [game bare rundir]]
// Needs an X display (xvfb-run) that no window manager or other client uses.
#include "benchsupport.h"
#include "spawn.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Qt's windows have no background of their own, so a window just mapped
// shows what lay beneath it until its program puts the first frame. With
// the root painted in a colour no frame contains, the first pixel that
// differs from it marks the first frame.
constexpr std::uint32_t sentinel = 0xff00ff;

class Display {
public:
    Display()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c)) {
            std::fprintf(stderr, "bench_startup: cannot open the display\n");
            std::exit(2);
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const std::uint32_t values[] = {sentinel, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        xcb_change_window_attributes(m_c, m_root, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        xcb_clear_area(m_c, 0, m_root, 0, 0, 0, 0);
        m_netWmName = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
        xcb_flush(m_c);
    }
    ~Display() { xcb_disconnect(m_c); }

    void drainEvents()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c))
            std::free(event);
    }

    // Milliseconds from `start` until the window titled `title` shows its
    // first frame; negative when the program died or took over 30 s.
    double waitForFirstFrame(pid_t pid, Clock::time_point start, const std::string& title)
    {
        xcb_window_t window = XCB_NONE;
        while (Clock::now() - start < 30s) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (!map->override_redirect && titleOf(map->window) == title)
                        window = map->window;
                }
                std::free(event);
            }
            if (window != XCB_NONE && painted(window))
                return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (waitpid(pid, nullptr, WNOHANG) != 0)
                return -1;
            pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&fd, 1, 1);
        }
        return -1;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return result;
    }

    std::string titleOf(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, m_netWmName, m_utf8, 0, 256), nullptr);
        std::string title;
        if (reply)
            title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         std::size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
        return title;
    }

    // Whether the window's middle row holds anything but the sentinel.
    bool painted(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, window), nullptr);
        if (!geometry)
            return false;
        const std::uint16_t width = geometry->width;
        const std::int16_t row = std::int16_t(geometry->height / 2);
        std::free(geometry);
        xcb_get_image_reply_t* image =
            xcb_get_image_reply(m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, row, width, 1, ~0u),
                                nullptr);
        if (!image)
            return false;
        bool differs = false;
        const int bytes = xcb_get_image_data_length(image);
        if (bytes >= width * 4) {
            const std::uint8_t* data = xcb_get_image_data(image);
            for (int x = 0; x < width && !differs; ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, data + 4 * x, 4);
                differs = (pixel & 0xffffff) != sentinel;
            }
        }
        std::free(image);
        return differs;
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_netWmName = XCB_NONE;
    xcb_atom_t m_utf8 = XCB_NONE;
};

// Peak resident set size in KiB.
long peakRssKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

struct Run {
    double firstFrameMs;
    long peakKiB;
};

Run measure(Display& display, const std::string& program, const std::string& directory, const std::string& title)
{
    display.drainEvents();
    const Clock::time_point start = Clock::now();
    const pid_t pid = bench::spawn(program, directory);
    Run run{display.waitForFirstFrame(pid, start, title), -1};
    if (run.firstFrameMs >= 0) {
        std::this_thread::sleep_for(1s);
        run.peakKiB = peakRssKiB(pid);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Let the server take the closed window down before the next start.
    std::this_thread::sleep_for(200ms);
    return run;
}

using bench::median;

}  // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string game = argc > 4 ? argv[2] : BENCH_GAME;
    const std::string bare = argc > 4 ? argv[3] : BENCH_BARE;
    const std::string runDir = argc > 4 ? argv[4] : BENCH_RUNDIR;

    Display display;
    std::vector<double> gameMs, bareMs;
    std::vector<long> gameKiB, bareKiB;
    // One discarded run of each fills the file and font caches.
    for (int i = -1; i < runs; ++i) {
        const Run g = measure(display, game, runDir, "Hauptmenü");
        const Run b = measure(display, bare, runDir, "bare_window");
        if (g.firstFrameMs < 0 || b.firstFrameMs < 0) {
            std::fprintf(stderr, "bench_startup: a window never showed (game %.0f, bare %.0f)\n", g.firstFrameMs,
                         b.firstFrameMs);
            return 1;
        }
        if (i < 0)
            continue;
        gameMs.push_back(g.firstFrameMs);
        bareMs.push_back(b.firstFrameMs);
        gameKiB.push_back(g.peakKiB);
        bareKiB.push_back(b.peakKiB);
    }

    const double timeRatio = median(gameMs) / median(bareMs);
    const double rssRatio = double(median(gameKiB)) / double(median(bareKiB));
    // Both programs inherit the scale. At 1 the game's twice-size pictures
    // must cost nothing; above it they are read and take their room, and
    // only memory has a goal.
    const char* scaleSetting = std::getenv("QT_SCALE_FACTOR");
    const std::string scale = scaleSetting && *scaleSetting ? scaleSetting : "1";
    const bool unscaled = std::atof(scale.c_str()) <= 1.0;
    const double timeGoal = unscaled ? 1.25 : 1e9, rssGoal = unscaled ? 1.3 : 2.0;
    const bool timePass = timeRatio <= timeGoal, rssPass = rssRatio <= rssGoal;
    std::printf("bench_startup: scale %s, %d runs each  first frame median game %.1f ms  bare %.1f ms  ratio %.2f "
                "(goal %s) %s\n",
                scale.c_str(), runs, median(gameMs), median(bareMs), timeRatio, unscaled ? "<= 1.25" : "none",
                timePass ? "PASS" : "FAIL");
    std::printf("bench_startup: scale %s, peak RSS median game %.1f MiB  bare %.1f MiB  ratio %.2f (goal <= %.2g) %s\n",
                scale.c_str(), median(gameKiB) / 1024.0, median(bareKiB) / 1024.0, rssRatio, rssGoal,
                rssPass ? "PASS" : "FAIL");
    return timePass && rssPass ? 0 : 1;
}
