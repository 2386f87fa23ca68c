/*
 * Fetches a recording, checks that it looks like MP3, writes it to a temporary file and gathers
 * the decoded buffers in `m_frames`. A load passes from `m_reply` to `m_decoder`, and `drop`
 * clears whichever stage is under way. It runs before a new load and before the closing signal, so
 * a listener may call `load` again from its slot.
 */
#include "platform/sound/Mp3Decoder.h"

#include "platform/core/Guard.h"
#include "platform/sound/FormatConverter.h"
#include "platform/sound/SoundDevices.h"

#include <QAudioBuffer>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace vindemar {

Mp3Decoder::Mp3Decoder() = default;

Mp3Decoder::~Mp3Decoder()
{
    drop();
}

bool Mp3Decoder::looksLikeMp3(const QByteArray& bytes)
{
    if (bytes.startsWith("ID3"))
        return true;
    // A frame header opens with eleven set bits, and its two layer bits must not both be zero. FF
    // FB passes; FF F1, as in raw AAC, has zero layer bits and is refused.
    return bytes.size() >= 2 && uchar(bytes[0]) == 0xFF && (uchar(bytes[1]) & 0xE0) == 0xE0
           && (uchar(bytes[1]) & 0x06) != 0;
}

void Mp3Decoder::load(const QUrl& url)
{
    drop();
    m_url = url;
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network->get(request);
    connectGuarded(m_reply, &QNetworkReply::downloadProgress, this,
                   [this](qint64 loaded, qint64 total) { emit progress(loaded, total); });
    connectGuarded(m_reply, &QNetworkReply::finished, this, [this] { onFetched(); });
}

void Mp3Decoder::onFetched()
{
    // Taken out of the member first, so that a `drop` on failure does not abort a reply that has
    // already finished.
    QNetworkReply* reply = std::exchange(m_reply, nullptr);
    // Deferred, because this runs inside one of the reply's own signals.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        return fail(QString("%1 could not be loaded: %2").arg(m_url.toDisplayString(), reply->errorString()));
    const QByteArray bytes = reply->readAll();
    if (!looksLikeMp3(bytes))
        return fail(QString("%1 is not an MP3 file").arg(m_url.toDisplayString()));

    // The decoder reads files best; the copy goes when the decoding ends.
    m_file = std::make_unique<QTemporaryFile>();
    m_file->setFileTemplate(QDir::tempPath() + "/model-XXXXXX.mp3");
    // The flush brings a full disk to light here rather than as a puzzling decoder error later.
    if (!m_file->open() || m_file->write(bytes) != bytes.size() || !m_file->flush())
        return fail("The model recording could not be kept while it is decoded");
    // Closing keeps the file and its name; it is deleted when `m_file` is reset.
    m_file->close();

    m_frames.clear();
    m_decoder = std::make_unique<QAudioDecoder>();
    m_decoder->setAudioFormat(stereoFloatFormat());
    m_decoder->setSource(QUrl::fromLocalFile(m_file->fileName()));
    connectGuarded(m_decoder.get(), &QAudioDecoder::bufferReady, this, [this] {
        // Drains all that is waiting, and checks the decoder anew on each round.
        while (m_decoder && m_decoder->bufferAvailable()) {
            const QAudioBuffer buffer = m_decoder->read();
            if (buffer.format().sampleFormat() != QAudioFormat::Float
                || buffer.format().channelCount() != 2) {
                FormatConverter converter(buffer.format(), stereoFloatFormat());
                m_frames += converter.convert(QByteArray(buffer.constData<char>(), buffer.byteCount()));
            } else {
                m_frames.append(buffer.constData<char>(), buffer.byteCount());
            }
        }
    });
    connectGuarded(m_decoder.get(), &QAudioDecoder::finished, this, [this] { onDecoded(); });
    connectGuarded(m_decoder.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
                   [this](QAudioDecoder::Error) {
                       fail(QString("%1 could not be decoded: %2")
                                .arg(m_url.toDisplayString(), m_decoder->errorString()));
                   });
    m_decoder->start();
}

void Mp3Decoder::onDecoded()
{
    // A decoder adds a little silence at either end; the file's length is what counts.
    const qint64 milliseconds = m_decoder->duration();
    // Both the duration and the frames are taken before `drop`, which lets go of the decoder and
    // clears the buffer.
    QByteArray frames = std::move(m_frames);
    // Without a known duration nothing is trimmed.
    if (milliseconds > 0) {
        // A stereo float frame takes 8 bytes. 1500 ms make 66150 frames, or 529200 bytes; the cast
        // comes before the multiplication, so the cut falls between frames.
        const qsizetype wanted = qsizetype(double(milliseconds) / 1000.0 * 44100.0) * 8;
        if (frames.size() > wanted)
            frames.truncate(wanted);
    }
    frames.truncate(frames.size() - frames.size() % 8);
    drop();
    emit complete(frames);
}

void Mp3Decoder::fail(const QString& message)
{
    drop();
    emit failed(message);
}

void Mp3Decoder::drop()
{
    if (m_reply) {
        // Disconnected first, since `abort` emits `finished` and would lead back into `onFetched`.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_decoder) {
        QAudioDecoder* decoder = m_decoder.release();
        decoder->disconnect(this);
        decoder->stop();
        // Not deleted at once, because `drop` can be reached from the decoder's own signals.
        decoder->deleteLater();
    }
    m_file.reset();
    m_frames.clear();
}

} // namespace vindemar
