#pragma once

#include <QAudioDecoder>
#include <QByteArray>
#include <QObject>
#include <QTemporaryFile>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace vindemar {

/// Fetches an MP3 file from an address and decodes it to stereo 32-bit floats at 44.1 kHz, whatever the
/// file's own rate and channels.
class Mp3Decoder : public QObject {
    Q_OBJECT

public:
    Mp3Decoder();
    ~Mp3Decoder() override;

    /// A load under way is dropped.
    void load(const QUrl& url);
    bool isLoading() const { return m_reply || m_decoder; }
    /// Whether the bytes begin as an MP3 file does: with a tag or with a frame header.
    static bool looksLikeMp3(const QByteArray& bytes);

signals:
    void progress(qint64 bytesLoaded, qint64 bytesTotal);
    /// The sound, trimmed to the file's length.
    void complete(const QByteArray& frames);
    void failed(const QString& message);

private:
    void onFetched();
    void onDecoded();
    void fail(const QString& message);
    void drop();

    QUrl m_url;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QNetworkReply* m_reply = nullptr;
    std::unique_ptr<QAudioDecoder> m_decoder;
    std::unique_ptr<QTemporaryFile> m_file;
    QByteArray m_frames;
};

} // namespace vindemar
