#include "AudioSink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <memory>

namespace {

class QtSink : public vcl::AudioSink {
public:
    bool start(int sampleRate, QIODevice* feed) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = std::make_unique<QAudioSink>(device, format);
        // 80 ms: short enough that a sound follows its cause within a step.
        m_sink->setBufferSize(sampleRate * 2 * 80 / 1000);
        m_sink->start(feed);
        return m_sink->error() == QAudio::NoError;
    }
    bool awake() const override
    {
        return m_sink->state() == QAudio::ActiveState || m_sink->state() == QAudio::IdleState;
    }
    void suspend() override { m_sink->suspend(); }
    void resume() override { m_sink->resume(); }
    ~QtSink() override
    {
        if (m_sink)
            m_sink->stop();
    }

private:
    std::unique_ptr<QAudioSink> m_sink;
};

}  // namespace

extern "C" Q_DECL_EXPORT vcl::AudioSink* kraterfahrt_audio_sink()
{
    return new QtSink;
}
