/*
 * Captures sound from a device and emits it as packets, passing what the device delivers through a
 * converter to the common mono format. A non-null `m_input` marks the capture as running, and both
 * `start` and `readAvailable` go by it.
 */
#include "platform/sound/Microphone.h"

#include "platform/core/Guard.h"
#include "platform/sound/SoundDevices.h"

namespace vindemar {

Microphone::Microphone(const QAudioDevice& device)
    : m_device(device)
    , m_format(monoFloatFormat())
{
    if (!m_device.isFormatSupported(m_format))
        m_format = m_device.preferredFormat();
}

Microphone::~Microphone()
{
    stop();
}

void Microphone::start()
{
    if (m_input)
        return;
    // The sound server's client waits for ever, and the application with it, for a device that has gone.
    if (!SoundDevices::current().isPresent(m_device)) {
        emit failed();
        return;
    }
    // A new converter for each start, so that no remnant of an earlier recording leaks into this
    // one.
    m_converter.emplace(m_format, monoFloatFormat());
    m_source = std::make_unique<QAudioSource>(m_device, m_format);
    // About 46 ms a packet keeps the level meter lively.
    m_source->setBufferSize(m_format.bytesForDuration(46'000) * 2);
    m_input = m_source->start();
    if (!m_input) {
        m_source.reset();
        emit failed();
        return;
    }
    connectGuarded(m_input, &QIODevice::readyRead, this, [this] { readAvailable(); });
    connectGuarded(m_source.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && m_source && m_source->error() != QAudio::NoError) {
            // Stopped before the signal, so that listeners find the microphone inactive.
            stop();
            emit failed();
        }
    });
}

void Microphone::stop()
{
    if (!m_source)
        return;
    // The device belongs to the audio source, so the pointer is cleared before the source goes.
    m_input = nullptr;
    std::unique_ptr<QAudioSource> source = std::move(m_source);
    source->disconnect(this);
    source->stop();
}

void Microphone::readAvailable()
{
    if (!m_input)
        return;
    const QByteArray bytes = m_converter->convert(m_input->readAll());
    if (!bytes.isEmpty())
        emit packet(bytes);
}

} // namespace vindemar
