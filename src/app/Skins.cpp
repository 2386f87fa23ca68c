#include "app/Skins.h"

#include "app/VindemarPlayerDeck.h"
#include "course/CancelableTabbedViewNavigator.h"
#include "course/CourseSelectorView.h"
#include "course/CourseView.h"
#include "course/PublishButton.h"
#include "course/TitleView.h"
#include "login/HoneyGraphic.h"
#include "login/LoginView.h"
#include "media/Media.h"
#include "platform/ui/QmlModule.h"
#include "platform/ui/SkinTable.h"
#include "platform/ui/Ui.h"
#include "progress/Progress.h"
#include "publication/SettingsMediator.h"
#include "shell/credits/CreditsView.h"
#include "shell/nonetwork/NoNetworkView.h"
#include "unit/UnitTypes.h"
#include "unit/UnitView.h"
#include "unit/WidgetKinds.h"

namespace vindemar {

void registerSkins(QQmlEngine& engine)
{
    registerUiTypes(engine);
    registerUnitTypes();
    registerMediaTypes();
    registerPublicationSkins(engine);
    registerProgressTypes();
    QmlModule::once("Vindemar.Player", [](QmlModule& module) {
        module.type<LoginView>()
            .type<HoneyGraphic>()
            .type<TitleView>()
            .type<CreditsView>()
            .type<NoNetworkView>()
            .type<CancelableTabbedViewNavigator>()
            .type<PublishButton>()
            .files("qrc:/course", {"CourseListItemButton", "CourseListItemRenderer", "LogOutButton",
                                   "UnitListContainer", "UnitRowRenderer"})
            .uncreatable<VindemarPlayerDeck>("There is one player");

        SkinTable::add<VindemarPlayerDeck>(QUrl("qrc:/app/PlayerApplicationSkin.qml"));
        SkinTable::add<LoginView>(QUrl("qrc:/login/LoginSkin.qml"));
        SkinTable::add<TitleView>(QUrl("qrc:/course/TitleSkin.qml"));
        SkinTable::add<CreditsView>(QUrl("qrc:/shell/credits/skins/CreditsSkin.qml"));
        SkinTable::add<CourseSelectorView>(QUrl("qrc:/course/CourseSelectorSkin.qml"));
        SkinTable::add<CourseView>(QUrl("qrc:/course/CourseSkin.qml"));
        SkinTable::add<UnitView>(QUrl("qrc:/unit/UnitSkin.qml"));
        SkinTable::add<UnitHeaderView>(QUrl("qrc:/unit/UnitHeaderSkin.qml"));
        SkinTable::add<TextWidget>(QUrl("qrc:/unit/widgets/TextWidgetSkin.qml"));
        SkinTable::add<ImageWidget>(QUrl("qrc:/unit/widgets/ImageWidgetSkin.qml"));
        SkinTable::add<PDFWidget>(QUrl("qrc:/unit/widgets/PDFWidgetSkin.qml"));
        SkinTable::add<ExerciseWidget>(QUrl("qrc:/unit/tablet/ExerciseWidgetSkin.qml"));
        SkinTable::add<AudioWidget>(QUrl("qrc:/unit/widgets/AudioWidgetSkin.qml"));
        SkinTable::add<VideoWidget>(QUrl("qrc:/unit/tablet/VideoWidgetSkin.qml"));
    });
}

} // namespace vindemar
