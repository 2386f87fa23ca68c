#pragma once

#include "media/Playback.h"
#include "media/VideoPlayer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Skinnable.h"

#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// Plays a video file or stream with its own controls, drawn in the window.
///
/// Its skin state is "stopped", "playing", "paused" or "unavailable". Leaving the display ends its
/// playback for good, unless the learner has just asked for full screen, which moves it between windows.
class MovraVideoPlayer : public vindemar::SkinnableComponent, public IVideoPlayer {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(vindemar::IVideoPlayer)
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(bool endVideo READ endVideo WRITE setEndVideo NOTIFY endVideoChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool unavailable READ isUnavailable NOTIFY unavailableChanged)

public:
    /// Seconds of video held ahead of the playing position.
    static constexpr int BUFFER_TIME = 4;

    explicit MovraVideoPlayer(QQuickItem* parent = nullptr);
    ~MovraVideoPlayer() override;

    QVariant source() const override { return m_source; }
    void setSource(const QVariant& source) override;
    Q_INVOKABLE void play() override;
    Q_INVOKABLE void pause();
    Q_INVOKABLE void stop() override;

    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool autoPlay);
    /// Set once the video has played to its end: from then on it pauses whenever it is ready again.
    bool endVideo() const { return m_endVideo; }
    void setEndVideo(bool endVideo);
    bool isPlaying() const;
    bool isUnavailable() const { return m_unavailable; }

    Part<Element> videoDisplay{this, "videoDisplay", Required};
    Part<Button> muteButton{this, "muteButton", Optional};
    Part<Element> playerControls{this, "playerControls", Optional};
    Part<Button> fullScreenButton{this, "fullScreenButton", Optional};
    Part<Label> currentTimeDisplay{this, "currentTimeDisplay", Optional};
    Part<Slider> volumeBar{this, "volumeBar", Optional};
    Part<Button> playPauseButton{this, "playPauseButton", Optional};
    Part<Label> durationDisplay{this, "durationDisplay", Optional};
    Part<Slider> scrubBar{this, "scrubBar", Optional};
    Part<Button> pauseButton{this, "pauseButton", Optional};
    Part<Button> stopButton{this, "stopButton", Optional};
    Part<Button> playButton{this, "playButton", Optional};

signals:
    void sourceChanged();
    void autoPlayChanged();
    void endVideoChanged();
    void playingChanged();
    void unavailableChanged();
    void videoReady();
    void videoPlayed();
    void videoPaused();
    /// The video has played to its end.
    void complete();

protected:
    QString getCurrentSkinState() const override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    Playback* playback();
    void load();
    void showFirstFrame();
    void stateChanged();
    void showTimes();
    void becomeUnavailable();

    QVariant m_source;
    bool m_autoPlay = false;
    bool m_endVideo = false;
    bool m_unavailable = false;
    bool m_listening = true;
    bool m_wasPlaying = false;
    /// Playing without sound to the first frame, before the learner has played the video.
    bool m_peeking = false;
    /// The next play loads the video afresh.
    bool m_freshStart = false;
    /// The learner's choice, kept while the video plays without sound to its first frame.
    bool m_muted = false;
    qint64 m_fullScreenTime = -1;
    QPointer<Playback> m_playback;
};

} // namespace vindemar
