#include "recorder/Recorder.h"

#include "platform/ui/SkinTable.h"
#include "recorder/RecorderCommands.h"
#include "recorder/RecorderMediator.h"
#include "recorder/WaveformMediator.h"
#include "services/notifications/JXNotifications.h"
#include "shell/OrvelFacade.h"

#include <QQmlEngine>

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
    static const bool once = [] {
        constexpr auto uri = "Vindemar.Recorder";
        qmlRegisterType<RecorderView>(uri, 1, 0, "RecorderView");
        qmlRegisterType<WaveformView>(uri, 1, 0, "WaveformView");
        qmlRegisterType<WaveformRenderer>(uri, 1, 0, "WaveformRenderer");
        qmlRegisterType<LevelMeter>(uri, 1, 0, "LevelMeter");
        SkinTable::add<RecorderView>(QUrl("qrc:/recorder/RecorderSkin.qml"));
        SkinTable::add<WaveformView>(QUrl("qrc:/recorder/WaveformSkin.qml"));
        return true;
    }();
    Q_UNUSED(once)
}

} // namespace vindemar
