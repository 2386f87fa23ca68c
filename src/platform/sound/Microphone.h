#pragma once

#include "platform/sound/FormatConverter.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QObject>

#include <memory>
#include <optional>

class QIODevice;

namespace vindemar {

/// A microphone that hands over what it hears as packets of mono 32-bit floats at 44.1 kHz, whatever the
/// device itself delivers.
class Microphone : public QObject {
    Q_OBJECT

public:
    explicit Microphone(const QAudioDevice& device);
    ~Microphone() override;

    QString name() const { return m_device.description(); }
    const QAudioDevice& device() const { return m_device; }
    /// What the device is asked for; the packets are in `monoFloatFormat()` all the same.
    const QAudioFormat& deviceFormat() const { return m_format; }

    void start();
    void stop();
    bool isActive() const { return m_input != nullptr; }

signals:
    void packet(const QByteArray& samples);
    /// The device went away, was unplugged before the start, or refused to start.
    void failed();

private:
    void readAvailable();

    QAudioDevice m_device;
    QAudioFormat m_format;
    std::unique_ptr<QAudioSource> m_source;
    std::optional<FormatConverter> m_converter;
    QIODevice* m_input = nullptr;
};

} // namespace vindemar
