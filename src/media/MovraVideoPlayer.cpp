#include "media/MovraVideoPlayer.h"

#include "media/Playback.h"
#include "platform/core/Clock.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace vindemar {

namespace {

/// A click on full screen this recently means the player is moving between windows, not going.
constexpr qint64 FullScreenGrace = 500;

QString clockText(qint64 milliseconds)
{
    const qint64 seconds = std::max<qint64>(0, milliseconds / 1000);
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

} // namespace

MovraVideoPlayer::MovraVideoPlayer(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    videoDisplay.whenAdded([this](Element& display) {
        if (Playback* media = playback())
            media->setVideoOutput(display.object());
    });
    playButton.whenAdded([this](Button& button) { button.onClicked(this, [this] { play(); }); });
    pauseButton.whenAdded([this](Button& button) { button.onClicked(this, [this] { pause(); }); });
    stopButton.whenAdded([this](Button& button) { button.onClicked(this, [this] { stop(); }); });
    playPauseButton.whenAdded(
        [this](Button& button) { button.onClicked(this, [this] { isPlaying() ? pause() : play(); }); });
    muteButton.whenAdded([this](Button& button) {
        button.onClicked(this, [this] {
            m_muted = !m_muted;
            if (Playback* media = playback(); media && !m_peeking)
                media->setMuted(m_muted);
        });
    });
    volumeBar.whenAdded([this](Slider& bar) {
        bar.setMaximum(1);
        bar.setValue(1);
        bar.onMoved(this, [this] {
            if (Playback* media = playback())
                media->setVolume(volumeBar->value());
        });
    });
    scrubBar.whenAdded([this](Slider& bar) {
        showTimes();
        bar.onMoved(this, [this] {
            if (Playback* media = playback())
                media->setPosition(qint64(scrubBar->value() * 1000));
        });
    });
    fullScreenButton.whenAdded([this](Button& button) {
        button.onClicked(this, [this] {
            m_fullScreenTime = Clock::current().millisecondsSinceEpoch();
            if (QQuickWindow* shown = window())
                shown->setVisibility(shown->visibility() == QWindow::FullScreen ? QWindow::Windowed
                                                                                : QWindow::FullScreen);
        });
    });
}

MovraVideoPlayer::~MovraVideoPlayer()
{
    // The media player hands frames to the skin's video output from threads of its own, so it stops and
    // goes before the skin does, and tells this player nothing more as it goes.
    if (m_playback) {
        disconnect(m_playback, nullptr, this, nullptr);
        m_playback->setVideoOutput(nullptr);
        delete m_playback.data();
    }
}

Playback* MovraVideoPlayer::playback()
{
    if (m_playback || m_unavailable)
        return m_playback;
    QQmlEngine* engine = skinRoot() ? qmlEngine(skinRoot()) : defaultEngine();
    m_playback = engine ? Playback::create(*engine, this) : nullptr;
    if (!m_playback) {
        becomeUnavailable();
        return nullptr;
    }
    connect(m_playback, &Playback::playingChanged, this, &MovraVideoPlayer::stateChanged);
    connect(m_playback, &Playback::ready, this, [this] {
        // The states that it passes through while it plays to its first frame are not the video's own.
        if (!m_listening || m_peeking || (!m_wasPlaying && m_freshStart))
            return;
        emit videoReady();
        if (m_endVideo)
            pause();
        else if (m_autoPlay && !m_wasPlaying)
            play();
        else if (!m_wasPlaying)
            showFirstFrame();
    });
    connect(m_playback, &Playback::reachedEnd, this, [this] {
        if (!m_listening)
            return;
        m_freshStart = true;
        emit complete();
    });
    connect(m_playback, &Playback::failed, this, &MovraVideoPlayer::becomeUnavailable);
    connect(m_playback, &Playback::positionChanged, this, [this] {
        if (m_peeking && m_playback->position() > 0) {
            m_playback->pause();
            m_peeking = false;
        }
        showTimes();
    });
    connect(m_playback, &Playback::durationChanged, this, &MovraVideoPlayer::showTimes);
    if (videoDisplay)
        m_playback->setVideoOutput(videoDisplay->object());
    return m_playback;
}

void MovraVideoPlayer::setSource(const QVariant& source)
{
    m_source = source;
    m_wasPlaying = false;
    m_peeking = false;
    m_freshStart = false;
    if (m_unavailable) {
        m_unavailable = false;
        invalidateSkinState();
        emit unavailableChanged();
    }
    load();
    emit sourceChanged();
}

void MovraVideoPlayer::load()
{
    if (Playback* media = playback()) {
        // The previous video lets go of what it holds before the next one loads.
        media->stop();
        media->setSource({});
        media->setMuted(m_muted);
        media->setSource(m_source.toUrl().isValid() ? m_source.toUrl() : QUrl(m_source.toString()));
    }
}

void MovraVideoPlayer::play()
{
    Playback* media = playback();
    if (!media)
        return;
    // Asked for again after its end, the video plays rather than pausing at once.
    setEndVideo(false);
    m_wasPlaying = true;
    m_peeking = false;
    media->setMuted(m_muted);
    // The media backend keeps silent a video that it loaded and then held still, and holds one that has
    // ended at its end, so either plays from a fresh load, as a video that starts by itself does.
    if (std::exchange(m_freshStart, false))
        load();
    media->play();
}

void MovraVideoPlayer::showFirstFrame()
{
    // The backend draws nothing of a loaded video until it plays, so it plays without sound until its
    // first frame has come, and waits there for the learner.
    m_peeking = true;
    m_freshStart = true;
    m_playback->setMuted(true);
    m_playback->play();
}

void MovraVideoPlayer::pause()
{
    if (m_playback)
        m_playback->pause();
}

void MovraVideoPlayer::stop()
{
    if (m_playback)
        m_playback->stop();
}

void MovraVideoPlayer::setAutoPlay(bool autoPlay)
{
    if (autoPlay == m_autoPlay)
        return;
    m_autoPlay = autoPlay;
    emit autoPlayChanged();
}

void MovraVideoPlayer::setEndVideo(bool endVideo)
{
    if (endVideo == m_endVideo)
        return;
    m_endVideo = endVideo;
    emit endVideoChanged();
}

bool MovraVideoPlayer::isPlaying() const
{
    return m_playback && m_wasPlaying && !m_peeking && m_playback->isPlaying();
}

QString MovraVideoPlayer::getCurrentSkinState() const
{
    if (m_unavailable)
        return "unavailable";
    if (isPlaying())
        return "playing";
    return m_wasPlaying && m_playback && m_playback->position() > 0 ? "paused" : "stopped";
}

void MovraVideoPlayer::onAddedToStage()
{
    playback();
}

void MovraVideoPlayer::onRemovedFromStage()
{
    if (!m_listening)
        return;
    m_listening = false;
    const bool goingFullScreen =
        m_fullScreenTime >= 0
        && Clock::current().millisecondsSinceEpoch() - m_fullScreenTime <= FullScreenGrace;
    if (goingFullScreen || !m_playback)
        return;
    m_playback->stop();
    m_playback->setSource({});
}

void MovraVideoPlayer::stateChanged()
{
    invalidateSkinState();
    emit playingChanged();
    if (!m_listening || !m_wasPlaying || m_peeking)
        return;
    if (isPlaying())
        emit videoPlayed();
    else if (m_playback && m_playback->position() > 0)
        emit videoPaused();
}

void MovraVideoPlayer::showTimes()
{
    if (!m_playback)
        return;
    const qint64 duration = m_playback->duration();
    // Until the learner plays it, the video is at its start, whatever frame it shows.
    const qint64 position = m_wasPlaying ? m_playback->position() : 0;
    if (currentTimeDisplay)
        currentTimeDisplay->setText(clockText(position));
    if (durationDisplay)
        durationDisplay->setText(clockText(duration));
    if (scrubBar && duration > 0) {
        scrubBar->setMaximum(double(duration) / 1000);
        scrubBar->setValue(double(position) / 1000);
    }
}

void MovraVideoPlayer::becomeUnavailable()
{
    if (m_unavailable)
        return;
    m_unavailable = true;
    invalidateSkinState();
    emit unavailableChanged();
}

} // namespace vindemar
