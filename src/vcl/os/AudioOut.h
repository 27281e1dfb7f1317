// The system's sound output, fed one mono stream of 16-bit samples. On
// Linux through Qt Multimedia (PulseAudio), on Windows straight through the
// system's waveOut API. Everything that may wait on the sound system (the
// connection, opening the device, the stream itself) happens on a thread of
// its own: no call here ever blocks its caller. With no sound device or no
// sound server the output stays silent and says nothing.
#pragma once

#include <QString>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>

namespace vcl {

class AudioOut {
public:
    // Fills `frames` samples and says whether any is audible. Called on the
    // output's own thread, a period at a time.
    using Render = std::function<bool(std::int16_t* samples, int frames)>;

    // The stream is rendered a period at a time, just before the sound
    // system needs it, and the system holds at most a buffer of it, its own
    // part included: what the game changes is heard about a buffer later.
    // 30 ms keeps a key press within 50 ms of its sound and still covers a
    // stall of the output's thread of 20 ms; 5 ms periods keep the buffer
    // full between two wake-ups and start a change within 5 ms.
    static constexpr int periodMilliseconds = 5;
    static constexpr int bufferMilliseconds = 30;
    // How long the output plays silence before it sleeps: the game quiet in
    // its menu costs no wake-ups of the sound system.
    static constexpr int quietMilliseconds = 1500;
    // The last sound at the end of the game fades out over this.
    static constexpr int fadeMilliseconds = 20;

    AudioOut(int sampleRate, Render render);
    // Fades out what plays and lets the fade be heard, then stops the stream;
    // waits a moment at most for a sound system that hangs.
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    // Asks for playback: opens the output on first call, wakes it when it
    // sleeps after a quiet spell. Cheap when already playing.
    void wake();

    // Whether the system accepted the stream (for a log line and the tests).
    bool opened() const { return m_opened.load(); }
    // Which system plays it, once opened.
    QString backend() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
    std::atomic<bool> m_opened{false};
    std::atomic<bool> m_asleep{true};
    friend struct Impl;
};

// The last samples before the stream stops: from full level down to nothing
// along half a cosine.
inline void fadeOut(std::int16_t* samples, int frames)
{
    for (int i = 0; i < frames; ++i) {
        const double gain = 0.5 + 0.5 * std::cos(std::numbers::pi * (i + 1) / frames);
        samples[i] = std::int16_t(std::lround(samples[i] * gain));
    }
}

}  // namespace vcl
