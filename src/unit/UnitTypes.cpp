#include "unit/UnitTypes.h"

#include "unit/UnitView.h"
#include "unit/WidgetKinds.h"

#include <QQmlEngine>

namespace vindemar {

void registerUnitTypes()
{
    static const bool once = [] {
        constexpr auto uri = "Vindemar.Unit";
        qmlRegisterType<WidgetList>(uri, 1, 0, "WidgetList");
        qmlRegisterType<WidgetChrome>(uri, 1, 0, "WidgetChromeBase");
        qmlRegisterAnonymousType<textflow::RichEditableText>(uri, 1);
        qmlRegisterType<WidgetText>(uri, 1, 0, "WidgetTextBase");
        qmlRegisterUncreatableType<PromptingRichEditableText>(uri, 1, 0, "PromptingRichEditableText",
                                                              "A widget text makes its own");
        qmlRegisterUncreatableType<AbstractWidget>(uri, 1, 0, "AbstractWidget",
                                                   "Widgets are made by the board");
        qmlRegisterType<UnitView>(uri, 1, 0, "UnitView");
        qmlRegisterType<UnitHeaderView>(uri, 1, 0, "UnitHeaderView");
        return true;
    }();
    Q_UNUSED(once)
}

} // namespace vindemar
