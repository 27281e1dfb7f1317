// The system's sound output, fed one mono stream of 16-bit samples. On
// Linux through Qt Multimedia (PulseAudio), on Windows straight through the
// system's waveOut API. Everything that may wait on the sound system (the
// connection, opening the device, the stream itself) happens on a thread of
// its own: no call here ever blocks its caller. With no sound device or no
// sound server the output stays silent and says nothing.
#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace vcl {

class AudioOut {
public:
    // Fills `frames` samples and says whether any is audible. Called on the
    // output's own thread.
    using Render = std::function<bool(std::int16_t* samples, int frames)>;

    AudioOut(int sampleRate, Render render);
    // Stops the stream; waits a moment at most for a sound system that hangs.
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

}  // namespace vcl
