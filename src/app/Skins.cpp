/*
 * Pairs screen classes with their QML files in SkinTable, after the types that come from other
 * modules are registered. Some modules register their own types or skins in the first calls; the
 * remaining screens are paired here by class, so a new screen of this kind needs a line of its
 * own.
 */
#include "app/Skins.h"

#include "app/VindemarPlayerDeck.h"
#include "course/CourseSelectorView.h"
#include "course/CourseView.h"
#include "course/TitleView.h"
#include "login/LoginView.h"
#include "media/Media.h"
#include "platform/ui/QmlModule.h"
#include "platform/ui/SkinTable.h"
#include "platform/ui/Ui.h"
#include "progress/Progress.h"
#include "publication/SettingsMediator.h"
#include "shell/credits/CreditsView.h"
#include "unit/UnitTypes.h"
#include "unit/UnitView.h"
#include "unit/WidgetKinds.h"

// Stands outside the namespace, and pairs with a VINDEMAR_KEEP_QML_MODULE line below; a further
// module needs both.
VINDEMAR_QML_MODULE(Vindemar_Shell)
VINDEMAR_QML_MODULE(Vindemar_Login)
VINDEMAR_QML_MODULE(Vindemar_Course)
VINDEMAR_QML_MODULE(Vindemar_Player)

namespace vindemar {

void registerSkins(QQmlEngine& engine)
{
    registerUiTypes(engine);
    registerUnitTypes();
    registerMediaTypes();
    registerPublicationSkins(engine);
    registerProgressTypes();
    VINDEMAR_KEEP_QML_MODULE(Vindemar_Shell);
    VINDEMAR_KEEP_QML_MODULE(Vindemar_Login);
    VINDEMAR_KEEP_QML_MODULE(Vindemar_Course);
    VINDEMAR_KEEP_QML_MODULE(Vindemar_Player);
    // The compiler does not check these paths: a skin that moves or is renamed must change here as
    // well.
    SkinTable::add<VindemarPlayerDeck>(QUrl("qrc:/Vindemar/Player/PlayerApplicationSkin.qml"));
    SkinTable::add<LoginView>(QUrl("qrc:/Vindemar/Login/LoginSkin.qml"));
    SkinTable::add<TitleView>(QUrl("qrc:/Vindemar/Course/TitleSkin.qml"));
    SkinTable::add<CreditsView>(QUrl("qrc:/Vindemar/Shell/credits/skins/CreditsSkin.qml"));
    SkinTable::add<CourseSelectorView>(QUrl("qrc:/Vindemar/Course/CourseSelectorSkin.qml"));
    SkinTable::add<CourseView>(QUrl("qrc:/Vindemar/Course/CourseSkin.qml"));
    SkinTable::add<UnitView>(QUrl("qrc:/Vindemar/Unit/UnitSkin.qml"));
    SkinTable::add<UnitHeaderView>(QUrl("qrc:/Vindemar/Unit/UnitHeaderSkin.qml"));
    SkinTable::add<TextWidget>(QUrl("qrc:/Vindemar/Unit/widgets/TextWidgetSkin.qml"));
    SkinTable::add<ImageWidget>(QUrl("qrc:/Vindemar/Unit/widgets/ImageWidgetSkin.qml"));
    SkinTable::add<PDFWidget>(QUrl("qrc:/Vindemar/Unit/widgets/PDFWidgetSkin.qml"));
    // The exercise and the video take their skins from the tablet folder, unlike the other four
    // widgets.
    SkinTable::add<ExerciseWidget>(QUrl("qrc:/Vindemar/Unit/tablet/ExerciseWidgetSkin.qml"));
    SkinTable::add<AudioWidget>(QUrl("qrc:/Vindemar/Unit/widgets/AudioWidgetSkin.qml"));
    SkinTable::add<VideoWidget>(QUrl("qrc:/Vindemar/Unit/tablet/VideoWidgetSkin.qml"));
}

} // namespace vindemar
