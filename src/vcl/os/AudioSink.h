// The sound system's side of the output on Linux, in a module of its own
// (kraterfahrt-audio) that the output's thread loads when there is first
// something to hear: Qt Multimedia and the sound server's client libraries
// then cost start-up nothing, and a game that stays quiet never loads them.
#pragma once

#include <cstdint>

namespace vcl {

class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Opens the default output for a mono 16-bit stream that the caller
    // writes, holding at most `bufferFrames` ahead of what is heard. False
    // when there is no device or the system refused the stream.
    virtual bool start(int sampleRate, int bufferFrames) = 0;
    // How many frames the stream takes now without growing past its buffer.
    virtual int framesFree() const = 0;
    // Hands frames to the stream; at most framesFree() of them.
    virtual void write(const std::int16_t* samples, int frames) = 0;
    // Whether the stream plays (or waits for data) rather than sleeps.
    virtual bool awake() const = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
};

}  // namespace vcl

// The module's one entry point.
extern "C" vcl::AudioSink* kraterfahrt_audio_sink();
