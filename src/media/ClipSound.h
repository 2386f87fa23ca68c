#pragma once

#include <QAudio>
#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>

class QAudioDecoder;
class QAudioSink;
class QNetworkReply;
class QTemporaryFile;

namespace vindemar {
class Mp3Frames;
}

namespace vindemar {

/// One sound clip, fetched whole when it is shown and decoded when it is first played, then sent to the
/// speaker from memory: it starts, pauses and goes on from any point at once, whatever the file tells
/// of its own length.
///
/// Each start opens a channel of its own on the speaker from that point; a pause keeps the channel and
/// goes on from where it was held. The decoded sound is kept until `release`.
class ClipSound : public QObject {
    Q_OBJECT

public:
    explicit ClipSound(QObject* parent = nullptr);
    ~ClipSound() override;

    /// Fetches the clip; a web address, a local file or a resource.
    void load(const QUrl& source);
    QUrl source() const { return m_source; }

    /// Plays from that point, as soon as the clip has arrived and that much of it is decoded.
    void start(qint64 milliseconds);
    void pause();
    void stop();
    /// Stops and lets the decoded sound go; the next start decodes it again.
    void release();

    /// In milliseconds.
    qint64 position() const;
    /// In milliseconds; 0 while unknown.
    qint64 duration() const { return m_duration; }
    /// Between a start and the next pause, stop or end.
    bool isPlaying() const { return m_wanted; }
    bool hasFailed() const { return m_failed; }

signals:
    void durationChanged();
    /// While the file arrives: its length scaled up from the part that has arrived, in seconds.
    void estimated(double seconds);
    /// The speaker has begun to play the clip after a start.
    void started();
    void reachedEnd();
    void failed();

private:
    class Pull;

    void onArrived();
    void onFetched();
    void decode();
    /// Decodes the next piece of an MP3 file and sets off the one after; false once the file is done.
    bool decodeMp3Piece();
    void onDecoded();
    void fail(const QString& reason);
    void setDuration(qint64 milliseconds);
    /// Opens the channel once the clip holds what the start asks for.
    void openWhenReady();
    void closeChannel();
    void onTick();
    void onSinkState(QAudio::State state);
    qint64 decodedMilliseconds() const;
    qint64 byteAt(qint64 milliseconds) const;

    QUrl m_source;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_file;
    bool m_fetched = false;
    bool m_failed = false;
    qint64 m_duration = 0;

    std::unique_ptr<QTemporaryFile> m_copy;
    std::unique_ptr<QAudioDecoder> m_decoder;
    std::unique_ptr<Mp3Frames> m_mp3;
    qsizetype m_mp3At = 0;
    bool m_mp3PieceDue = false;
    QAudioFormat m_format;
    QByteArray m_sound;
    bool m_decoded = false;

    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<Pull> m_pull;
    /// Where the channel began in the clip, and where it stands while it is held.
    qint64 m_channelStart = 0;
    qint64 m_heldAt = 0;
    bool m_wanted = false;
    bool m_held = false;
    bool m_heard = false;
    bool m_ending = false;
    QTimer m_tick;
    QElapsedTimer m_sinceStart;
};

} // namespace vindemar
