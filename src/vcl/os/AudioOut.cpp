#include "AudioOut.h"

#include "AudioSink.h"
#include "Module.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QThread>
#include <QTimer>

#include <vector>

namespace vcl {

struct AudioOut::Impl : QObject {
    AudioOut* owner;
    int rate;
    Render render;
    QThread thread;
    // These live on the thread.
    QLibrary module;
    AudioSink* sink = nullptr;
    QTimer* pump = nullptr;
    std::vector<std::int16_t> period;
    long quietFrames = 0;
    bool failed = false;

    int frames(int milliseconds) const { return rate * milliseconds / 1000; }

    void wake()
    {
        if (failed)
            return;
        if (!sink && !open())
            return;
        quietFrames = 0;
        if (!sink->awake())
            sink->resume();
        if (!pump->isActive())
            pump->start();
        fill();
    }

    AudioSink* loadSink()
    {
        using Factory = AudioSink* (*)();
        auto factory = reinterpret_cast<Factory>(
            resolveModule(module, QStringLiteral("kraterfahrt-audio"), "kraterfahrt_audio_sink"));
        return factory ? factory() : nullptr;
    }

    bool open()
    {
        sink = loadSink();
        if (!sink || !sink->start(rate, frames(bufferMilliseconds))) {
            failed = true;
            delete sink;
            sink = nullptr;
            return false;
        }
        owner->m_opened = true;
        period.assign(std::size_t(frames(periodMilliseconds)), 0);
        pump = new QTimer;
        pump->setTimerType(Qt::PreciseTimer);
        pump->setInterval(periodMilliseconds);
        QObject::connect(pump, &QTimer::timeout, pump, [this] { fill(); });
        return true;
    }

    // Tops the stream up, a period at a time, each rendered only now: what
    // the game changed a moment ago is in the next period.
    void fill()
    {
        const int n = int(period.size());
        for (int free = sink->framesFree(); free >= n; free -= n) {
            if (render(period.data(), n))
                quietFrames = 0;
            else
                quietFrames += n;
            sink->write(period.data(), n);
        }
        if (quietFrames > frames(quietMilliseconds)) {
            pump->stop();
            owner->m_asleep = true;
            sink->suspend();
        }
    }

    // The sound playing now ends in a short fade, which then passes through
    // the stream's buffer and the server's before the stream goes: a stream
    // stopped while it plays ends in a click.
    void fadeAndDrain()
    {
        pump->stop();
        const int fade = frames(fadeMilliseconds);
        std::vector<std::int16_t> tail(std::size_t(fade + frames(bufferMilliseconds) + 4 * int(period.size())), 0);
        render(tail.data(), fade);
        fadeOut(tail.data(), fade);
        QElapsedTimer waited;
        waited.start();
        for (std::size_t written = 0; written < tail.size() && waited.elapsed() < 6 * bufferMilliseconds;) {
            const int n = std::min(sink->framesFree(), int(tail.size() - written));
            sink->write(tail.data() + written, n);
            written += std::size_t(n);
            QThread::msleep(periodMilliseconds);
        }
    }

    void shutdown()
    {
        if (sink && sink->awake())
            fadeAndDrain();
        delete pump;
        delete sink;
        QThread::currentThread()->quit();
    }
};

AudioOut::AudioOut(int sampleRate, Render render) : m_impl(std::make_unique<Impl>())
{
    m_impl->owner = this;
    m_impl->rate = sampleRate;
    m_impl->render = std::move(render);
    m_impl->thread.setObjectName(QStringLiteral("Ton"));
    m_impl->moveToThread(&m_impl->thread);
}

AudioOut::~AudioOut()
{
    if (!m_impl->thread.isRunning())
        return;
    Impl* impl = m_impl.get();
    QMetaObject::invokeMethod(
        impl, [impl] { impl->shutdown(); }, Qt::QueuedConnection);
    // A sound system that hangs must not hold up the end of the game: then
    // the thread is left to the end of the process.
    if (!m_impl->thread.wait(1500))
        (void)m_impl.release();
}

void AudioOut::wake()
{
    if (!m_asleep.exchange(false))
        return;
    Impl* impl = m_impl.get();
    if (!impl->thread.isRunning())
        impl->thread.start(QThread::HighPriority);
    QMetaObject::invokeMethod(
        impl, [impl] { impl->wake(); }, Qt::QueuedConnection);
}

QString AudioOut::backend() const
{
    return QStringLiteral("Qt Multimedia");
}

}  // namespace vcl
