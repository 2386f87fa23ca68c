/*
 * Plays supplied sound through a Qt audio sink that pulls it from a read-only device. `play`
 * builds the pair, the sink's reads call the supplier through `Pull`, and once the source is
 * exhausted and the sink idle, a timed wait leads to `complete`. The sink and its source are
 * handed over together on `stop`, since a stop may come from within a read.
 */
#include "platform/sound/SoundOutput.h"

#include "platform/core/Guard.h"
#include "platform/sound/SoundDevices.h"

#include <QTimer>

#include <cstring>

namespace vindemar {

/// What the sink reads from: the supplier's answers, converted, handed over in whatever sizes it asks.
class SoundOutput::Pull : public QIODevice {
public:
    Pull(Supplier supplier, const QAudioFormat& format)
        : m_supplier(std::move(supplier))
        , m_converter(stereoFloatFormat(), format)
    {
        open(QIODevice::ReadOnly);
    }

    bool isExhausted() const { return m_isExhausted && m_pending.isEmpty(); }
    void end() { m_isExhausted = true, m_pending.clear(); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_isExhausted ? m_pending.size() : 32768; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        guarded([&] {
            while (!m_isExhausted && m_pending.size() < maxSize) {
                const QByteArray answer = m_supplier();
                // The supplier may itself call `stop`, which ends this device; the answer it then
                // returns is dropped, not added to the cleared buffer.
                if (answer.isEmpty())
                    m_isExhausted = true;
                else if (!m_isExhausted)
                    m_pending += m_converter.convert(answer);
            }
        });
        const qint64 size = std::min<qint64>(maxSize, m_pending.size());
        std::memcpy(data, m_pending.constData(), size_t(size));
        m_pending.remove(0, size);
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Supplier m_supplier;
    FormatConverter m_converter;
    QByteArray m_pending;
    bool m_isExhausted = false;
};

void letSpeakerGo(std::unique_ptr<QAudioSink> sink, std::unique_ptr<QIODevice> source)
{
    QAudioSink* speaker = sink.release();
    QIODevice* device = source.release();
    // Disconnected first, so that stopping reports no state to the owner. The device is deleted
    // last because the speaker reads from it.
    speaker->disconnect();
    callLater(speaker, [speaker, device] {
        speaker->stop();
        delete speaker;
        delete device;
    });
}

std::chrono::milliseconds stillSounding(const QAudioSink& sink)
{
    // A buffer of 100 ms gives 2 * 100 + 150 = 350 ms.
    const qint64 heldMicroseconds = sink.format().durationForBytes(sink.bufferSize());
    return std::chrono::milliseconds(2 * heldMicroseconds / 1000 + 150);
}

SoundOutput::SoundOutput(Supplier supplier)
    : m_supplier(std::move(supplier))
{
}

SoundOutput::~SoundOutput()
{
    // Members are destroyed in reverse order, the source before the sink, so the sink must have
    // stopped reading by then.
    if (m_sink)
        m_sink->stop();
}

void SoundOutput::play()
{
    stop();
    const std::optional<QAudioDevice> device = SoundDevices::current().output();
    if (!device)
        return;
    QAudioFormat format = stereoFloatFormat();
    if (!device->isFormatSupported(format))
        format = device->preferredFormat();
    m_pull = std::make_unique<Pull>(m_supplier, format);
    m_sink = std::make_unique<QAudioSink>(*device, format);
    connectGuarded(m_sink.get(), &QAudioSink::stateChanged, this,
                   [this](QAudio::State state) { onStateChanged(state); });
    m_sink->start(m_pull.get());
}

void SoundOutput::stop()
{
    if (!m_sink)
        return;
    // The source is emptied at once, as the speaker itself stops later.
    m_pull->end();
    letSpeakerGo(std::move(m_sink), std::move(m_pull));
}

qint64 SoundOutput::playedMilliseconds() const
{
    return m_sink ? m_sink->processedUSecs() / 1000 : 0;
}

void SoundOutput::onStateChanged(QAudio::State state)
{
    // A sink also goes idle when it merely runs short, so the source must be exhausted too.
    if (state != QAudio::IdleState || !m_pull || !m_pull->isExhausted())
        return;
    // The sink has taken the last frames: the channel ends once those have been heard. The wait is real
    // time, as the sound is.
    QAudioSink* sink = m_sink.get();
    QTimer::singleShot(stillSounding(*sink), this, [this, sink] {
        guarded([&] {
            // `stop` or `play` may have changed the channel during the wait.
            if (m_sink.get() != sink)
                return;
            // Stopped before the signal, so that a listener may call `play` straight away.
            stop();
            emit complete();
        });
    });
}

} // namespace vindemar
