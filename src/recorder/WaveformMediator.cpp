/*
 * Ties one waveform panel to the audio proxy it names. The panel's signals become calls on that
 * proxy or notifications typed with its name, and the proxy's notifications come back as playhead,
 * level, recording state and file information. Most listeners drop notifications of another type,
 * so two panels can share the facade without disturbing each other. The transport buttons are
 * locked while a recording runs and freed shortly after it stops.
 */
#include "recorder/WaveformMediator.h"

#include "recorder/AudioProxy.h"
#include "services/config/ConfigProxy.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

using namespace RecorderNotifications;

WaveformMediator::WaveformMediator(QString name, WaveformView* view)
    : OrvelMediator(std::move(name), view)
{
    // Not filtered by type: whichever proxy has new bytes, the panel reads its own proxy again,
    // which does no harm.
    listen(AUDIO_BYTES_READY, [this] { readSamples(); });
    listen(PLAYHEAD_POSITION, [this](double position, const QString& type) {
        if (isOwn(type))
            panel()->setPlayheadPosition(position);
    });
    listen(INPUT_LEVEL, [this](double level, const QString& type) {
        if (isOwn(type))
            panel()->setLevel(level);
    });
    listen(RECORDING_STARTED, [this](const NoBody&, const QString& type) {
        if (!isOwn(type))
            return;
        panel()->setRecording(true);
        panel()->setInfo("Recording...", "");
    });
    listen(RECORDING_STOPPED, [this](const NoBody&, const QString& type) {
        if (!isOwn(type))
            return;
        // The flag has to fall before updateMp3Info, which would otherwise keep showing
        // "Recording...".
        panel()->setRecording(false);
        updateMp3Info();
        m_enableButtons->restart();
    });
    listen(CLEAR_WAVEFORM, [this](const NoBody&, const QString& type) {
        if (!isOwn(type))
            return;
        panel()->reset();
        updateMp3Info();
    });
    // Here the type is the data key, not a proxy's name; a null value means there is nothing to
    // compare with.
    listen(JXNotifications::DATA_CHANGED, [this](const QVariant& value, const QString& type) {
        if (type == LAST_PLAYED_AUDIO_KEY && panel())
            panel()->setCompareEnabled(!value.isNull());
    });
    // Runs 100 ms after the latest RECORDING_STOPPED, as restart begins the wait anew. The panel
    // may be gone by then, hence the check.
    m_enableButtons = std::make_unique<Timer>(Timer::Mode::Once, std::chrono::milliseconds(100), [this] {
        if (panel())
            panel()->setTransportEnabled(true);
    });
}

AudioProxy* WaveformMediator::audioProxy() const
{
    return panel() ? facade().retrieveProxy<AudioProxy>(panel()->audioProxyName()) : nullptr;
}

void WaveformMediator::onRegister()
{
    OrvelMediator::onRegister();
    WaveformView* view = panel();
    follow(view, &WaveformView::play, [this] {
        if (AudioProxy* proxy = audioProxy()) {
            // Without a renderer both ends are passed as -1.
            const WaveformRenderer* renderer = panel()->waveformRenderer.get();
            proxy->play(renderer ? renderer->leftSelection() : -1,
                        renderer ? renderer->rightSelection() : -1);
        }
    });
    follow(view, &WaveformView::pause, [this] {
        if (AudioProxy* proxy = audioProxy())
            proxy->pause();
    });
    follow(view, &WaveformView::stop, [this] {
        if (AudioProxy* proxy = audioProxy())
            proxy->stop();
    });
    follow(view, &WaveformView::record, [this] {
        AudioProxy* proxy = audioProxy();
        if (!proxy)
            return;
        // Whatever the proxy is playing or recording ends before the microphone is looked for and
        // a new recording starts.
        proxy->stop();
        // A microphone plugged in since the warning is taken now; without one the warning stays.
        if (proxy->isRecordEnabled() && !proxy->lookForMicrophone())
            return;
        // It may be another microphone than the one the panel named.
        panel()->setMicrophoneName(proxy->getMicrophoneName());
        proxy->record();
        // Without a microphone nothing started, and nothing need wait for it.
        if (proxy->isRecording())
            panel()->setTransportEnabled(false);
    });
    follow(view, &WaveformView::saveMp3, [this] {
        // Save stays enabled after New or a cut of everything, and an empty recording has nothing to
        // encode: the proxy would refuse it with an error.
        AudioProxy* proxy = audioProxy();
        if (proxy && proxy->samples && !proxy->samples->isEmpty())
            proxy->encodeSamplesToMP3();
    });
    follow(view, &WaveformView::newWave,
           [this] { sendNotification(CLEAR_WAVEFORM, {}, panel()->audioProxyName()); });
    // The ends are float indexes and are passed on as the panel gave them.
    follow(view, &WaveformView::cut, [this](double left, double right) {
        sendNotification(CUT_WAVEFORM, {left, right}, panel()->audioProxyName());
    });

    // Notifications sent before this panel existed are lost to it, so it reads the proxy's present
    // state here.
    if (AudioProxy* proxy = audioProxy()) {
        view->setRecordEnabled(proxy->isRecordEnabled());
        if (proxy->isRecordEnabled()) {
            view->setMicrophoneName(proxy->getMicrophoneName());
            view->setAudioStatus(proxy->audioStatus);
            view->setRecording(proxy->isRecording());
            // A panel that joins a recording under way shows it as the first panel did.
            if (proxy->isRecording())
                view->setTransportEnabled(false);
        }
    }
    view->setSampleRate(AudioProxy::SAMPLE_RATE);
    const auto* config = facade().retrieveProxy<ConfigProxy>();
    // Saving is off on a tablet; without a configuration it is on.
    view->setSaveEnabled(!(config && config->isPlatformTablet()));
    // Comes after setRecording, because the information text depends on whether the panel is
    // recording.
    readSamples();
}

void WaveformMediator::readSamples()
{
    if (!panel())
        return;
    AudioProxy* proxy = audioProxy();
    panel()->setSamples(proxy ? proxy->samples : nullptr);
    updateMp3Info();
}

void WaveformMediator::updateMp3Info()
{
    const Samples samples = panel()->samples();
    // No samples at all shows dashes, while an empty recording shows a size of 0 and 0.0 s.
    if (!samples) {
        panel()->setInfo("-", "-");
        return;
    }
    if (panel()->isRecording()) {
        panel()->setInfo("Recording...", "");
        return;
    }
    // A frame takes 8 bytes, two floats of 4. Ten seconds are 44100 × 8 × 10 = 3528000 bytes,
    // which gives "Duration 10.0s" and, as 3528000 / 22000 is 160.4, "MP3 file size 160kb". The
    // size is an estimate; nothing is encoded for it.
    const auto bytes = double(samples->size());
    panel()->setInfo(QString("MP3 file size %1kb").arg(qint64(std::floor(bytes / 22000 + 0.5))),
                     QString("Duration %1s").arg(bytes / 44100 / 8, 0, 'f', 1));
}

} // namespace vindemar
