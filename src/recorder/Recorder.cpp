/*
 * Ties the recorder into the shell through two separate calls: one gives a facade its commands and
 * view mediators, the other enters the QML skins of the same two views in the skin table.
 */
#include "recorder/Recorder.h"

#include "platform/ui/QmlModule.h"
#include "platform/ui/SkinTable.h"
#include "recorder/RecorderCommands.h"
#include "recorder/RecorderMediator.h"
#include "recorder/WaveformMediator.h"
#include "services/notifications/JXNotifications.h"
#include "shell/OrvelFacade.h"

VINDEMAR_QML_MODULE(Vindemar_Recorder)

namespace vindemar {

using namespace RecorderNotifications;

void registerRecorder(OrvelFacade& facade)
{
    // CLEAR_WAVEFORM is also sent by AudioProxy::record when asked to clear, so this mapping
    // serves recording too.
    facade.registerCommands({
        commandFor<CutWaveformCommand>(CUT_WAVEFORM),
        commandFor<ClearWaveformCommand>(CLEAR_WAVEFORM),
        commandFor<CompareToCommand>(COMPARE_TO),
        commandFor<RecorderShowCommand>(JXNotifications::RECORDER_SHOW),
    });
    facade.mapView<RecorderView, RecorderMediator>();
    facade.mapView<WaveformView, WaveformMediator>();
}

void registerRecorderSkins()
{
    VINDEMAR_KEEP_QML_MODULE(Vindemar_Recorder);
    SkinTable::add<RecorderView>(QUrl("qrc:/Vindemar/Recorder/RecorderSkin.qml"));
    SkinTable::add<WaveformView>(QUrl("qrc:/Vindemar/Recorder/WaveformSkin.qml"));
}

} // namespace vindemar
