#pragma once

#include "platform/sound/FormatConverter.h"

#include <QAudioSink>
#include <QIODevice>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vindemar {

/// Lets a speaker and the device it reads from go once the speaker has stopped, from the event loop: the
/// speaker may be inside a read of its own.
void letSpeakerGo(std::unique_ptr<QAudioSink> sink, std::unique_ptr<QIODevice> source);
/// How long a speaker that has taken its last frames still sounds: up to a buffer of them is held by it,
/// and as much again by the sound server.
std::chrono::milliseconds stillSounding(const QAudioSink& sink);

/// A speaker that asks for its sound as it goes: each time it needs more it calls the supplier, which
/// answers with stereo 32-bit floats at 44.1 kHz, or with nothing once the sound is over.
///
/// Each `play` starts a new channel; the sound is converted when the device cannot take that format.
class SoundOutput : public QObject {
    Q_OBJECT

public:
    using Supplier = std::function<QByteArray()>;

    explicit SoundOutput(Supplier supplier);
    ~SoundOutput() override;

    /// Stops the channel that plays, if any, and starts a new one.
    void play();
    /// May be called from inside the supplier.
    void stop();
    bool hasChannel() const { return m_sink != nullptr; }
    /// How much of the current channel has been played.
    qint64 playedMilliseconds() const;

signals:
    /// The channel has played all that it was given.
    void complete();

private:
    class Pull;

    void onStateChanged(QAudio::State state);

    Supplier m_supplier;
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<Pull> m_pull;
};

} // namespace vindemar
