#include "recorder/AudioProxy.h"
#include "services/config/ConfigProxy.h"
#include "services/data/DataProxy.h"
#include "services/notifications/JXNotifications.h"
#include "shell/OrvelFacade.h"
#include "tools/workbench/FileAdaptor.h"
#include "tools/workbench/Screens.h"

#include <QDir>

namespace vindemar::workbench {

using namespace RecorderNotifications;

void openRecorder(ScreenContext& context)
{
    auto* adaptor = new FileAdaptor(context.recordings);
    adaptor->setParent(&context.facade);
    context.facade.registerProxy<AudioProxy>(RECORD_PROXY_NAME, true, adaptor);
    context.facade.registerProxy<AudioProxy>(MODEL_PROXY_NAME);

    // A desktop offers saving, which the tablets' configurations do not.
    if (auto* config = context.facade.retrieveProxy<ConfigProxy>())
        config->getConfig().platform = "desktop";

    const QString model =
        context.file.isEmpty() ? context.samples + "/media/model-recording.mp3" : context.file;
    context.facade.sendNotification(JXNotifications::RECORDER_SHOW);
    // As if the learner had just listened to it in an exercise.
    if (auto* data = context.facade.retrieveProxy<DataProxy>())
        data->set(LAST_PLAYED_AUDIO_KEY,
                  QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(model).absoluteFilePath())).toString());
}

} // namespace vindemar::workbench
