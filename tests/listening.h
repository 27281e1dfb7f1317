// Listening to a recording as an ear would: its loudness over time, where
// sounds begin and end, how near full scale it comes; and when each of its
// samples was heard, on the clock the game runs on.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace listening {

using Samples = std::vector<std::int16_t>;

// Level in dB below full scale of a stretch; silence is -120.
inline double dbfs(const std::int16_t* s, std::size_t n)
{
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += double(s[i]) * s[i];
    return n == 0 || sum == 0 ? -120.0 : std::max(-120.0, 10 * std::log10(sum / double(n) / (32768.0 * 32768.0)));
}

// The level of windows of `window` samples, one every `hop` samples.
inline std::vector<double> envelope(const Samples& s, std::size_t window, std::size_t hop = 0)
{
    std::vector<double> env;
    for (std::size_t i = 0; i + window <= s.size(); i += hop ? hop : window)
        env.push_back(dbfs(s.data() + i, window));
    return env;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return -120;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// How far the quietest window falls below the median one, in dB: a steady
// sound stays within a few, a sound chopped into blocks falls by tens.
inline double deepestDip(const std::vector<double>& env)
{
    if (env.empty())
        return 0;
    return median(env) - *std::min_element(env.begin(), env.end());
}

// The windows in which a sound starts: the level rises through `threshold`
// after at least `gap` windows below it.
inline std::vector<std::size_t> onsets(const std::vector<double>& env, double threshold, std::size_t gap = 2)
{
    std::vector<std::size_t> found;
    std::size_t below = gap;
    for (std::size_t i = 0; i < env.size(); ++i) {
        if (env[i] >= threshold) {
            if (below >= gap)
                found.push_back(i);
            below = 0;
        } else {
            ++below;
        }
    }
    return found;
}

// Where sounds end: one past the last audible sample before at least
// `quiet` samples of (near) silence, or before the end of the recording.
inline std::vector<std::size_t> ends(const Samples& s, std::size_t quiet, int floor = 8)
{
    std::vector<std::size_t> found;
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::abs(int(s[i])) <= floor)
            continue;
        if (last && i - last >= quiet)
            found.push_back(last);
        last = i + 1;
    }
    if (last && s.size() - last >= quiet)
        found.push_back(last);
    return found;
}

// Seconds from one beep to the next (the median), from the beeps' onsets
// in 2 ms windows, with how many beeps were heard.
inline double beepInterval(const Samples& s, int rate, std::size_t* beeps = nullptr)
{
    const std::size_t window = std::size_t(rate / 500);
    const std::vector<std::size_t> found = onsets(envelope(s, window), -30, 10);
    if (beeps)
        *beeps = found.size();
    std::vector<double> intervals;
    for (std::size_t i = 1; i < found.size(); ++i)
        intervals.push_back(double((found[i] - found[i - 1]) * window) / rate);
    return intervals.empty() ? 0 : median(intervals);
}

// The heights at which the descent tone's beep interval is checked, and the
// seconds from one beep to the next that the help's table gives for each.
inline void descentToneRows()
{
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("soll");
    QTest::newRow("40 km") << 40000.0 << 0.925;
    QTest::newRow("20 km") << 20000.0 << 0.689;
    QTest::newRow("10 km") << 10000.0 << 0.522;
}

inline int peak(const Samples& s)
{
    int p = 0;
    for (std::int16_t x : s)
        p = std::max(p, std::abs(int(x)));
    return p;
}

// How many samples into `after` a change from the level of `before` is
// heard: where the level (2 ms windows, a millisecond apart) has moved 10 dB,
// or half the way if it moves less, from where it was towards where it goes
// (its level from 100 to 200 ms, when any change has long been heard) and
// stays there for 20 ms, past the flutter of the engine's own noise.
// Silence counts as 40 dB below the sound. Nothing when the level does not
// move by 6 dB at least, or never that far.
inline std::optional<std::size_t> changeHeard(const Samples& before, const Samples& after, int rate,
                                              double* from = nullptr, double* to = nullptr)
{
    const std::size_t window = std::size_t(rate / 500), hop = std::size_t(rate / 1000), stay = 20;
    const std::vector<double> env = envelope(after, window, hop);
    if (env.size() < 200)
        return std::nullopt;
    double von = median(envelope(before, window, hop));
    double nach = median({env.begin() + 100, env.begin() + 200});
    von = std::max(von, nach - 40);
    nach = std::max(nach, von - 40);
    if (from)
        *from = von;
    if (to)
        *to = nach;
    if (std::abs(nach - von) < 6)
        return std::nullopt;
    const double schwelle = von + std::copysign(std::min(10.0, std::abs(nach - von) / 2), nach - von);
    auto past = [&](double db) { return nach > von ? db >= schwelle : db <= schwelle; };
    for (std::size_t i = 0; i + stay < 200; ++i)
        if (std::all_of(env.begin() + std::ptrdiff_t(i), env.begin() + std::ptrdiff_t(i + stay), past))
            return i * hop + window / 2;
    return std::nullopt;
}

// A recording that grows while it is read, and the moment the sound server
// took each of its samples from the game's stream: when a null sink plays
// it (a sound card plays it its own latency later). A sample cannot reach
// the file before it was taken, so every look at the file's size bounds the
// start of its timeline from above; looks a millisecond apart narrow it to
// about that.
class Recording {
public:
    Recording(const QString& path, int rate) : m_file(path), m_rate(rate)
    {
        m_clock.start();
        m_poll.setTimerType(Qt::PreciseTimer);
        m_poll.setInterval(1);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { look(); });
    }

    bool open()
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        look();
        m_poll.start();
        return true;
    }

    // Milliseconds on the recording's own clock, the one `taken` answers in.
    double now() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    qint64 frames() const { return m_file.size() / 2; }

    // Forgets the looks so far. A stream that comes or goes makes the server
    // rewind what it had rendered ahead, and the recording loses that much:
    // its timeline holds from the last such change on.
    void restartTimeline()
    {
        m_start = std::numeric_limits<double>::max();
        look();
    }

    // When frame `frame` was taken, in now()'s milliseconds.
    double taken(qint64 frame) const { return m_start + 1000.0 * double(frame) / m_rate; }

    // The first frame heard at or after `milliseconds`.
    qint64 frameAt(double milliseconds) const
    {
        return std::max<qint64>(0, qint64(std::ceil((milliseconds - m_start) * m_rate / 1000.0)));
    }

    Samples read(qint64 from, qint64 to)
    {
        look();
        to = std::min(to, frames());
        Samples s(std::size_t(std::max<qint64>(0, to - from)));
        m_file.seek(from * 2);
        m_file.read(reinterpret_cast<char*>(s.data()), qint64(s.size()) * 2);
        return s;
    }

private:
    void look()
    {
        const double t = now();
        m_start = std::min(m_start, t - 1000.0 * double(frames()) / m_rate);
    }

    QFile m_file;
    int m_rate;
    QElapsedTimer m_clock;
    QTimer m_poll;
    double m_start = std::numeric_limits<double>::max();
};

}  // namespace listening
