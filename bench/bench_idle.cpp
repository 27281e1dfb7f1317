// CPU the game uses while idle with all three windows open and their timers
// running, opened the way a player does, with the mouse and keyboard.
// Beside it, in alternating rounds, the floor: a bare window that holds its
// size every 10 ms, which is what one wake-up every 10 ms costs on this
// machine whatever else a program does.
//   bench_idle [seconds=20 [rounds=3 [game bare rundir]]]
// Needs an X display (xvfb-run) and xdotool.
#include "benchsupport.h"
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
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

// At a point given in the window's units; xdotool counts the screen's pixels.
void clickAt(const std::string& window, int x, int y)
{
    const char* setting = std::getenv("QT_SCALE_FACTOR");
    const double scale = setting && *setting ? std::atof(setting) : 1.0;
    const auto pixels = [scale](int v) { return std::to_string(int(v * scale + 0.5)); };
    xdotool("mousemove --window " + window + " " + pixels(x) + " " + pixels(y) + " click 1");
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

struct Sample {
    double percent = 0;  // of one core
    double wakeupsPerSecond = 0;
};

class Program {
public:
    Program(const std::string& path, const std::string& directory, const std::string& argument = {})
        : m_pid(bench::spawn(path, directory, argument))
    {
    }
    ~Program()
    {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Usage over the given time, or nothing if the program ended meanwhile.
    std::optional<Sample> measure(int seconds) const
    {
        const Usage before = usageOf(m_pid);
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        const Usage after = usageOf(m_pid);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        if (before.cpuNanoseconds < 0 || after.cpuNanoseconds < 0 || waitpid(m_pid, nullptr, WNOHANG) != 0)
            return std::nullopt;
        return Sample{double(after.cpuNanoseconds - before.cpuNanoseconds) / 1e9 / wall * 100.0,
                      double(after.wakeups - before.wakeups) / wall};
    }

private:
    pid_t m_pid;
};

std::optional<Sample> measureGame(const std::string& game, const std::string& runDir, int seconds)
{
    const Program program(game, runDir);
    const auto fail = [](const char* what) {
        std::fprintf(stderr, "bench_idle: %s\n", what);
        return std::nullopt;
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
    // The console's animation learns its frames in its first loop.
    std::this_thread::sleep_for(2s);
    const auto sample = program.measure(seconds);
    if (!sample)
        return fail("the game ended while measured");
    return sample;
}

std::optional<Sample> measureFloor(const std::string& bare, const std::string& runDir, int seconds)
{
    const Program program(bare, runDir, "--size-lock");
    if (waitForWindow("bare_window").empty()) {
        std::fprintf(stderr, "bench_idle: the bare window never showed\n");
        return std::nullopt;
    }
    std::this_thread::sleep_for(2s);
    return program.measure(seconds);
}

// Median of the figures, and the figures themselves as a list.
std::pair<double, std::string> summary(const std::vector<double>& values)
{
    std::string list;
    for (double value : values) {
        char figure[32];
        std::snprintf(figure, sizeof figure, "%s%.2f", list.empty() ? "" : " ", value);
        list += figure;
    }
    return {bench::median(values), list};
}

}  // namespace

int main(int argc, char* argv[])
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const bool paths = argc > 5;
    const std::string game = paths ? argv[3] : BENCH_GAME;
    const std::string bare = paths ? argv[4] : BENCH_BARE;
    const std::string runDir = paths ? argv[5] : BENCH_RUNDIR;

    // Alternating rounds share out whatever else the machine is doing.
    std::vector<double> gameCpu, gameWakeups, floorCpu, floorWakeups;
    for (int round = 0; round < rounds; ++round) {
        const auto ofGame = measureGame(game, runDir, seconds);
        const auto ofFloor = measureFloor(bare, runDir, seconds);
        if (!ofGame || !ofFloor)
            return 1;
        gameCpu.push_back(ofGame->percent);
        gameWakeups.push_back(ofGame->wakeupsPerSecond);
        floorCpu.push_back(ofFloor->percent);
        floorWakeups.push_back(ofFloor->wakeupsPerSecond);
    }
    const auto [game50, gameList] = summary(gameCpu);
    const auto [floor50, floorList] = summary(floorCpu);
    const bool pass = game50 <= 1.0;
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    std::printf("bench_idle: scale %s, game, 3 windows open: CPU median %.2f %% of one core (%s; goal <= 1 %%) %s  "
                "wake-ups %.0f/s\n",
                scale && *scale ? scale : "1", game50, gameList.c_str(), pass ? "PASS" : "FAIL",
                summary(gameWakeups).first);
    std::printf("bench_idle: floor, bare window woken every 10 ms: CPU median %.2f %% (%s)  wake-ups %.0f/s  "
                "game/floor %.2f\n",
                floor50, floorList.c_str(), summary(floorWakeups).first, game50 / floor50);
    return pass ? 0 : 1;
}
