#include "course/CancelableTabbedViewNavigator.h"

#include "platform/ui/ViewNavigator.h"

#include <QPointer>

namespace vindemar {

void CancelableTabbedViewNavigator::reselectTab(int index)
{
    if (index != 0 || selectedIndex() != 0)
        return;
    // The answer may come long after the tap, when the navigator may have gone.
    const QPointer<ViewNavigator> navigator = navigators().front();
    const Continuation goBack = [navigator] {
        if (navigator)
            navigator->popToFirstView();
    };
    if (m_changeConfirmFunction)
        m_changeConfirmFunction(goBack);
    else
        goBack();
}

} // namespace vindemar
