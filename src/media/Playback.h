#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <optional>

class QQmlEngine;

namespace vindemar {

/// One clip or video streaming from an address, played through the media module of the skin engine.
///
/// The media module is reached through the engine rather than linked, so that the player maps it only
/// when the first clip or video is shown. This is the one place that names its properties.
class Playback : public QObject {
    Q_OBJECT

public:
    /// Null when the engine has no media module.
    static Playback* create(QQmlEngine& engine, QObject* parent);
    ~Playback() override;

    void setSource(const QUrl& source);
    QUrl source() const;
    /// The surface that shows the picture; none for sound alone.
    void setVideoOutput(QObject* output);

    void play();
    /// Plays from that point, which is reached as soon as the clip can seek.
    void start(qint64 milliseconds);
    void pause();
    void stop();
    /// In milliseconds.
    qint64 position() const;
    void setPosition(qint64 milliseconds);
    /// In milliseconds; 0 while unknown.
    qint64 duration() const;
    bool isPlaying() const;
    bool hasFailed() const { return m_failed; }
    void setMuted(bool muted);
    bool isMuted() const;
    /// From 0 to 1.
    void setVolume(double volume);

signals:
    void positionChanged();
    void durationChanged();
    void playingChanged();
    void reachedEnd();
    /// The position moves after a `start`: the clip sounds.
    void started();
    void ready();
    void failed();

private slots:
    void onStatusChanged();
    void onErrorChanged();
    void onPositionChanged();
    void onSeekableChanged();

private:
    explicit Playback(QObject* player, QObject* parent);
    void relay(const char* signal, const char* target);
    int status() const;

    QPointer<QObject> m_player;
    QPointer<QObject> m_output;
    bool m_failed = false;
    bool m_starting = false;
    std::optional<qint64> m_pendingSeek;
    qint64 m_startPosition = 0;
};

} // namespace vindemar
