#include "AudioSink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <memory>

namespace {

// Pushed, not pulled: Qt's pull mode reads through the device's own 16 KiB
// buffer, a third of a second at a time, and renders far ahead of what is
// heard.
class QtSink : public vcl::AudioSink {
public:
    bool start(int sampleRate, int bufferFrames) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = std::make_unique<QAudioSink>(device, format);
        // The server's whole latency, its own part included.
        m_sink->setBufferSize(qsizetype(bufferFrames) * 2);
        m_stream = m_sink->start();
        return m_stream && m_sink->error() == QAudio::NoError;
    }
    int framesFree() const override { return int(m_sink->bytesFree() / 2); }
    void write(const std::int16_t* samples, int frames) override
    {
        m_stream->write(reinterpret_cast<const char*>(samples), qint64(frames) * 2);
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
    QIODevice* m_stream = nullptr;  // the sink's own
};

}  // namespace

extern "C" Q_DECL_EXPORT vcl::AudioSink* kraterfahrt_audio_sink()
{
    return new QtSink;
}
