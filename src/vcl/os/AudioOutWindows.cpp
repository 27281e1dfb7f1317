// The sound output on Windows, straight on the system's waveOut API: a few
// buffers queued on the device, refilled by a thread of our own as the
// device hands them back.
#include "AudioOut.h"

#include <windows.h>
#include <mmsystem.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vcl {

namespace {

constexpr int bufferCount = 4;
constexpr int bufferMilliseconds = 40;
constexpr int quietMilliseconds = 1500;

}  // namespace

struct AudioOut::Impl {
    AudioOut* owner;
    int rate;
    Render render;
    std::thread thread;
    std::mutex lock;
    std::condition_variable woken;
    bool stop = false;
    bool wakeAsked = false;

    void run()
    {
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = DWORD(rate);
        format.wBitsPerSample = 16;
        format.nBlockAlign = 2;
        format.nAvgBytesPerSec = DWORD(rate) * 2;
        HWAVEOUT device = nullptr;
        if (waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
            return;
        owner->m_opened = true;

        const int frames = rate * bufferMilliseconds / 1000;
        std::array<std::vector<std::int16_t>, bufferCount> samples;
        std::array<WAVEHDR, bufferCount> headers{};
        for (int i = 0; i < bufferCount; ++i) {
            samples[i].assign(std::size_t(frames), 0);
            headers[i].lpData = reinterpret_cast<LPSTR>(samples[i].data());
            headers[i].dwBufferLength = DWORD(frames * 2);
            waveOutPrepareHeader(device, &headers[i], sizeof(WAVEHDR));
            headers[i].dwFlags |= WHDR_DONE;
        }

        long quietFrames = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> guard(lock);
                if (stop)
                    break;
                if (quietFrames > long(rate) * quietMilliseconds / 1000) {
                    // Asleep until something is to be heard again.
                    owner->m_asleep = true;
                    woken.wait(guard, [this] { return stop || wakeAsked; });
                    quietFrames = 0;
                }
                wakeAsked = false;
                if (stop)
                    break;
            }
            for (WAVEHDR& header : headers) {
                if (!(header.dwFlags & WHDR_DONE))
                    continue;
                header.dwFlags &= ~DWORD(WHDR_DONE);
                auto* data = reinterpret_cast<std::int16_t*>(header.lpData);
                if (render(data, frames))
                    quietFrames = 0;
                else
                    quietFrames += frames;
                waveOutWrite(device, &header, sizeof(WAVEHDR));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(bufferMilliseconds / 4));
        }
        waveOutReset(device);
        for (WAVEHDR& header : headers)
            waveOutUnprepareHeader(device, &header, sizeof(WAVEHDR));
        waveOutClose(device);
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
