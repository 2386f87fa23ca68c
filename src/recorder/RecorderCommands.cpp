/*
 * Carries out the recorder's commands: cutting, clearing and loading a model go to the AudioProxy
 * found by name, and showing builds a TitleWindow around a RecorderView on the application's
 * pop-up layer. Several recorder windows can be open at once over the same two proxies, so closing
 * one stops the sound only when no other is left.
 */
#include "recorder/RecorderCommands.h"

#include "platform/core/Guard.h"
#include "platform/ui/PopUpLayer.h"
#include "platform/ui/TitleWindow.h"
#include "recorder/AudioProxy.h"
#include "recorder/RecorderView.h"
#include "services/copy/CopyProxy.h"

namespace vindemar {

using namespace RecorderNotifications;

namespace {

// Knows a recorder window by its content, so other title windows on the layer do not count.
bool isRecorderOpen(const PopUpLayer& layer)
{
    for (QQuickItem* popUp : layer.popUps()) {
        if (auto* window = qobject_cast<TitleWindow*>(popUp);
            window && qobject_cast<RecorderView*>(window->content()))
            return true;
    }
    return false;
}

/// With no recorder window left, nobody can see that the microphone is open or stop a playback: both
/// stop, and what was recorded stays for the next window.
void stopSound(Facade& facade)
{
    for (const char* name : {RECORD_PROXY_NAME, MODEL_PROXY_NAME}) {
        if (auto* proxy = facade.retrieveProxy<AudioProxy>(name))
            proxy->stop();
    }
}

} // namespace

void CutWaveformCommand::execute(const SampleRange& range, const QString& type)
{
    // The type is the name of the proxy; when no proxy is found under it, nothing happens.
    if (auto* proxy = facade().retrieveProxy<AudioProxy>(type))
        proxy->cutWaveform(range.left, range.right);
}

void ClearWaveformCommand::execute(const NoBody&, const QString& type)
{
    if (auto* proxy = facade().retrieveProxy<AudioProxy>(type))
        proxy->clearWaveform();
}

void CompareToCommand::execute(const QString& url)
{
    if (auto* proxy = facade().retrieveProxy<AudioProxy>(MODEL_PROXY_NAME))
        proxy->loadMP3(url);
}

void RecorderShowCommand::execute()
{
    PopUpLayer* layer = PopUpLayer::forApplication();
    if (!layer) {
        log().error("There is no window to open the recorder in");
        return;
    }
    auto* window = new TitleWindow;
    window->setStyleName("RecorderTitleWindow");
    window->setTitle("Recorder");
    if (const auto* texts = facade().retrieveProxy<CopyProxy>(); texts && texts->isLoaded())
        window->setCloseButtonName(texts->getCopyForId("closeButton"));
    // The window stays inside the application while it is dragged.
    QObject::connect(window, &TitleWindow::moving, window, [layer = QPointer(layer)](QRectF& bounds) {
        if (!layer)
            return;
        // The bounds are corrected in place. In an area 800 wide, a window 300 wide dragged to
        // left 600 would end at 900 and is put back to left 500; one wider than the area goes to
        // left 0.
        const QSizeF area = layer->size();
        if (bounds.left() < 0)
            bounds.moveLeft(0);
        else if (bounds.right() > area.width())
            bounds.moveLeft(std::max(0.0, area.width() - bounds.width()));
        if (bounds.top() < 0)
            bounds.moveTop(0);
        else if (bounds.bottom() > area.height())
            bounds.moveTop(std::max(0.0, area.height() - bounds.height()));
    });
    window->setContent(new RecorderView);
    layer->addPopUp(window, false);
    layer->centrePopUp(window);
    // The window may outlive the facade; this pointer then turns null and no proxy is looked up.
    QPointer<Facade> owner = &facade();
    QObject::connect(
        window, &TitleWindow::closeRequested, window,
        [layer = QPointer(layer), window, owner] {
            guarded([&] {
                window->disconnect();
                if (layer)
                    layer->removePopUp(window);
                // The closed window must have left the layer before this check, or it would count
                // as still open. With the layer gone, the sound stops as well.
                if (owner && !(layer && isRecorderOpen(*layer)))
                    stopSound(*owner);
            });
        },
        Qt::SingleShotConnection);
}

} // namespace vindemar
