#pragma once

#include "recorder/WaveformView.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// The recorder window's content: the learner's record panel, on request a compare panel with the
/// model recording, a progress cover while a model loads or an MP3 is made, and a warning when there is
/// no microphone.
class RecorderView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(double progressValue READ progressValue NOTIFY progressChanged)
    Q_PROPERTY(double progressTotal READ progressTotal NOTIFY progressChanged)
    Q_PROPERTY(bool progressIndeterminate READ progressIndeterminate NOTIFY progressChanged)
    /// Whether the warning that there is no microphone shows, in whichever size the window has.
    Q_PROPERTY(bool isMicrophoneMissing READ isMicrophoneMissing NOTIFY microphoneChanged)
    Q_PROPERTY(QString microphoneWarning READ microphoneWarning NOTIFY microphoneChanged)

public:
    Part<WaveformView> recordWaveformView{this, "recordWaveformView", Required};
    Part<WaveformView> compareWaveformView{this, "compareWaveformView", Optional};
    Part<Label> progressLabel{this, "progressLabel", Optional};

    explicit RecorderView(QQuickItem* parent = nullptr);

    const QString& progressText() const { return m_progressText; }
    double progressValue() const { return m_progressValue; }
    double progressTotal() const { return m_progressTotal; }
    bool progressIndeterminate() const { return m_progressIndeterminate; }
    void setProgressText(const QString& text);
    /// A bar of no fixed value.
    void setProgressIndeterminate();
    void setProgress(double value, double total);

    bool isMicrophoneMissing() const { return m_isMicrophoneMissing; }
    void setMicrophoneMissing(bool missing, const QString& warning = {});
    const QString& microphoneWarning() const { return m_microphoneWarning; }

signals:
    void progressChanged();
    void microphoneChanged();
    void compare();

private:
    void onRecorderEvent(RecorderEvent event);

    QString m_progressText;
    double m_progressValue = 0;
    double m_progressTotal = 100;
    bool m_progressIndeterminate = false;
    bool m_isMicrophoneMissing = false;
    QString m_microphoneWarning;
};

} // namespace vindemar
