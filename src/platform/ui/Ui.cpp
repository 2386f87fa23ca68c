#include "platform/ui/Ui.h"

#include "platform/ui/PictureLimits.h"
#include "platform/ui/QmlModule.h"
#include "platform/ui/Skinnable.h"

#include <QQmlEngine>

VINDEMAR_QML_MODULE(Vindemar_Ui)

namespace vindemar {

void registerUiTypes(QQmlEngine& engine)
{
    VINDEMAR_KEEP_QML_MODULE(Vindemar_Ui);
    // Where every folder's module lies in the resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    SkinnableComponent::setDefaultEngine(&engine);
    limitPictures(engine);
}

} // namespace vindemar
