/*
 * Shows in one recorder window what the audio proxies report. A load or an encoding raises the
 * "progress" state and its end brings back the state from before, followed by an alert on failure
 * or by the save prompt once an MP3 is ready. The address of the last played audio is kept in
 * DataProxy and sent as COMPARE_TO when the view asks to compare. None of these listeners checks
 * which proxy sent the notification.
 */
#include "recorder/RecorderMediator.h"

#include "platform/ui/Alert.h"
#include "recorder/AudioProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/data/DataProxy.h"
#include "services/notifications/JXNotifications.h"
#include "util/PlayerUtils.h"

namespace vindemar {

using namespace RecorderNotifications;

RecorderMediator::RecorderMediator(QString name, RecorderView* view)
    : OrvelMediator(std::move(name), view)
{
    listen(MP3_LOAD_START, [this] {
        startProgress("Loading MP3...");
        window()->setProgress(0, 100);
    });
    listen(MP3_LOAD_PROGRESS, [this](const ByteProgress& progress) {
        window()->setProgress(double(progress.bytesLoaded), double(progress.bytesTotal));
    });
    listen(MP3_LOAD_COMPLETE, [this] { endProgress(); });
    listen(MP3_LOAD_ERROR, [this](const QString& message) {
        endProgress();
        tell(QString("The model recording could not be loaded.\n%1").arg(message), "Compare");
    });
    listen(WAV_ENCODE_START, [this] {
        startProgress("Processing data...");
        window()->setProgressIndeterminate();
    });
    // Only relabels the cover that WAV_ENCODE_START raised. Calling startProgress again here would
    // remember "progress" itself as the state to return to.
    listen(MP3_ENCODE_START, [this] {
        window()->setProgressText("Preparing MP3...");
        window()->setProgress(0, 100);
    });
    listen(MP3_ENCODE_PROGRESS, [this](const ByteProgress& progress) {
        window()->setProgress(double(progress.bytesLoaded), double(progress.bytesTotal));
    });
    listen(MP3_ENCODE_COMPLETE, [this](const QByteArray& mp3, const QString& type) {
        endProgress();
        if (PlayerUtils::isDeckApplication())
            return;
        // The callback keeps the bytes and the proxy's name by value and watches the facade
        // instead of capturing this mediator, so the answer does not depend on the mediator still
        // being there.
        QPointer<Facade> owner = &facade();
        Alert::show(window(), "Click OK to save your MP3 file", "Save", Alert::Ok,
                    [owner, mp3, type](Alert::Choice choice) {
                        if (choice != Alert::Ok || !owner)
                            return;
                        if (auto* proxy = owner->retrieveProxy<AudioProxy>(type))
                            proxy->saveMP3Data(mp3);
                    });
    });
    listen(MP3_ENCODE_ERROR, [this](const QString& message) {
        endProgress();
        tell(QString("Your recording could not be made into an MP3 file.\n%1").arg(message), "Save");
    });
    listen(NO_MICROPHONE, [this] {
        window()->setMicrophoneMissing(true, microphoneWarning());
        window()->setCurrentState("nomic");
    });
    listen(GOT_MICROPHONE, [this] {
        window()->setMicrophoneMissing(false);
        window()->setCurrentState("minimized");
    });
    // A new exercise forgets the previous one's audio, so that a comparison takes only what was
    // played since.
    listen(JXNotifications::EXERCISE_STARTED,
           [this] { facade().proxy<DataProxy>().clear(LAST_PLAYED_AUDIO_KEY); });
    listen(JXNotifications::AUDIO_PLAYED,
           [this](const QString& url) { facade().proxy<DataProxy>().set(LAST_PLAYED_AUDIO_KEY, url); });
}

void RecorderMediator::onRegister()
{
    OrvelMediator::onRegister();
    follow(window(), &RecorderView::compare, [this] {
        // The key may be absent or hold null; in both cases there is no model to load and nothing
        // is sent.
        auto* data = facade().retrieveProxy<DataProxy>();
        if (data && data->has(LAST_PLAYED_AUDIO_KEY) && !data->get(LAST_PLAYED_AUDIO_KEY).isNull())
            sendNotification(COMPARE_TO, data->getString(LAST_PLAYED_AUDIO_KEY));
    });
    // A microphone that was missing when the recorder last looked is looked for again.
    if (auto* proxy = facade().retrieveProxy<AudioProxy>(RECORD_PROXY_NAME)) {
        // The microphone is looked for only when the proxy may record at all; otherwise no warning
        // is due.
        if (proxy->isRecordEnabled() && !proxy->lookForMicrophone()) {
            window()->setMicrophoneMissing(true, microphoneWarning());
            window()->setCurrentState("nomic");
        }
    }
}

QString RecorderMediator::microphoneWarning() const
{
    // What a person can do about it, in their language where the copy has it.
    const QString key = "recorderNoMicrophoneWarning";
    const auto* texts = facade().retrieveProxy<CopyProxy>();
    // A text equal to its own key counts as missing, which also covers copy that is not loaded
    // yet; the English sentence below then stands in.
    const QString text = texts && texts->isLoaded() ? texts->getCopyForId(key) : key;
    return text != key ? text
                       : QString("No microphone was found. Connect one, allow this app to use it, and press "
                                 "the red record button.");
}

void RecorderMediator::startProgress(const QString& text)
{
    // Must be read before the state changes, since endProgress returns to it.
    m_stateBeforeProgress = window()->currentState();
    window()->setCurrentState("progress");
    window()->setProgressText(text);
}

void RecorderMediator::endProgress()
{
    // A window that was "full" goes back to "full". If something else, such as "nomic", has
    // replaced "progress" meanwhile, that state stays, unless no start was seen at all: then the
    // window becomes "minimized".
    const QString state = m_stateBeforeProgress.isEmpty() ? "minimized" : m_stateBeforeProgress;
    if (window()->currentState() == "progress" || m_stateBeforeProgress.isEmpty())
        window()->setCurrentState(state);
}

void RecorderMediator::tell(const QString& message, const QString& title)
{
    Alert::show(window(), message, title);
}

} // namespace vindemar
