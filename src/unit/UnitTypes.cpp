#include "unit/UnitTypes.h"

#include "platform/ui/QmlModule.h"
#include "unit/UnitView.h"
#include "unit/WidgetKinds.h"

namespace vindemar {

void registerUnitTypes()
{
    QmlModule::once("Vindemar.Unit", [](QmlModule& module) {
        module.type<WidgetList>()
            .type<WidgetChrome>("WidgetChromeBase")
            .anonymous<textflow::RichEditableText>()
            .type<WidgetText>("WidgetTextBase")
            .uncreatable<PromptingRichEditableText>("A widget text makes its own")
            .uncreatable<AbstractWidget>("Widgets are made by the board")
            .type<UnitView>()
            .type<UnitHeaderView>();
    });
}

} // namespace vindemar
