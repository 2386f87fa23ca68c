#pragma once

#include "platform/ui/Controls.h"
#include "recorder/RecorderNotifications.h"
#include "recorder/WaveformRenderer.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// One panel of the recorder: the waveform of one audio proxy's recording, its buttons, its size and
/// length, a gain slider at full size and, on a panel that records, the input level.
class WaveformView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QString audioProxyName READ audioProxyName WRITE setAudioProxyName NOTIFY audioProxyNameChanged)
    Q_PROPERTY(bool isRecordEnabled READ isRecordEnabled NOTIFY panelChanged)
    Q_PROPERTY(bool minimized READ minimized WRITE setMinimized NOTIFY panelChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY panelChanged)
    Q_PROPERTY(bool isCompareEnabled READ isCompareEnabled NOTIFY panelChanged)
    Q_PROPERTY(bool isSaveEnabled READ isSaveEnabled NOTIFY panelChanged)
    Q_PROPERTY(QString mp3FileSizeText READ mp3FileSizeText NOTIFY infoChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY infoChanged)
    Q_PROPERTY(double gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(bool isCutEnabled READ isCutEnabled NOTIFY cutEnabledChanged)
    Q_PROPERTY(QString recordToolTip READ recordToolTip NOTIFY panelChanged)

public:
    static constexpr int SECONDS_TO_SHOW = 5;

    Part<Button> recordButton{this, "recordButton", Optional};
    Part<Button> playButton{this, "playButton", Optional};
    Part<Button> pauseButton{this, "pauseButton", Optional};
    Part<Button> stopButton{this, "stopButton", Optional};
    Part<Button> saveButton{this, "saveButton", Optional};
    Part<Button> openButton{this, "openButton", Optional};
    Part<Button> newButton{this, "newButton", Optional};
    Part<Button> compareButton{this, "compareButton", Optional};
    Part<Button> minButton{this, "minButton", Optional};
    Part<Button> maxButton{this, "maxButton", Optional};
    Part<Button> helpButton{this, "helpButton", Optional};
    Part<LevelMeter> levelMeter{this, "levelMeter", Optional};
    Part<Label> richText{this, "richText", Optional};
    Part<WaveformRenderer> waveformRenderer{this, "waveformRenderer", Optional};

    explicit WaveformView(QQuickItem* parent = nullptr);

    const QString& audioProxyName() const { return m_audioProxyName; }
    void setAudioProxyName(const QString& name);
    bool isRecordEnabled() const { return m_isRecordEnabled; }
    void setRecordEnabled(bool enabled);
    bool minimized() const { return m_minimized; }
    void setMinimized(bool minimized);
    bool isRecording() const { return m_isRecording; }
    void setRecording(bool recording);
    bool isCompareEnabled() const { return m_isCompareEnabled; }
    void setCompareEnabled(bool enabled);
    bool isSaveEnabled() const { return m_isSaveEnabled; }
    void setSaveEnabled(bool enabled);
    const QString& mp3FileSizeText() const { return m_mp3FileSizeText; }
    const QString& durationText() const { return m_durationText; }
    void setInfo(const QString& size, const QString& duration);
    double gain() const { return m_gain; }
    void setGain(double gain);
    bool isCutEnabled() const { return m_isCutEnabled; }
    /// Names the microphone on a panel that records, where there is one.
    QString recordToolTip() const;

    const Samples& samples() const { return m_samples; }
    void setSamples(Samples samples);
    void setSampleRate(double rate);
    void setMicrophoneName(const QString& name);
    void setAudioStatus(const QString& status) { m_audioStatus = status; }
    void setPlayheadPosition(double position);
    void setLevel(double level);
    /// Enables or disables pause, play, new and save, where the skin has them.
    void setTransportEnabled(bool enabled);

    /// Shows the first five seconds, from the start, following a recording.
    void reset();
    /// "showAll", "resetView" or "cut", from the panel's menu.
    Q_INVOKABLE void onMenuItemSelect(const QString& item);

signals:
    void audioProxyNameChanged();
    void panelChanged();
    void infoChanged();
    void gainChanged();
    void cutEnabledChanged();

    void play();
    void pause();
    void stop();
    void record();
    void saveMp3();
    void loadMp3();
    void newWave();
    void cut(double left, double right);
    void recorderEvent(vindemar::RecorderEvent event);

protected:
    QString getCurrentSkinState() const override;
    void onViewCreationComplete() override;

private:
    void applyTransport();

    QString m_audioProxyName;
    bool m_isRecordEnabled = false;
    bool m_minimized = false;
    bool m_isRecording = false;
    /// Whether the panel has been told whether its proxy records: a panel that only plays never is.
    bool m_isRecordingKnown = false;
    bool m_isCompareEnabled = false;
    bool m_isSaveEnabled = false;
    bool m_isTransportEnabled = true;
    bool m_isCutEnabled = false;
    QString m_mp3FileSizeText = "-";
    QString m_durationText = "-";
    // The waveform shows from the start, at a gain where speech is plainly visible.
    double m_gain = 2;
    Samples m_samples;
    double m_sampleRate = 44100;
    QString m_microphoneName;
    QString m_audioStatus;
};

} // namespace vindemar
