/*
 * Keeps one recording as interleaved stereo floats and moves it between microphone, speaker, MP3
 * decoder and MP3 encoder, reporting progress through notifications. Microphone packets are
 * appended to the current samples object, while the speaker pulls chunks through onDataRequest,
 * which advances a byte offset shared with play, pause and stop. Loads, cuts and clears swap in a
 * new samples object and announce it, so a listener has to take the new pointer. onRegister must
 * run before playback, because it creates the speaker output and the first samples object.
 */
#include "recorder/AudioProxy.h"

#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/core/Logger.h"
#include "platform/sound/SoundDevices.h"
#include "platform/sound/Wav.h"
#include "util/PlayerUtils.h"

#include <cmath>
#include <cstring>

namespace vindemar {

using namespace RecorderNotifications;

namespace {

// One stereo frame is two 4-byte floats. Float indexes are therefore multiplied by 4 to get byte
// offsets, and frame counts by 8.
constexpr qint64 FrameBytes = 8;

Logger logger()
{
    return Logger("vindemar.recorder.AudioProxy");
}

} // namespace

AudioProxy::AudioProxy(QString name, bool recordEnabled, RecorderAdaptor* adaptor)
    : Proxy(std::move(name))
    , m_recordEnabled(recordEnabled)
    , m_adaptor(adaptor)
{
    connectGuarded(&m_decoder, &Mp3Decoder::progress, this, [this](qint64 loaded, qint64 total) {
        sendNotification(MP3_LOAD_PROGRESS, {loaded, total});
    });
    // The old recording is replaced only here, so a load that fails leaves it as it was.
    connectGuarded(&m_decoder, &Mp3Decoder::complete, this, [this](const QByteArray& frames) {
        samples = std::make_shared<QByteArray>(frames);
        sendNotification(MP3_LOAD_COMPLETE);
        sendNotification(AUDIO_BYTES_READY, samples, proxyName());
    });
    connectGuarded(&m_decoder, &Mp3Decoder::failed, this, [this](const QString& message) {
        logger().error("{0}", message);
        sendNotification(MP3_LOAD_ERROR, message, proxyName());
    });
    connectGuarded(&m_encoder, &Mp3Encoder::progress, this, [this](int percent) {
        sendNotification(MP3_ENCODE_PROGRESS, {percent, 100}, proxyName());
    });
    connectGuarded(&m_encoder, &Mp3Encoder::failed, this, [this](const QString& message) {
        logger().error("{0}", message);
        sendNotification(MP3_ENCODE_ERROR, message, proxyName());
    });
    connectGuarded(&m_encoder, &Mp3Encoder::complete, this, [this](const QByteArray& mp3) {
        sendNotification(MP3_ENCODE_COMPLETE, mp3, proxyName());
        if (PlayerUtils::isDeckApplication())
            saveMP3Data(mp3);
    });
    if (m_adaptor)
        connectGuarded(m_adaptor.data(), &RecorderAdaptor::saved, this,
                       [this](bool isSaved) { sendNotification(MP3_SAVE_COMPLETE, isSaved, proxyName()); });
}

AudioProxy::~AudioProxy() = default;

void AudioProxy::onRegister()
{
    samples = std::make_shared<QByteArray>();
    m_sound = std::make_unique<SoundOutput>([this] { return onDataRequest(); });
    connectGuarded(m_sound.get(), &SoundOutput::complete, this, [this] { onPlayingComplete(); });
    if (m_recordEnabled)
        setMicrophone(-1);
}

void AudioProxy::setMicrophone(int index)
{
    // The packet connection belongs to the old microphone and goes with it. If no device is found,
    // m_microphone stays null, which record and getMicrophoneName check for.
    QObject::disconnect(m_packetHandler);
    m_microphone.reset();
    const std::optional<QAudioDevice> device = SoundDevices::current().input(index);
    if (!device) {
        logger().warn("There is no microphone: the learner should connect one and allow its use");
        sendNotification(NO_MICROPHONE);
        return;
    }
    m_microphone = std::make_unique<Microphone>(*device);
    // Recording and playback are ended before the failure is announced, so listeners already find
    // the proxy stopped.
    connectGuarded(m_microphone.get(), &Microphone::failed, this, [this] {
        stop();
        sendNotification(NO_MICROPHONE);
    });
}

bool AudioProxy::lookForMicrophone()
{
    if (!m_recordEnabled)
        return false;
    if (m_microphone
        && (m_microphone->isActive() || SoundDevices::current().isPresent(m_microphone->device())))
        return true;
    // None was found before, or the one found has been unplugged since: the machine's default now, if any.
    const bool wasMissing = !m_microphone;
    setMicrophone(-1);
    // A default microphone that replaces an unplugged one is not announced; only going from none
    // to one is.
    if (m_microphone && wasMissing)
        sendNotification(GOT_MICROPHONE);
    return m_microphone != nullptr;
}

void AudioProxy::record(bool clear)
{
    if (m_isRecording) {
        stop();
        return;
    }
    if (!m_microphone)
        return;
    QObject::disconnect(m_packetHandler);
    // Connected before the start so that the first packets are not missed. Until m_isRecording is
    // set they only report the input level.
    m_packetHandler = connectGuarded(m_microphone.get(), &Microphone::packet, this,
                                     [this](const QByteArray& packet) { onPacket(packet); });
    m_microphone->start();
    // A microphone that could not start has said so already; there is nothing to record.
    if (!m_microphone || !m_microphone->isActive())
        return;
    // Clearing puts a new object into samples, so this goes out before AUDIO_BYTES_READY hands the
    // pointer on. Without it, new packets are appended to the existing recording.
    if (clear)
        sendNotification(CLEAR_WAVEFORM, {}, proxyName());
    sendNotification(AUDIO_BYTES_READY, samples, proxyName());
    m_isRecording = true;
    m_isPlaying = false;
    m_isPaused = false;
    sendNotification(RECORDING_STARTED, {}, proxyName());
}

double AudioProxy::levelOf(const QByteArray& packet)
{
    const qsizetype count = packet.size() / 4;
    if (count == 0)
        return 0;
    double sum = 0;
    const auto* values = reinterpret_cast<const float*>(packet.constData());
    for (qsizetype index = 0; index < count; ++index)
        sum += std::abs(double(values[index]));
    // Bytes divided by 8 is half the number of floats. Four samples of 0.25 sum to 1, and 16 / 8 =
    // 2, which gives a level of 0.5.
    return std::abs(sum / (double(packet.size()) / 8));
}

void AudioProxy::onPacket(const QByteArray& packet)
{
    if (m_isPlaying || !samples)
        return;
    if (m_isRecording) {
        const qsizetype count = packet.size() / 4;
        const qsizetype at = samples->size();
        // Each mono float becomes a left and a right one, so a packet of 1024 bytes adds 2048. The
        // write pointer is taken after the resize, which may move the buffer.
        samples->resize(at + count * FrameBytes);
        const auto* in = reinterpret_cast<const float*>(packet.constData());
        auto* out = reinterpret_cast<float*>(samples->data() + at);
        for (qsizetype index = 0; index < count; ++index)
            out[2 * index] = out[2 * index + 1] = in[index];
    }
    sendNotification(INPUT_LEVEL, levelOf(packet), proxyName());
}

void AudioProxy::play(double left, double right)
{
    if (!samples || samples->isEmpty() || !m_sound)
        return;
    // Whatever the last play left behind, such as the end of a range, goes before a new one.
    if (m_hasChannel && !m_isPaused)
        stop();
    // With the default ends of -1 this is skipped: a paused playback then keeps its offset and
    // range end, and any other starts from where stop or completion reset it, at 0.
    if (left != right && left >= 0 && right >= 0) {
        // Ends given the wrong way round still mean the range between them.
        if (left > right)
            std::swap(left, right);
        m_suppressPlayheadNotifications = true;
        m_currentSamplesPosition = qint64(snapSamplePosition(left)) * 4;
        m_stopPlayingAtSample = qint64(snapSamplePosition(right)) * 4;
    }
    m_hasChannel = true;
    m_isEndingRange = false;
    m_sound->play();
    m_isPlaying = true;
    m_isPaused = false;
}

QByteArray AudioProxy::onDataRequest()
{
    if (m_hasChannel) {
        // Played time becomes a float index, two per frame: 1000 ms gives 88200. During a range or
        // after a pause, -1 is sent instead.
        const double position = m_suppressPlayheadNotifications
                                    ? -1
                                    : double(m_sound->playedMilliseconds()) * SAMPLE_RATE / 1000 * 2;
        sendNotification(PLAYHEAD_POSITION, position, proxyName());
    }
    // A stop offset of 0 means that no range is set.
    if (m_stopPlayingAtSample > 0 && m_currentSamplesPosition >= m_stopPlayingAtSample) {
        // The speaker still holds the range's last frames: the playback stops once they have been heard.
        m_isEndingRange = true;
        return {};
    }
    // A recording cut while it plays may have shrunk under the read position: that ends the playback.
    const qint64 available = samples ? samples->size() - m_currentSamplesPosition : 0;
    if (available <= 0)
        return {};
    // Whole frames only, at most 4096 * 8 = 32768 bytes, so left and right never swap places in
    // the next chunk.
    const qint64 size = std::min<qint64>(available - available % FrameBytes, FramesPerRequest * FrameBytes);
    QByteArray answer = samples->mid(m_currentSamplesPosition, size);
    m_currentSamplesPosition += size;
    return answer;
}

void AudioProxy::pause()
{
    if (!m_hasChannel)
        return;
    if (m_isPaused) {
        logger().debug("I am paused, so start playing again");
        play();
        return;
    }
    m_sound->stop();
    // Steps back to a multiple of 4096 bytes, or 512 frames, which also keeps the offset on a
    // frame boundary: 40768 becomes 36864.
    m_currentSamplesPosition -= m_currentSamplesPosition % 4096;
    m_suppressPlayheadNotifications = true;
    m_isPaused = true;
    m_isPlaying = false;
}

// Ends playback and recording alike and leaves the samples alone. Once anything has been played,
// each call also sends the playhead to -1, even when idle.
void AudioProxy::stop()
{
    if (m_hasChannel) {
        m_sound->stop();
        m_currentSamplesPosition = 0;
        m_stopPlayingAtSample = 0;
        m_suppressPlayheadNotifications = false;
        m_isEndingRange = false;
        m_isPlaying = false;
        m_isPaused = false;
        sendNotification(PLAYHEAD_POSITION, -1.0, proxyName());
    }
    if (m_isRecording) {
        m_isRecording = false;
        sendNotification(RECORDING_STOPPED, {}, proxyName());
    }
    QObject::disconnect(m_packetHandler);
    if (m_microphone)
        m_microphone->stop();
}

void AudioProxy::onPlayingComplete()
{
    // The end of a range goes through stop, which clears the range but sends no PLAYING_COMPLETE;
    // only the other endings send that.
    if (m_isEndingRange) {
        stop();
        return;
    }
    m_currentSamplesPosition = 0;
    m_suppressPlayheadNotifications = false;
    m_isPlaying = false;
    m_isPaused = false;
    sendNotification(PLAYHEAD_POSITION, -1.0, proxyName());
    sendNotification(PLAYING_COMPLETE, {}, proxyName());
}

void AudioProxy::replaceSamples(QByteArray bytes)
{
    samples = std::make_shared<QByteArray>(std::move(bytes));
    sendNotification(AUDIO_BYTES_READY, samples, proxyName());
}

void AudioProxy::cutWaveform(double left, double right)
{
    if (!samples)
        return;
    if (left > right)
        std::swap(left, right);
    const qint64 size = samples->size();
    // Both ends are clamped to the recording. If they snap to floats 4 and 12 of an 80-byte
    // recording, bytes 16 to 48 go and 48 bytes remain.
    const qint64 from = std::clamp<qint64>(qint64(snapSamplePosition(left)) * 4, 0, size);
    const qint64 to = std::clamp<qint64>(qint64(snapSamplePosition(right)) * 4, 0, size);
    replaceSamples(samples->left(from) + samples->mid(to));
}

void AudioProxy::clearWaveform()
{
    replaceSamples({});
}

void AudioProxy::loadMP3(const QString& url)
{
    sendNotification(MP3_LOAD_START);
    m_decoder.load(QUrl(url));
}

void AudioProxy::encodeSamplesToMP3()
{
    // Runs before the check, so recording and playback end even when this throws.
    stop();
    if (!samples || samples->isEmpty())
        throw Error("Attempted to encode mp3 when there was no sample data loaded.");
    sendNotification(WAV_ENCODE_START);
    // A repeated call within the delay starts the wait afresh, so the two lead to one encoding.
    m_encodeDelay.restart();
}

void AudioProxy::encodeWav()
{
    // The recording as it is now; a later cut or recording does not change what is saved.
    const QByteArray wav = Wav{44100, 2, samples ? *samples : QByteArray()}.write();
    sendNotification(WAV_ENCODE_COMPLETE);
    sendNotification(MP3_ENCODE_START);
    m_encoder.start(wav);
}

void AudioProxy::saveMP3Data(const QByteArray& bytes)
{
    // The pointer is null without an adaptor or once it has been destroyed; the bytes are then
    // dropped and no MP3_SAVE_COMPLETE follows.
    if (m_adaptor)
        m_adaptor->saveMp3Data(bytes);
}

} // namespace vindemar
