#include "media/ClipSound.h"

#include "media/ClipLength.h"
#include "platform/core/Guard.h"
#include "platform/core/Logger.h"
#include "platform/sound/FormatConverter.h"
#include "platform/sound/Mp3Decoder.h"
#include "platform/sound/Mp3Frames.h"
#include "platform/sound/SoundDevices.h"
#include "platform/sound/SoundOutput.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryFile>

#include <cstring>
#include <optional>

namespace vindemar {

namespace {

/// Goes with the application, as the web's connections cannot outlive it.
QNetworkAccessManager& network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

/// A start waits for this much of the clip past its point to be decoded, so that the decoder, which
/// runs far ahead of the speaker, is never caught up with.
constexpr qint64 HeadStartMilliseconds = 1000;
/// The bytes of an MP3 file decoded in one step: about two seconds of a clip at 64 kbit/s.
constexpr qsizetype Mp3Piece = 16 * 1024;

} // namespace

/// What the speaker reads from: the decoded clip from a point on, in the speaker's format.
class ClipSound::Pull : public QIODevice {
public:
    Pull(const ClipSound& clip, qint64 at, const QAudioFormat& to)
        : m_clip(&clip)
        , m_at(at)
    {
        if (to != clip.m_format)
            m_converter.emplace(clip.m_format, to);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    /// All of the clip has been handed over.
    bool isDrained() const
    {
        return !m_clip || (m_clip->m_decoded && m_at >= m_clip->m_sound.size() && m_pending.isEmpty());
    }
    /// Reads nothing from now on.
    void detach() { m_clip = nullptr, m_pending.clear(); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_clip ? m_clip->m_sound.size() - m_at + m_pending.size() : 0;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (!m_clip)
            return 0;
        const QByteArray& sound = m_clip->m_sound;
        const qint64 frame = std::max(1, m_clip->m_format.bytesPerFrame());
        if (!m_converter) {
            const qint64 size = std::min(maxSize, sound.size() - m_at) / frame * frame;
            std::memcpy(data, sound.constData() + m_at, size_t(size));
            m_at += size;
            return size;
        }
        while (m_pending.size() < maxSize && m_at < sound.size()) {
            const qint64 piece = std::min<qint64>(16384 / frame * frame, sound.size() - m_at);
            m_pending += m_converter->convert(sound.mid(m_at, piece));
            m_at += piece;
        }
        const qint64 size = std::min<qint64>(maxSize, m_pending.size());
        std::memcpy(data, m_pending.constData(), size_t(size));
        m_pending.remove(0, size);
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const ClipSound* m_clip;
    qint64 m_at;
    std::optional<FormatConverter> m_converter;
    QByteArray m_pending;
};

ClipSound::ClipSound(QObject* parent)
    : QObject(parent)
{
    m_tick.setInterval(20);
    connectGuarded(&m_tick, &QTimer::timeout, this, [this] { onTick(); });
}

ClipSound::~ClipSound()
{
    release();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void ClipSound::load(const QUrl& source)
{
    release();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_source = source;
    m_file.clear();
    m_fetched = false;
    m_failed = false;
    setDuration(0);
    QNetworkRequest request(source);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = network().get(request);
    // Each part as it arrives: the reply's progress signal is held back while parts come close together.
    connectGuarded(m_reply.data(), &QNetworkReply::readyRead, this, [this] { onArrived(); });
    connectGuarded(m_reply.data(), &QNetworkReply::finished, this, [this] { onFetched(); });
}

void ClipSound::onArrived()
{
    if (!m_reply)
        return;
    m_file += m_reply->readAll();
    const QVariant size = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (m_duration > 0 || !size.isValid())
        return;
    if (const double seconds = ClipLength::estimate(m_file, size.toLongLong()); seconds > 0)
        emit estimated(seconds);
}

void ClipSound::onFetched()
{
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        return fail(reply->errorString());
    m_file += reply->readAll();
    m_fetched = true;
    if (Mp3Decoder::looksLikeMp3(m_file)) {
        if (const double milliseconds = ClipLength::framesIn(m_file).milliseconds; milliseconds > 0)
            setDuration(qint64(milliseconds + 0.5));
    }
    // Other kinds of file tell their length, and whether they hold sound at all, once decoded.
    if (m_duration <= 0)
        decode();
    openWhenReady();
}

void ClipSound::decode()
{
    if (m_decoder || m_mp3 || m_decoded || m_failed || !m_fetched)
        return;
    m_sound.clear();
    m_format = {};
    if (Mp3Decoder::looksLikeMp3(m_file)) {
        m_mp3 = std::make_unique<Mp3Frames>();
        m_mp3At = 0;
        decodeMp3Piece();
        return;
    }
    // Other kinds of file go through the media backend, which takes a second or so to set off. The
    // decoder reads files best; the copy goes when the decoding ends.
    m_copy = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/clip-XXXXXX");
    if (!m_copy->open() || m_copy->write(m_file) != m_file.size() || !m_copy->flush())
        return fail("the clip could not be kept while it is decoded");
    m_copy->close();
    // 16-bit samples, half the room of floats, and what most speakers take as they are.
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(44100);
    format.setChannelCount(2);
    m_decoder = std::make_unique<QAudioDecoder>();
    m_decoder->setAudioFormat(format);
    m_decoder->setSource(QUrl::fromLocalFile(m_copy->fileName()));
    connectGuarded(m_decoder.get(), &QAudioDecoder::bufferReady, this, [this] {
        while (m_decoder && m_decoder->bufferAvailable()) {
            const QAudioBuffer buffer = m_decoder->read();
            const QByteArray bytes(buffer.constData<char>(), buffer.byteCount());
            if (!m_format.isValid())
                m_format = buffer.format();
            if (buffer.format() == m_format)
                m_sound += bytes;
            else
                m_sound += FormatConverter(buffer.format(), m_format).convert(bytes);
        }
        openWhenReady();
    });
    connectGuarded(m_decoder.get(), &QAudioDecoder::finished, this, [this] { onDecoded(); });
    connectGuarded(m_decoder.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
                   [this](QAudioDecoder::Error) {
                       const QString reason = m_decoder->errorString();
                       // What was decoded before a fault near the end still plays.
                       if (m_sound.isEmpty())
                           return fail(reason);
                       Logger(typeid(ClipSound)).warn("{0} is cut short: {1}", m_source.toString(), reason);
                       onDecoded();
                   });
    m_decoder->start();
}

bool ClipSound::decodeMp3Piece()
{
    if (!m_mp3)
        return false;
    const QByteArray piece = m_file.mid(m_mp3At, Mp3Piece);
    m_mp3At += piece.size();
    const bool readable = m_mp3->decode(piece, m_sound);
    if (!m_format.isValid())
        m_format = m_mp3->format();
    if (!readable || m_mp3At >= m_file.size()) {
        if (!readable && !m_sound.isEmpty())
            Logger(typeid(ClipSound)).warn("{0} is cut short: it cannot be read on", m_source.toString());
        m_mp3.reset();
        onDecoded();
        return false;
    }
    // The rest follows from the event loop, far ahead of the speaker.
    if (!std::exchange(m_mp3PieceDue, true)) {
        callLater(this, [this] {
            m_mp3PieceDue = false;
            if (decodeMp3Piece())
                openWhenReady();
        });
    }
    return true;
}

void ClipSound::onDecoded()
{
    m_mp3.reset();
    if (QAudioDecoder* decoder = m_decoder.release()) {
        decoder->disconnect(this);
        decoder->stop();
        decoder->deleteLater();
    }
    m_copy.reset();
    if (!m_format.isValid() || m_sound.isEmpty())
        return fail("the file holds no sound");
    m_sound.truncate(m_sound.size() - m_sound.size() % m_format.bytesPerFrame());
    m_decoded = true;
    setDuration(decodedMilliseconds());
    openWhenReady();
}

void ClipSound::fail(const QString& reason)
{
    if (m_failed)
        return;
    release();
    m_failed = true;
    Logger(typeid(ClipSound)).warn("Cannot play {0}: {1}", m_source.toString(), reason);
    emit failed();
}

void ClipSound::setDuration(qint64 milliseconds)
{
    if (milliseconds == m_duration)
        return;
    m_duration = milliseconds;
    emit durationChanged();
}

void ClipSound::start(qint64 milliseconds)
{
    if (m_failed)
        return;
    milliseconds = std::max<qint64>(0, milliseconds);
    if (m_sink && m_held && milliseconds == m_heldAt) {
        // Goes on from where it was held, with the frames that the speaker already had.
        m_held = false;
        m_wanted = true;
        m_heard = false;
        m_channelStart = m_heldAt - m_sink->processedUSecs() / 1000;
        m_sink->resume();
        m_tick.start();
        return;
    }
    closeChannel();
    m_sinceStart.start();
    m_wanted = true;
    m_held = false;
    m_heldAt = milliseconds;
    m_channelStart = milliseconds;
    openWhenReady();
}

void ClipSound::openWhenReady()
{
    if (!m_wanted || m_sink || m_failed || !m_fetched)
        return;
    if (!m_decoded) {
        decode();
        // An MP3 file decodes in milliseconds: the part that the start needs is decoded at once.
        while (m_mp3 && decodedMilliseconds() < m_channelStart + HeadStartMilliseconds && decodeMp3Piece()) {
        }
        if (m_failed || m_sink)
            return;
        if (!m_decoded
            && (!m_format.isValid() || decodedMilliseconds() < m_channelStart + HeadStartMilliseconds))
            return;
    }
    const std::optional<QAudioDevice> device = SoundDevices::current().output();
    if (!device)
        return fail("there is no speaker");
    QAudioFormat format = m_format;
    if (!device->isFormatSupported(format))
        format = device->preferredFormat();
    m_pull = std::make_unique<Pull>(*this, byteAt(m_channelStart), format);
    m_sink = std::make_unique<QAudioSink>(*device, format);
    connectGuarded(m_sink.get(), &QAudioSink::stateChanged, this,
                   [this](QAudio::State state) { onSinkState(state); });
    m_heard = false;
    m_ending = false;
    m_sink->start(m_pull.get());
    m_tick.start();
    Logger(typeid(ClipSound))
        .debug("Playing {0} from {1} ms, {2} ms of it decoded, {3} ms after the start", m_source.toString(),
               QString::number(m_channelStart), QString::number(decodedMilliseconds()),
               QString::number(m_sinceStart.elapsed()));
}

void ClipSound::pause()
{
    if (m_sink && !m_held) {
        m_heldAt = position();
        m_channelStart = m_heldAt - m_sink->processedUSecs() / 1000;
        m_sink->suspend();
        m_held = true;
    }
    m_wanted = false;
    m_tick.stop();
}

void ClipSound::stop()
{
    closeChannel();
    m_wanted = false;
    m_held = false;
    m_heldAt = 0;
}

void ClipSound::release()
{
    stop();
    if (QAudioDecoder* decoder = m_decoder.release()) {
        decoder->disconnect(this);
        decoder->stop();
        decoder->deleteLater();
    }
    m_copy.reset();
    m_mp3.reset();
    m_sound = {};
    m_format = {};
    m_decoded = false;
}

void ClipSound::closeChannel()
{
    m_tick.stop();
    m_ending = false;
    if (!m_sink)
        return;
    // The speaker may still read once more on its way out: it reads nothing.
    m_pull->detach();
    letSpeakerGo(std::move(m_sink), std::move(m_pull));
}

qint64 ClipSound::position() const
{
    if (!m_sink || m_held)
        return m_heldAt;
    const qint64 at = m_channelStart + m_sink->processedUSecs() / 1000;
    return m_duration > 0 ? std::min(at, m_duration) : at;
}

void ClipSound::onTick()
{
    if (!m_sink || m_held || m_heard)
        return;
    if (position() > m_channelStart) {
        Logger(typeid(ClipSound))
            .debug("{0} is heard {1} ms after the start", m_source.toString(),
                   QString::number(m_sinceStart.elapsed()));
        m_heard = true;
        emit started();
    }
}

void ClipSound::onSinkState(QAudio::State state)
{
    if (state != QAudio::IdleState || !m_pull || !m_pull->isDrained() || m_ending)
        return;
    // The speaker has taken the last frames: the clip ends once those have been heard.
    m_ending = true;
    QAudioSink* sink = m_sink.get();
    QTimer::singleShot(stillSounding(*sink), this, [this, sink] {
        guarded([&] {
            if (m_sink.get() != sink || !m_ending)
                return;
            closeChannel();
            m_wanted = false;
            m_heldAt = m_duration;
            emit reachedEnd();
        });
    });
}

qint64 ClipSound::decodedMilliseconds() const
{
    if (!m_format.isValid() || m_format.bytesPerFrame() <= 0 || m_format.sampleRate() <= 0)
        return 0;
    return qint64(m_sound.size() / m_format.bytesPerFrame()) * 1000 / m_format.sampleRate();
}

qint64 ClipSound::byteAt(qint64 milliseconds) const
{
    const qint64 frames = qint64(double(milliseconds) * m_format.sampleRate() / 1000);
    return std::min<qint64>(frames * m_format.bytesPerFrame(), m_sound.size());
}

} // namespace vindemar
