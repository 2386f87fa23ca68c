#pragma once

#include "platform/core/Timer.h"
#include "platform/messaging/Proxy.h"
#include "platform/sound/Microphone.h"
#include "platform/sound/Mp3Decoder.h"
#include "platform/sound/Mp3Encoder.h"
#include "platform/sound/SoundOutput.h"
#include "recorder/RecorderAdaptor.h"
#include "recorder/RecorderNotifications.h"
#include "recorder/SamplePosition.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace vindemar {

/// The sound behind one panel of the recorder: a recording that it captures from the microphone, plays
/// whole or in part, cuts, clears, loads from an MP3 file and encodes to MP3 for its save adaptor.
///
/// It tells the rest of the recorder what happens only through notifications, typed with its own name
/// where they are about its recording.
class AudioProxy : public Proxy {
public:
    static constexpr double SAMPLE_RATE = 44100;
    /// Frames handed to the speaker at each of its requests.
    static constexpr int FramesPerRequest = 4096;
    static constexpr std::chrono::milliseconds EncodeDelay{500};

    explicit AudioProxy(QString name, bool recordEnabled = false, RecorderAdaptor* adaptor = nullptr);
    ~AudioProxy() override;

    /// The recording. A new object replaces it on a load, a cut and a clear.
    Samples samples;
    /// A status for the record panel to show; the proxy leaves it empty.
    QString audioStatus;

    bool isRecordEnabled() const { return m_recordEnabled; }
    /// Empty without a microphone.
    QString getMicrophoneName() const { return m_microphone ? m_microphone->name() : QString(); }
    /// -1 is the default microphone.
    void setMicrophone(int index);
    /// A microphone plugged in since the last look is taken, and announced with GOT_MICROPHONE; one
    /// unplugged since is given up, for the default one if there is one, else with NO_MICROPHONE.
    bool lookForMicrophone();

    /// A second call, while recording, stops the recording.
    void record(bool clear = false);
    /// Both ends at 0 or more and different: that range only, in float indexes.
    void play(double left = -1, double right = -1);
    /// Pauses, or resumes a paused playback.
    void pause();
    void stop();
    void cutWaveform(double left, double right);
    void clearWaveform();
    void loadMP3(const QString& url);
    /// Throws without samples. The encoding starts half a second later.
    void encodeSamplesToMP3();
    void encodeWav();
    void saveMP3Data(const QByteArray& bytes);

    bool isRecording() const { return m_isRecording; }
    bool isPlaying() const { return m_isPlaying; }
    bool isPaused() const { return m_isPaused; }
    bool isEncoding() const { return m_encodeDelay.isRunning() || m_encoder.isRunning(); }

    /// Twice the mean absolute sample of a packet of mono floats.
    static double levelOf(const QByteArray& packet);

protected:
    void onRegister() override;

private:
    QByteArray onDataRequest();
    void onPacket(const QByteArray& packet);
    void onPlayingComplete();
    void replaceSamples(QByteArray bytes);

    bool m_recordEnabled;
    QPointer<RecorderAdaptor> m_adaptor;
    std::unique_ptr<Microphone> m_microphone;
    std::unique_ptr<SoundOutput> m_sound;
    QMetaObject::Connection m_packetHandler;
    qint64 m_currentSamplesPosition = 0;
    qint64 m_stopPlayingAtSample = 0;
    bool m_isRecording = false;
    bool m_isPlaying = false;
    /// Set by the first playback and kept: a pause while idle needs it.
    bool m_hasChannel = false;
    bool m_isPaused = false;
    bool m_suppressPlayheadNotifications = false;
    /// A range has been supplied to its end, and the speaker is playing what it still holds.
    bool m_isEndingRange = false;
    Mp3Decoder m_decoder;
    Mp3Encoder m_encoder;
    Timer m_encodeDelay{Timer::Mode::Once, EncodeDelay, [this] { encodeWav(); }};
};

} // namespace vindemar
