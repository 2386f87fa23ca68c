#include "app/Skins.h"

#include "app/VindemarPlayerDeck.h"
#include "login/LoginView.h"
#include "platform/ui/SkinTable.h"
#include "platform/ui/Ui.h"
#include "progress/Progress.h"

#include <QQmlEngine>

namespace vindemar {

void registerSkins(QQmlEngine& engine)
{
    registerUiTypes(engine);
    registerProgressTypes();
    static const bool once = [] {
        constexpr auto uri = "Vindemar.Player";
        qmlRegisterType<LoginView>(uri, 1, 0, "LoginView");
        qmlRegisterUncreatableType<VindemarPlayerDeck>(uri, 1, 0, "VindemarPlayerDeck",
                                                       "There is one player");

        SkinTable::add<VindemarPlayerDeck>(QUrl("qrc:/app/PlayerApplicationSkin.qml"));
        SkinTable::add<LoginView>(QUrl("qrc:/login/LoginSkin.qml"));
        return true;
    }();
    Q_UNUSED(once)
}

} // namespace vindemar
