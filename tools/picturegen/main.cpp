// Paints every built-in picture of Kraterfahrt from code.
//
// The artwork lives here instead of in binary files so that every build
// paints it afresh and identically: all randomness comes from fixed seeds,
// and the only outside ingredient is the DejaVu font family used for
// lettering, which the build finds and names. Qt cannot write GIF, so
// animations go through giflib with a small quantiser of our own.
//
// Usage: picturegen OUTPUT_DIR PICTURE...
// A name with "@2x" before its extension asks for the picture at twice its
// own size, drawn afresh at that resolution. The build names every picture
// it wants; a picture drawn here that the
// build does not name, or a name nothing here draws, is an error, so the
// two lists cannot drift apart.

#include "Canvas.h"
#include "Gif.h"
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <exception>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace picturegen {
namespace {

enum class Output { Png, Pixels, Gif };

// What a recipe is given: the lettering fonts, for pictures drawn at
// several sizes the size in pixels, and how many pixels a unit of the
// picture's own size spans.
struct Request {
    const Fonts& fonts;
    int size = 0;
    int scale = 1;
};

using Recipe = std::function<std::vector<QImage>(const Request&)>;

struct Picture {
    std::string name;  // the file; a '#' in it stands for the size in pixels
    Output output;
    Recipe paint;
    GifOptions gif{};
};

std::vector<QImage> one(QImage picture)
{
    return {std::move(picture)};
}

// Slowest first, so that the workers finish at about the same time.
std::vector<Picture> pictureTable()
{
    GifOptions cockpit;
    cockpit.delayCs = 50;
    cockpit.dither = true;
    GifOptions fire;
    fire.delayCs = 6;
    fire.loops = 1000;
    fire.transparent = true;
    GifOptions rain;
    // Five frames a second: every frame the console shows costs a repaint and
    // a round trip to the display, and at ten the rain alone cost an idle game
    // as much as all its timers together.
    rain.delayCs = 20;

    std::vector<Picture> table = {
        {"cockpit.gif", Output::Gif, [](const Request& r) { return paintCockpit(r.scale); }, cockpit},
        {"digitrain.gif", Output::Gif, [](const Request& r) { return paintDigitRain(r.fonts, r.scale); }, rain},
        {"starfield.pixels", Output::Pixels, [](const Request& r) { return one(paintStarfield(r.scale)); }},
    };
    for (const std::string& file : bodyFiles())
        table.push_back({file, Output::Png, [file](const Request& r) { return one(paintBody(file, r.scale)); }});
    std::vector<Picture> rest = {
        {"fireball.gif", Output::Gif, [](const Request& r) { return paintFireball(r.scale); }, fire},
        {"planet.png", Output::Png, [](const Request& r) { return one(paintRingedPlanet(r.scale)); }},
        {"emblem.pixels", Output::Pixels,
         [](const Request& r) { return one(paintEmblem(r.fonts, r.scale, QStringLiteral("MONDLANDUNG"))); }},
        {"emblem-en.pixels", Output::Pixels,
         [](const Request& r) { return one(paintEmblem(r.fonts, r.scale, QStringLiteral("MOON LANDING"))); }},
        // The window's own icon, small: it is set before the first frame,
        // and at 256 px it alone would hold a quarter megabyte of pixels.
        {"windowicon.pixels", Output::Pixels, [](const Request& r) { return one(paintIcon(64 * r.scale)); }},
        {"logo.pixels", Output::Pixels, [](const Request& r) { return one(paintLogo(r.fonts, r.scale)); }},
        {"icon-#.png", Output::Png, [](const Request& r) { return one(paintIcon(r.size * r.scale)); }},
    };
    std::move(rest.begin(), rest.end(), std::back_inserter(table));
    return table;
}

// The size a requested name asks of a sized picture, or 0 when the name is
// not one of its files.
int sizeIn(const std::string& pattern, const std::string& name)
{
    const size_t hash = pattern.find('#');
    const std::string head = pattern.substr(0, hash), tail = pattern.substr(hash + 1);
    if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail))
        return 0;
    const char* first = name.data() + head.size();
    const char* last = name.data() + name.size() - tail.size();
    int size = 0;
    const auto [end, error] = std::from_chars(first, last, size);
    const bool plain = end == last && error == std::errc() && *first != '0';
    return plain && size >= 8 && size <= 1024 ? size : 0;
}

struct Job {
    const Picture* picture;
    std::string file;
    int size = 0;
    int scale = 1;
};

// The name without its "@2x", and the scale it asks for.
std::pair<std::string, int> scaleIn(std::string name)
{
    const size_t dot = name.rfind('.');
    constexpr std::string_view mark = "@2x";
    if (dot == std::string::npos || dot < mark.size() || name.compare(dot - mark.size(), mark.size(), mark) != 0)
        return {name, 1};
    name.erase(dot - mark.size(), mark.size());
    return {name, 2};
}

// Every name must be drawn here and every picture drawn here must be named.
std::vector<Job> plan(const std::vector<Picture>& table, const std::vector<std::string>& names)
{
    std::vector<Job> jobs;
    std::set<std::string> asked, drawn;
    for (const std::string& name : names) {
        if (!asked.insert(name).second)
            throw std::invalid_argument("picture named twice: " + name);
    }
    for (const Picture& picture : table) {
        bool named = false;
        for (const std::string& name : names) {
            const auto [base, scale] = scaleIn(name);
            const bool sized = picture.name.find('#') != std::string::npos;
            const int size = sized ? sizeIn(picture.name, base) : 0;
            if (sized ? size > 0 : base == picture.name) {
                jobs.push_back({&picture, name, size, scale});
                drawn.insert(name);
                named = true;
            }
        }
        if (!named)
            throw std::invalid_argument("the build does not name the picture " + picture.name);
    }
    for (const std::string& name : names) {
        if (!drawn.contains(name))
            throw std::invalid_argument("no picture is drawn as " + name);
    }
    // A screen shows one size or the other, so a picture comes in both.
    for (const std::string& name : names) {
        const auto [base, scale] = scaleIn(name);
        const size_t dot = base.rfind('.');
        const std::string twice = dot == std::string::npos ? "" : base.substr(0, dot) + "@2x" + base.substr(dot);
        if (!asked.contains(scale == 1 ? twice : base))
            throw std::invalid_argument("picture named without its other size: " + name);
    }
    return jobs;
}

void make(const Job& job, const QString& dir, const Fonts& fonts)
{
    const std::vector<QImage> frames = job.picture->paint(Request{fonts, job.size, job.scale});
    switch (job.picture->output) {
    case Output::Png:
        savePng(frames.front(), dir, job.file.c_str());
        break;
    case Output::Pixels:
        savePixels(frames.front(), dir, job.file.c_str());
        break;
    case Output::Gif:
        writeGif(dir + QLatin1Char('/') + QString::fromStdString(job.file), frames, job.picture->gif);
        break;
    }
}

// The pictures do not depend on each other, so they are painted side by
// side; the first failure is reported once all workers are done.
void runInParallel(const std::vector<std::function<void()>>& jobs)
{
    std::atomic<size_t> next{0};
    std::vector<std::exception_ptr> errors(jobs.size());
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < count; ++i)
        helpers.emplace_back(worker);
    worker();
    for (std::thread& t : helpers)
        t.join();
    for (const std::exception_ptr& e : errors) {
        if (e)
            std::rethrow_exception(e);
    }
}

void generate(const QString& dir, const std::vector<std::string>& names)
{
    const std::vector<Picture> table = pictureTable();
    const std::vector<Job> jobs = plan(table, names);
    const Fonts fonts{loadFont(QStringLiteral(KRATERFAHRT_FONT_SANS_BOLD)),
                      loadFont(QStringLiteral(KRATERFAHRT_FONT_MONO_BOLD))};
    std::vector<std::function<void()>> work;
    for (const Job& job : jobs)
        work.emplace_back([&job, &dir, &fonts] { make(job, dir, fonts); });
    runInParallel(work);
}

}  // namespace
}  // namespace picturegen

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR PICTURE...\n", argc > 0 ? argv[0] : "picturegen");
        return 2;
    }
    // Read before QGuiApplication gets a chance to eat Qt-looking options.
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const std::vector<std::string> names(argv + 2, argv + argc);
    // Lettering needs a QGuiApplication; offscreen means no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        if (!QDir().mkpath(dir))
            throw std::runtime_error("cannot create directory " + dir.toStdString());
        picturegen::generate(dir, names);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picturegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
