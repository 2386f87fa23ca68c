#pragma once

#include "media/ClipSound.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Skinnable.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// The control that plays a sound clip, wherever one is shown: at most one clip sounds at a time in the
/// whole application, and the player that is silenced shows that its clip has been played.
///
/// Its skin state is its status and its controls mode, such as "playing_full", or "hidden".
class AudioPlayer : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString src READ src WRITE setSrc NOTIFY srcChanged)
    Q_PROPERTY(QString controls READ controls WRITE setControls NOTIFY controlsChanged)
    Q_PROPERTY(bool autoplay READ autoplay WRITE setAutoplay NOTIFY autoplayChanged)
    Q_PROPERTY(bool playComponentEnable READ playComponentEnable WRITE setPlayComponentEnable NOTIFY
                   playComponentEnableChanged)
    Q_PROPERTY(QString soundStatus READ soundStatus NOTIFY soundStatusChanged)
    Q_PROPERTY(bool unavailable READ isUnavailable NOTIFY unavailableChanged)

public:
    static constexpr auto STOPPED = "stopped";
    static constexpr auto PLAYING = "playing";
    static constexpr auto PAUSED = "paused";
    static constexpr auto PLAYED = "played";

    explicit AudioPlayer(QQuickItem* parent = nullptr);
    ~AudioPlayer() override;

    /// Silences whatever clip sounds, and its player shows it as played.
    static void stopAllAudio();
    /// Whether a clip sounds, also one whose player has gone.
    static bool isAudioPlaying();

    QString src() const { return m_src; }
    void setSrc(const QString& src);
    QString controls() const { return m_controls; }
    void setControls(const QString& controls);
    bool autoplay() const { return m_autoplay; }
    void setAutoplay(bool autoplay);
    bool playComponentEnable() const { return m_playComponentEnable; }
    void setPlayComponentEnable(bool enable);
    QString soundStatus() const { return m_status; }
    /// The clip could not be loaded or played.
    bool isUnavailable() const { return m_unavailable; }

    /// For the skins that hold a player: runs after the player's own handling of each press on play.
    Q_INVOKABLE void addPlayHandler(const QJSValue& handler);

    Part<Button> compactComponent{this, "compactComponent", Required};
    Part<Button> playComponent{this, "playComponent", Required};
    Part<Button> pauseComponent{this, "pauseComponent", Required};
    Part<Slider> scrubBar{this, "scrubBar", Required};

signals:
    void srcChanged();
    void controlsChanged();
    void autoplayChanged();
    void playComponentEnableChanged();
    void soundStatusChanged();
    void unavailableChanged();
    /// Each time the clip starts, with its address.
    void playStarted(const QString& src);
    /// A press on play whose clip then began to sound; a press whose clip never sounds counts for nothing.
    void playClicked();

protected:
    QString getCurrentSkinState() const override;
    void onAddedToStage() override;

    void play();
    void pause();
    void stop();
    void seek(double seconds);

private:
    void completed();
    void setStatus(const char* status);
    void showPosition();
    void showPosition(qint64 milliseconds);
    void showDuration();
    void showEstimate(double seconds);
    void becomeUnavailable();
    /// Loads the clip at `src` in place of any other, stopped.
    void openClip();

    QString m_src;
    QString m_controls;
    bool m_autoplay = false;
    bool m_playComponentEnable = false;
    QString m_status = STOPPED;
    bool m_played = false;
    bool m_unavailable = false;
    bool m_wasShown = false;
    /// The learner pressed play, and the clip has not yet been heard.
    bool m_playPressed = false;
    qint64 m_pausePosition = 0;
    QTimer m_scrubBarTimer;
    QPointer<ClipSound> m_sound;
};

} // namespace vindemar
