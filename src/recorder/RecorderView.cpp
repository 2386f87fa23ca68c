/*
 * Holds the recorder window's states and the values its skin shows for progress and the microphone
 * warning. Events from the record panel become state changes, a help page or the compare signal;
 * setters store a value first and then announce it.
 */
#include "recorder/RecorderView.h"

#include "platform/core/Browser.h"

namespace vindemar {

RecorderView::RecorderView(QQuickItem* parent)
    : OrvelView(parent)
{
    for (const char* state : {"minimized", "full", "compare", "progress", "nomic"})
        addState(state);
    recordWaveformView.whenAdded([this](WaveformView& panel) {
        connect(&panel, &WaveformView::recorderEvent, this,
                [this](RecorderEvent event) { onRecorderEvent(event); });
    });
    recordWaveformView.whenRemoved([this](WaveformView& panel) { panel.disconnect(this); });
    // The label is optional and may appear after the text was set, so it takes the stored text on
    // arrival.
    progressLabel.whenAdded([this](Label& label) { label.setText(m_progressText); });
}

void RecorderView::onRecorderEvent(RecorderEvent event)
{
    switch (event) {
    case RecorderEvent::Minimize:
        setCurrentState("minimized");
        break;
    case RecorderEvent::Maximize:
        setCurrentState("full");
        break;
    case RecorderEvent::Compare:
        // The state changes before the signal, so that a model load started in answer finds
        // "compare" as the state to return to.
        setCurrentState("compare");
        emit compare();
        break;
    case RecorderEvent::Help:
        if (!Browser::current().open(copy("recorderHelpURL")))
            emit notOpened("pageNotOpenedWarning");
        break;
    default:
        break;
    }
}

void RecorderView::setProgressText(const QString& text)
{
    m_progressText = text;
    if (progressLabel)
        progressLabel->setText(text);
    emit progressChanged();
}

void RecorderView::setProgressIndeterminate()
{
    // Value and total stay as they were; the next setProgress makes the bar definite again.
    m_progressIndeterminate = true;
    emit progressChanged();
}

void RecorderView::setProgress(double value, double total)
{
    m_progressIndeterminate = false;
    m_progressValue = value;
    m_progressTotal = total;
    emit progressChanged();
}

void RecorderView::setMicrophoneMissing(bool missing, const QString& warning)
{
    m_isMicrophoneMissing = missing;
    // Called without a warning, this also empties the old text.
    m_microphoneWarning = warning;
    emit microphoneChanged();
}

} // namespace vindemar
