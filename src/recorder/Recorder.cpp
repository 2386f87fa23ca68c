#include "recorder/Recorder.h"

#include "platform/ui/QmlModule.h"
#include "platform/ui/SkinTable.h"
#include "recorder/RecorderCommands.h"
#include "recorder/RecorderMediator.h"
#include "recorder/WaveformMediator.h"
#include "services/notifications/JXNotifications.h"
#include "shell/OrvelFacade.h"

namespace vindemar {

using namespace RecorderNotifications;

void registerRecorder(OrvelFacade& facade)
{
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
    QmlModule::once("Vindemar.Recorder", [](QmlModule& module) {
        module.type<RecorderView>().type<WaveformView>().type<WaveformRenderer>().type<LevelMeter>();
        SkinTable::add<RecorderView>(QUrl("qrc:/recorder/RecorderSkin.qml"));
        SkinTable::add<WaveformView>(QUrl("qrc:/recorder/WaveformSkin.qml"));
    });
}

} // namespace vindemar
