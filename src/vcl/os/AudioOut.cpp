#include "AudioOut.h"

#include "AudioSink.h"
#include "Module.h"

#include <QIODevice>
#include <QLibrary>
#include <QThread>
#include <QTimer>

namespace vcl {

namespace {

// How long the output plays silence before it sleeps: the game quiet in
// its menu costs no wake-ups of the sound system.
constexpr int quietMilliseconds = 1500;

// The stream Qt pulls from: each read asks the renderer.
class Feed : public QIODevice {
public:
    Feed(int rate, AudioOut::Render render) : m_rate(rate), m_render(std::move(render)) {}

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_rate / 5 * 2 + QIODevice::bytesAvailable(); }
    long quietFrames = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const int frames = int(maxSize / 2);
        if (frames <= 0)
            return 0;
        if (m_render(reinterpret_cast<std::int16_t*>(data), frames))
            quietFrames = 0;
        else
            quietFrames += frames;
        return qint64(frames) * 2;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int m_rate;
    AudioOut::Render m_render;
};

}  // namespace

struct AudioOut::Impl : QObject {
    AudioOut* owner;
    int rate;
    Render render;
    QThread thread;
    // These live on the thread.
    QLibrary module;
    AudioSink* sink = nullptr;
    Feed* feed = nullptr;
    QTimer* quiet = nullptr;
    bool failed = false;

    void wake()
    {
        if (failed)
            return;
        if (!sink) {
            open();
            return;
        }
        feed->quietFrames = 0;
        if (!sink->awake())
            sink->resume();
    }

    AudioSink* loadSink()
    {
        using Factory = AudioSink* (*)();
        auto factory = reinterpret_cast<Factory>(
            resolveModule(module, QStringLiteral("kraterfahrt-audio"), "kraterfahrt_audio_sink"));
        return factory ? factory() : nullptr;
    }

    void open()
    {
        sink = loadSink();
        feed = new Feed(rate, render);
        feed->open(QIODevice::ReadOnly);
        if (!sink || !sink->start(rate, feed)) {
            failed = true;
            delete sink;
            sink = nullptr;
            return;
        }
        owner->m_opened = true;
        quiet = new QTimer;
        quiet->setTimerType(Qt::CoarseTimer);
        quiet->setInterval(500);
        QObject::connect(quiet, &QTimer::timeout, quiet, [this] {
            if (sink->awake() && feed->quietFrames > long(rate) * quietMilliseconds / 1000) {
                owner->m_asleep = true;
                sink->suspend();
            }
        });
        quiet->start();
    }

    void shutdown()
    {
        delete quiet;
        delete sink;
        delete feed;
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
