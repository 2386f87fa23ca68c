#include "media/AudioPlayer.h"

#include <QCoreApplication>
#include <QJSValue>

namespace vindemar {

namespace {

/// The one playback that sounds or sounded last, and the player that started it.
///
/// A clip sounds on when its player goes, as a widget of a unit that is left does; the channel then
/// keeps the playback until it is silenced or ends.
struct Channel {
    QPointer<AudioPlayer> owner;
    QPointer<ClipSound> playback;
    bool outlivesOwner = false;

    bool exists() const { return !playback.isNull(); }

    /// Drops a playback whose player has gone, once it is silent.
    void releaseOrphan()
    {
        if (!outlivesOwner)
            return;
        outlivesOwner = false;
        delete playback.data();
        playback = nullptr;
    }
};

Channel s_channel;

} // namespace

AudioPlayer::AudioPlayer(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    m_scrubBarTimer.setInterval(500);
    connect(&m_scrubBarTimer, &QTimer::timeout, this, [this] { showPosition(); });

    playComponent.whenAdded([this](Button& button) {
        button.onClicked(this, [this] {
            play();
            // The press counts once the clip is heard.
            m_playPressed = m_status == PLAYING;
        });
    });
    pauseComponent.whenAdded([this](Button& button) { button.onClicked(this, [this] { pause(); }); });
    compactComponent.whenAdded([this](Button& button) {
        button.onClicked(this, [this] {
            if (m_status == PLAYING)
                stop();
            else if (m_status != PAUSED)
                play();
        });
    });
    scrubBar.whenAdded([this](Slider& bar) {
        showDuration();
        bar.onMoved(this, [this] { seek(scrubBar->value()); });
    });
}

AudioPlayer::~AudioPlayer()
{
    if (!m_sound)
        return;
    if (s_channel.playback != m_sound || m_status != PLAYING) {
        delete m_sound.data();
        return;
    }
    s_channel.owner = nullptr;
    s_channel.outlivesOwner = true;
    ClipSound* sound = m_sound;
    connect(sound, &ClipSound::reachedEnd, sound, [sound] {
        if (s_channel.playback != sound)
            return;
        s_channel.outlivesOwner = false;
        s_channel.playback = nullptr;
        sound->deleteLater();
    });
}

void AudioPlayer::stopAllAudio()
{
    if (!s_channel.exists())
        return;
    s_channel.playback->release();
    if (s_channel.owner)
        s_channel.owner->completed();
    s_channel.releaseOrphan();
}

bool AudioPlayer::isAudioPlaying()
{
    return s_channel.exists() && s_channel.playback->isPlaying();
}

void AudioPlayer::setSrc(const QString& src)
{
    if (src == m_src)
        return;
    m_src = src;
    emit srcChanged();
    // A widget may learn where its clip lies only after its player is shown.
    if (m_wasShown)
        openClip();
}

void AudioPlayer::setControls(const QString& controls)
{
    if (controls == m_controls)
        return;
    m_controls = controls;
    invalidateSkinState();
    emit controlsChanged();
}

void AudioPlayer::setAutoplay(bool autoplay)
{
    if (autoplay == m_autoplay)
        return;
    m_autoplay = autoplay;
    emit autoplayChanged();
}

void AudioPlayer::setPlayComponentEnable(bool enable)
{
    if (enable == m_playComponentEnable)
        return;
    m_playComponentEnable = enable;
    emit playComponentEnableChanged();
}

void AudioPlayer::addPlayHandler(const QJSValue& handler)
{
    connect(this, &AudioPlayer::playClicked, this, [handler]() mutable {
        if (handler.isCallable())
            handler.call();
    });
}

QString AudioPlayer::getCurrentSkinState() const
{
    if (m_controls.isEmpty() || m_controls == "hidden")
        return "hidden";
    return (m_unavailable ? QString("unavailable") : m_status) + "_" + m_controls;
}

void AudioPlayer::onAddedToStage()
{
    if (m_wasShown)
        return;
    m_wasShown = true;
    stop();
    openClip();
    if (m_sound && m_autoplay && m_playComponentEnable)
        play();
}

void AudioPlayer::openClip()
{
    if (s_channel.owner == this)
        stop();
    // Silent by now; the channel lets go of it as it goes.
    delete m_sound.data();
    m_played = false;
    setStatus(STOPPED);
    if (std::exchange(m_unavailable, false)) {
        invalidateSkinState();
        emit unavailableChanged();
    }
    if (m_src.isEmpty()) {
        becomeUnavailable();
        return;
    }
    // Not the player's own, so that the clip can sound on when the player goes.
    auto* sound = new ClipSound(QCoreApplication::instance());
    connect(sound, &ClipSound::durationChanged, this, &AudioPlayer::showDuration);
    connect(sound, &ClipSound::estimated, this, &AudioPlayer::showEstimate);
    connect(sound, &ClipSound::failed, this, &AudioPlayer::becomeUnavailable);
    connect(sound, &ClipSound::started, this, [this] {
        if (std::exchange(m_playPressed, false) && m_status == PLAYING)
            emit playClicked();
    });
    connect(sound, &ClipSound::reachedEnd, this, [this, sound] {
        if (s_channel.owner == this && s_channel.playback == sound)
            completed();
    });
    m_sound = sound;
    sound->load(QUrl(m_src));
}

void AudioPlayer::play()
{
    const qint64 start = m_status == PAUSED ? m_pausePosition : 0;
    stop();
    if (m_unavailable || !m_sound)
        return;
    m_sound->start(start);
    // The bar shows where the clip starts at once, not where it last stood.
    showPosition(start);
    s_channel = {this, m_sound};
    m_played = true;
    m_scrubBarTimer.start();
    setStatus(PLAYING);
    emit playStarted(m_src);
}

void AudioPlayer::pause()
{
    if (m_sound && s_channel.playback == m_sound) {
        m_pausePosition = m_sound->position();
        m_sound->pause();
    }
    m_playPressed = false;
    m_scrubBarTimer.stop();
    showPosition(m_pausePosition);
    setStatus(PAUSED);
}

void AudioPlayer::stop()
{
    if (s_channel.exists()) {
        // A clip that another player silences starts again from its beginning, so its sound can go.
        if (s_channel.owner == this)
            s_channel.playback->stop();
        else
            s_channel.playback->release();
        if (s_channel.owner && s_channel.owner != this)
            s_channel.owner->completed();
        s_channel.releaseOrphan();
    }
    completed();
}

void AudioPlayer::completed()
{
    m_playPressed = false;
    m_scrubBarTimer.stop();
    setStatus(m_played ? PLAYED : STOPPED);
}

void AudioPlayer::seek(double seconds)
{
    m_pausePosition = qint64(seconds * 1000);
    if (m_status == PLAYING) {
        // A press on play that has not been heard yet counts once the clip sounds from the new point.
        const bool pressed = m_playPressed;
        m_status = PAUSED;
        play();
        m_playPressed = pressed && m_status == PLAYING;
    } else {
        setStatus(PAUSED);
    }
}

void AudioPlayer::setStatus(const char* status)
{
    if (m_status == status)
        return;
    m_status = status;
    invalidateSkinState();
    emit soundStatusChanged();
}

void AudioPlayer::showPosition()
{
    if (m_sound)
        showPosition(m_sound->position());
}

void AudioPlayer::showPosition(qint64 milliseconds)
{
    const double seconds = double(milliseconds) / 1000;
    if (scrubBar && seconds < scrubBar->maximum())
        scrubBar->setValue(seconds);
}

void AudioPlayer::showDuration()
{
    if (!m_sound || m_sound->duration() <= 0)
        return;
    if (scrubBar)
        scrubBar->setMaximum(double(m_sound->duration()) / 1000);
}

void AudioPlayer::showEstimate(double seconds)
{
    if (scrubBar && m_sound && m_sound->duration() <= 0)
        scrubBar->setMaximum(seconds);
}

void AudioPlayer::becomeUnavailable()
{
    if (m_unavailable)
        return;
    m_unavailable = true;
    m_scrubBarTimer.stop();
    if (s_channel.playback == m_sound && m_sound)
        completed();
    invalidateSkinState();
    emit unavailableChanged();
}

} // namespace vindemar
