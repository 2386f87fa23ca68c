#include "app/Skins.h"

#include "app/VindemarPlayerDeck.h"
#include "login/LoginView.h"
#include "platform/ui/SkinTable.h"
#include "platform/ui/Ui.h"
#include "unit/UnitTypes.h"
#include "unit/UnitView.h"
#include "unit/WidgetKinds.h"

#include <QQmlEngine>

namespace vindemar {

void registerSkins(QQmlEngine& engine)
{
    registerUiTypes(engine);
    registerUnitTypes();
    static const bool once = [] {
        constexpr auto uri = "Vindemar.Player";
        qmlRegisterType<LoginView>(uri, 1, 0, "LoginView");
        qmlRegisterUncreatableType<VindemarPlayerDeck>(uri, 1, 0, "VindemarPlayerDeck",
                                                       "There is one player");

        SkinTable::add<VindemarPlayerDeck>(QUrl("qrc:/app/PlayerApplicationSkin.qml"));
        SkinTable::add<LoginView>(QUrl("qrc:/login/LoginSkin.qml"));
        SkinTable::add<UnitView>(QUrl("qrc:/unit/UnitSkin.qml"));
        SkinTable::add<UnitHeaderView>(QUrl("qrc:/unit/UnitHeaderSkin.qml"));
        SkinTable::add<TextWidget>(QUrl("qrc:/unit/widgets/TextWidgetSkin.qml"));
        SkinTable::add<ImageWidget>(QUrl("qrc:/unit/widgets/ImageWidgetSkin.qml"));
        SkinTable::add<PDFWidget>(QUrl("qrc:/unit/widgets/PDFWidgetSkin.qml"));
        SkinTable::add<ExerciseWidget>(QUrl("qrc:/unit/widgets/ExerciseWidgetSkin.qml"));
        SkinTable::add<AudioWidget>(QUrl("qrc:/unit/widgets/AudioWidgetSkin.qml"));
        SkinTable::add<VideoWidget>(QUrl("qrc:/unit/widgets/VideoWidgetSkin.qml"));
        return true;
    }();
    Q_UNUSED(once)
}

} // namespace vindemar
