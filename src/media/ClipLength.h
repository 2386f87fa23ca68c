#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkReply;

namespace vindemar {

/// Tells how long a clip runs while its file is still arriving, so that the position bar spans the
/// whole clip from the first play: the length of the part that has arrived, scaled up to the whole file.
///
/// The media backend may take seconds to give the exact length of a clip that streams; this reads the
/// file's frames itself.
class ClipLength : public QObject {
    Q_OBJECT

public:
    explicit ClipLength(QObject* parent = nullptr);
    ~ClipLength() override;

    /// Starts fetching the file; a web address or a local file.
    void load(const QUrl& source);
    /// Stops fetching, once the exact length is known.
    void cancel();

    /// The sound held by the whole frames at the start of an MP3 file's bytes, in milliseconds, and
    /// where those frames end; a leading tag is skipped.
    struct Frames {
        double milliseconds = 0;
        qsizetype end = 0;
    };
    static Frames framesIn(const QByteArray& bytes);
    /// The length of a file of `total` bytes whose first part is `arrived`, in seconds; 0 while the
    /// part holds no sound.
    static double estimate(const QByteArray& arrived, qint64 total);

signals:
    /// A new estimate, in seconds.
    void estimated(double seconds);

private:
    void onArrived();

    QPointer<QNetworkReply> m_reply;
    QByteArray m_arrived;
};

} // namespace vindemar
