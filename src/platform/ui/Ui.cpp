#include "platform/ui/Ui.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/Skinnable.h"
#include "platform/ui/StateContent.h"
#include "platform/ui/TabbedViewNavigator.h"
#include "platform/ui/ViewNavigator.h"

#include <QQmlEngine>

namespace vindemar {

void registerUiTypes(QQmlEngine& engine)
{
    static const bool once = [] {
        constexpr auto uri = "Vindemar.Ui";
        qmlRegisterType<StateContent>(uri, 1, 0, "StateContent");
        qmlRegisterType<ActionBar>(uri, 1, 0, "ActionBar");
        qmlRegisterType<ViewNavigator>(uri, 1, 0, "ViewNavigator");
        qmlRegisterType<TabbedViewNavigator>(uri, 1, 0, "TabbedViewNavigator");
        qmlRegisterUncreatableType<SkinnableComponent>(uri, 1, 0, "SkinnableComponent",
                                                       "A component is made by its own class");
        qmlRegisterSingletonType(QUrl("qrc:/ui/Theme.qml"), uri, 1, 0, "Theme");
        for (const char* control : {"AccentButton", "Card", "CornerRect", "Field", "LinkButton", "Spinner"})
            qmlRegisterType(QUrl(QString("qrc:/ui/%1.qml").arg(control)), uri, 1, 0, control);
        return true;
    }();
    Q_UNUSED(once)
    SkinnableComponent::setDefaultEngine(&engine);
}

} // namespace vindemar
