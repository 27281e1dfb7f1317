// The sound output on Windows, straight on the system's waveOut API: a few
// period-long buffers queued on the device, each rendered afresh by a thread
// of our own the moment the device hands it back (the device signals an
// event), so that the queue holds one buffer's worth of sound at most.
#include "AudioOut.h"

#include <windows.h>
#include <mmsystem.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vcl {

struct AudioOut::Impl {
    AudioOut* owner;
    int rate;
    Render render;
    std::thread thread;
    std::mutex lock;
    std::condition_variable woken;
    bool stop = false;
    bool wakeAsked = false;

    HWAVEOUT device = nullptr;
    HANDLE done = nullptr;
    std::vector<std::vector<std::int16_t>> samples;
    std::vector<WAVEHDR> headers;

    int frames(int milliseconds) const { return rate * milliseconds / 1000; }

    bool open()
    {
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = DWORD(rate);
        format.wBitsPerSample = 16;
        format.nBlockAlign = 2;
        format.nAvgBytesPerSec = DWORD(rate) * 2;
        done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (!done)
            return false;
        if (waveOutOpen(&device, WAVE_MAPPER, &format, DWORD_PTR(done), 0, CALLBACK_EVENT) != MMSYSERR_NOERROR) {
            CloseHandle(done);
            return false;
        }
        const int count = bufferMilliseconds / periodMilliseconds;
        samples.assign(std::size_t(count), std::vector<std::int16_t>(std::size_t(frames(periodMilliseconds))));
        headers.assign(std::size_t(count), WAVEHDR{});
        for (int i = 0; i < count; ++i) {
            headers[i].lpData = reinterpret_cast<LPSTR>(samples[i].data());
            headers[i].dwBufferLength = DWORD(samples[i].size() * 2);
            waveOutPrepareHeader(device, &headers[i], sizeof(WAVEHDR));
            headers[i].dwFlags |= WHDR_DONE;
        }
        return true;
    }

    // Hands every buffer the device is done with back to it, filled by
    // `fill`; says how many it queued.
    template <class Fill>
    int refill(Fill fill)
    {
        int queued = 0;
        for (std::size_t i = 0; i < headers.size(); ++i) {
            if (!(headers[i].dwFlags & WHDR_DONE))
                continue;
            headers[i].dwFlags &= ~DWORD(WHDR_DONE);
            fill(samples[i].data(), int(samples[i].size()));
            waveOutWrite(device, &headers[i], sizeof(WAVEHDR));
            ++queued;
        }
        return queued;
    }

    // The sound playing now ends in a short fade, and the stream stops only
    // once the device has played it: stopped while it plays, it clicks.
    void fadeAndDrain()
    {
        std::vector<std::int16_t> fade(std::size_t(frames(fadeMilliseconds)));
        render(fade.data(), int(fade.size()));
        fadeOut(fade.data(), int(fade.size()));
        std::size_t written = 0;
        auto rest = [&](std::int16_t* out, int n) {
            for (int i = 0; i < n; ++i, ++written)
                out[i] = written < fade.size() ? fade[written] : 0;
        };
        const std::size_t trail = fade.size() + std::size_t(frames(bufferMilliseconds));
        for (int waits = 0; written < trail && waits < 20; ++waits) {
            refill(rest);
            WaitForSingleObject(done, DWORD(2 * periodMilliseconds));
        }
        for (int waits = 0; waits < 20; ++waits) {
            bool playing = false;
            for (const WAVEHDR& header : headers)
                playing = playing || !(header.dwFlags & WHDR_DONE);
            if (!playing)
                break;
            WaitForSingleObject(done, DWORD(2 * periodMilliseconds));
        }
    }

    void run()
    {
        if (!open())
            return;
        owner->m_opened = true;
        long quietFrames = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> guard(lock);
                if (stop)
                    break;
                if (quietFrames > frames(quietMilliseconds)) {
                    // Asleep until something is to be heard again.
                    owner->m_asleep = true;
                    woken.wait(guard, [this] { return stop || wakeAsked; });
                    quietFrames = 0;
                }
                wakeAsked = false;
                if (stop)
                    break;
            }
            refill([&](std::int16_t* out, int n) {
                if (render(out, n))
                    quietFrames = 0;
                else
                    quietFrames += n;
            });
            WaitForSingleObject(done, DWORD(2 * periodMilliseconds));
        }
        if (quietFrames <= frames(quietMilliseconds))
            fadeAndDrain();
        waveOutReset(device);
        for (WAVEHDR& header : headers)
            waveOutUnprepareHeader(device, &header, sizeof(WAVEHDR));
        waveOutClose(device);
        CloseHandle(done);
    }
};

AudioOut::AudioOut(int sampleRate, Render render) : m_impl(std::make_unique<Impl>())
{
    m_impl->owner = this;
    m_impl->rate = sampleRate;
    m_impl->render = std::move(render);
}

AudioOut::~AudioOut()
{
    if (!m_impl->thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> guard(m_impl->lock);
        m_impl->stop = true;
    }
    m_impl->woken.notify_all();
    m_impl->thread.join();
}

void AudioOut::wake()
{
    if (!m_asleep.exchange(false))
        return;
    if (!m_impl->thread.joinable()) {
        m_impl->thread = std::thread([impl = m_impl.get()] { impl->run(); });
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_impl->lock);
        m_impl->wakeAsked = true;
    }
    m_impl->woken.notify_all();
}

QString AudioOut::backend() const
{
    return QStringLiteral("waveOut");
}

}  // namespace vcl
