/*
 * Holds the state of one recorder panel and passes it to whichever controls the skin supplies.
 * Setters store their value and push it into the part when that part exists; the callbacks set up
 * in the constructor replay the stored values into a part that arrives later, so the two may
 * happen in either order. Clicks leave as signals, and nothing here plays, records or saves. Two
 * flags also choose the skin state, and changing either of them asks for that state to be worked
 * out again.
 */
#include "recorder/WaveformView.h"

namespace vindemar {

WaveformView::WaveformView(QQuickItem* parent)
    : OrvelView(parent)
{
    // Each part has one set-up, which runs whenever the skin adds it.
    const auto send = [this](Part<Button>& part, auto signal) {
        // The part is captured by reference, so it must outlive the callback; those passed below
        // are members of this view. Its address later tells which button has arrived.
        part.whenAdded([this, signal, &part](Button& button) {
            button.onClicked(this, [this, signal] { emit(this->*signal)(); });
            if (&part == &recordButton)
                button.setAccessibleName(recordToolTip());
            // A newly added button knows nothing of an earlier setTransportEnabled, so the stored
            // state is applied at once. Stop and open are left out because applyTransport does not
            // touch them.
            if (&part == &pauseButton || &part == &playButton || &part == &newButton || &part == &saveButton)
                applyTransport();
        });
    };
    send(recordButton, &WaveformView::record);
    send(playButton, &WaveformView::play);
    send(pauseButton, &WaveformView::pause);
    send(stopButton, &WaveformView::stop);
    send(saveButton, &WaveformView::saveMp3);
    send(openButton, &WaveformView::loadMp3);
    send(newButton, &WaveformView::newWave);
    const auto raise = [this](Part<Button>& part, RecorderEvent event) {
        part.whenAdded([this, event](Button& button) {
            button.onClicked(this, [this, event] { emit recorderEvent(event); });
        });
    };
    raise(compareButton, RecorderEvent::Compare);
    raise(minButton, RecorderEvent::Minimize);
    raise(maxButton, RecorderEvent::Maximize);
    raise(helpButton, RecorderEvent::Help);
    richText.whenAdded([this](Label& label) { label.setText(m_mp3FileSizeText + "   " + m_durationText); });
    waveformRenderer.whenAdded([this](WaveformRenderer& renderer) {
        renderer.setData(m_samples);
        renderer.setSampleRate(m_sampleRate);
        renderer.setPlaybackGain(m_gain);
        // A window opened while a recording runs draws it as a recording, and a learner's recording made
        // before keeps its colour; a panel that only plays is never told, and keeps the model's colour.
        if (m_isRecordingKnown)
            renderer.setRecording(m_isRecording);
        connect(&renderer, &WaveformRenderer::select, this, [this](double left, double right) {
            // An empty range, such as 500 to 500, turns cutting off. The signal goes out only when
            // the answer changes, not at every new selection.
            const bool enabled = left < right;
            if (enabled != m_isCutEnabled) {
                m_isCutEnabled = enabled;
                emit cutEnabledChanged();
            }
        });
    });
}

QString WaveformView::recordToolTip() const
{
    return m_isRecordEnabled && !m_microphoneName.isEmpty() ? "Record from " + m_microphoneName : "Record";
}

void WaveformView::setMicrophoneName(const QString& name)
{
    m_microphoneName = name;
    emit panelChanged();
    if (recordButton)
        recordButton->setAccessibleName(recordToolTip());
}

void WaveformView::setAudioProxyName(const QString& name)
{
    m_audioProxyName = name;
    emit audioProxyNameChanged();
}

void WaveformView::setRecordEnabled(bool enabled)
{
    m_isRecordEnabled = enabled;
    emit panelChanged();
    invalidateSkinState();
}

void WaveformView::setMinimized(bool minimized)
{
    if (m_minimized == minimized)
        return;
    m_minimized = minimized;
    emit panelChanged();
    invalidateSkinState();
}

void WaveformView::setRecording(bool recording)
{
    m_isRecording = recording;
    // Even a false counts as being told: a renderer added later then gets setRecording(false)
    // instead of keeping the model's colour.
    m_isRecordingKnown = true;
    emit panelChanged();
    if (waveformRenderer)
        waveformRenderer->setRecording(recording);
}

void WaveformView::setCompareEnabled(bool enabled)
{
    m_isCompareEnabled = enabled;
    emit panelChanged();
}

void WaveformView::setSaveEnabled(bool enabled)
{
    m_isSaveEnabled = enabled;
    emit panelChanged();
    // Saving needs this flag and the transport flag together, so the button is worked out again
    // from both.
    applyTransport();
}

void WaveformView::setInfo(const QString& size, const QString& duration)
{
    m_mp3FileSizeText = size;
    m_durationText = duration;
    emit infoChanged();
    if (richText)
        richText->setText(duration.isEmpty() ? size : size + "   " + duration);
}

void WaveformView::setGain(double gain)
{
    m_gain = gain;
    emit gainChanged();
    if (waveformRenderer)
        waveformRenderer->setPlaybackGain(gain);
}

void WaveformView::setSamples(Samples samples)
{
    m_samples = std::move(samples);
    // The parameter has been moved from by now, so the renderer gets the member.
    if (waveformRenderer)
        waveformRenderer->setData(m_samples);
}

void WaveformView::setSampleRate(double rate)
{
    m_sampleRate = rate;
    if (waveformRenderer)
        waveformRenderer->setSampleRate(rate);
}

void WaveformView::setPlayheadPosition(double position)
{
    // The position is not stored: a renderer that is added later shows no playhead until the next
    // call.
    if (waveformRenderer)
        waveformRenderer->setPlayheadPosition(position);
}

void WaveformView::setLevel(double level)
{
    if (levelMeter)
        levelMeter->setData(level);
}

void WaveformView::setTransportEnabled(bool enabled)
{
    m_isTransportEnabled = enabled;
    applyTransport();
}

void WaveformView::applyTransport()
{
    for (Part<Button>* part : {&pauseButton, &playButton, &newButton})
        if (*part)
            (*part)->setEnabled(m_isTransportEnabled);
    // Saving stays unavailable where the platform does not offer it.
    if (saveButton)
        saveButton->setEnabled(m_isTransportEnabled && m_isSaveEnabled);
}

void WaveformView::reset()
{
    if (!waveformRenderer)
        return;
    WaveformRenderer& renderer = *waveformRenderer;
    renderer.setLeftSample(0);
    renderer.clearSelection();
    renderer.setFollowMode(true);
    // The length counts from the left edge, which is why that edge is set to 0 first. At 44100
    // frames a second the window is 5 * 44100 = 220500 frames long.
    renderer.setShowSamples(SECONDS_TO_SHOW * m_sampleRate);
    if (m_isCutEnabled) {
        m_isCutEnabled = false;
        emit cutEnabledChanged();
    }
}

void WaveformView::onMenuItemSelect(const QString& item)
{
    if (!waveformRenderer)
        return;
    if (item == "showAll") {
        waveformRenderer->showAll();
    } else if (item == "resetView") {
        reset();
    } else if (item == "cut" && m_isCutEnabled) {
        // The range is read before clearSelection wipes it.
        emit cut(waveformRenderer->leftSelection(), waveformRenderer->rightSelection());
        waveformRenderer->clearSelection();
        m_isCutEnabled = false;
        emit cutEnabledChanged();
    }
}

QString WaveformView::getCurrentSkinState() const
{
    // Builds names such as "record_full" and "playback_minimized". Both flags feed the name, so a
    // setter of either must invalidate the skin state.
    return QString(m_isRecordEnabled ? "record" : "playback") + (m_minimized ? "_minimized" : "_full");
}

void WaveformView::onViewCreationComplete()
{
    if (recordButton)
        recordButton->setAccessibleName(recordToolTip());
}

} // namespace vindemar
