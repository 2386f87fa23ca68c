#include "platform/ui/Ui.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/PictureLimits.h"
#include "platform/ui/QmlModule.h"
#include "platform/ui/Skinnable.h"
#include "platform/ui/StateContent.h"
#include "platform/ui/TabbedViewNavigator.h"
#include "platform/ui/ViewNavigator.h"

namespace vindemar {

void registerUiTypes(QQmlEngine& engine)
{
    QmlModule::once("Vindemar.Ui", [](QmlModule& module) {
        module.type<StateContent>()
            .type<ActionBar>()
            .type<ViewNavigator>()
            .type<TabbedViewNavigator>()
            .uncreatable<SkinnableComponent>("A component is made by its own class")
            .singleton("qrc:/ui/Theme.qml", "Theme")
            .files("qrc:/ui", {"AccentButton", "Card", "CornerRect", "Field", "LinkButton", "Spinner"});
    });
    SkinnableComponent::setDefaultEngine(&engine);
    limitPictures(engine);
}

} // namespace vindemar
