#pragma once

#include "platform/textflow/RichEditableText.h"
#include "platform/xml/ElementList.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// Keeps "Vindemar.Unit" in the program: the board, the widgets' chrome and text, for the skins of units.
void registerUnitTypes();

/// A widget's text is a flow field that the unit's skins reach through their widgets.
struct RichEditableTextForeign {
    Q_GADGET
    QML_FOREIGN(vindemar::textflow::RichEditableText)
    QML_ANONYMOUS
};

/// The board's widgets, as the unit's skin lists them.
struct ElementListForeign {
    Q_GADGET
    QML_FOREIGN(vindemar::ElementList)
    QML_ANONYMOUS
};

} // namespace vindemar
