// CPU the game uses while idle with all three windows open and their timers
// running, opened the way a player does, with the mouse and keyboard.
//   bench_idle [seconds=20 [game rundir]]
// Needs an X display (xvfb-run) and xdotool.
#include "spawn.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Runs an xdotool command line and returns its first line of output.
std::string xdotool(const std::string& arguments)
{
    const std::string command = "timeout 20 xdotool " + arguments;
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[256];
        if (std::fgets(line, sizeof line, pipe))
            out = line;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

std::string waitForWindow(const std::string& title)
{
    return xdotool("search --sync --onlyvisible --name '^" + title + "$'");
}

void clickAt(const std::string& window, int x, int y)
{
    xdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    std::this_thread::sleep_for(300ms);
}

// CPU time of all the program's threads and the main thread's voluntary
// context switches: each timer wake-up of an otherwise idle program is one.
// The scheduler's own run-time count is exact; utime and stime are sampled at
// the kernel's tick, which a program waking every 10 ms can alias with.
struct Usage {
    long long cpuNanoseconds = -1;
    long long wakeups = -1;
};

long long runTimeOfThreads(const std::string& proc)
{
    long long total = 0;
    bool any = false;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(proc + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long ns = 0;
        if (schedstat >> ns) {
            total += ns;
            any = true;
        }
    }
    return any ? total : -1;
}

Usage usageOf(pid_t pid)
{
    Usage usage;
    const std::string proc = "/proc/" + std::to_string(pid);
    usage.cpuNanoseconds = runTimeOfThreads(proc);
    std::ifstream status(proc + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
            usage.wakeups = std::atoll(line.c_str() + 24);
    return usage;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string game = argc > 3 ? argv[2] : BENCH_GAME;
    const std::string runDir = argc > 3 ? argv[3] : BENCH_RUNDIR;

    const pid_t pid = bench::spawn(game, runDir);
    const auto fail = [pid](const char* what) {
        std::fprintf(stderr, "bench_idle: %s\n", what);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return 1;
    };

    const std::string menu = waitForWindow("Hauptmenü");
    if (menu.empty())
        return fail("the main menu never showed");
    clickAt(menu, 650, 165);  // the body list
    xdotool("type --delay 50 Mars");
    xdotool("key Return");
    std::this_thread::sleep_for(300ms);
    clickAt(menu, 659, 111);  // "Starten"
    const std::string simulation = waitForWindow("Mars-landungssimulation");
    if (simulation.empty())
        return fail("the simulation window never showed");
    clickAt(simulation, 652, 42);  // the body picture opens the console
    if (waitForWindow("Konsole").empty())
        return fail("the console never showed");

    std::this_thread::sleep_for(2s);
    const Usage before = usageOf(pid);
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const Usage after = usageOf(pid);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    if (before.cpuNanoseconds < 0 || after.cpuNanoseconds < 0 || waitpid(pid, nullptr, WNOHANG) != 0)
        return fail("the game ended while measured");

    const double cpuSeconds = double(after.cpuNanoseconds - before.cpuNanoseconds) / 1e9;
    const double percent = cpuSeconds / wall * 100.0;
    std::printf("bench_idle: 3 windows open, %.1f s sampled  CPU %.2f %% of one core (goal <= 1 %%) %s  wake-ups %.0f/s\n",
                wall, percent, percent <= 1.0 ? "PASS" : "FAIL", double(after.wakeups - before.wakeups) / wall);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return 0;
}
