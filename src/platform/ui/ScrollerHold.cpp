/*
 * Finds the nearest flickable ancestor and switches its interactive property off, remembering the
 * old value until release.
 */
#include "platform/ui/ScrollerHold.h"

namespace vindemar {

QQuickItem* ScrollerHold::around(QQuickItem* item)
{
    QQuickItem* scroller = item ? item->parentItem() : nullptr;
    while (scroller && !scroller->inherits("QQuickFlickable"))
        scroller = scroller->parentItem();
    return scroller;
}

void ScrollerHold::hold(QQuickItem* scroller)
{
    if (!scroller)
        return;
    // A second hold on the same scroller skips this block: reading the property again would record
    // the false written below, and release would restore that.
    if (scroller != m_scroller || !m_wasInteractive) {
        release();
        m_scroller = scroller;
        m_wasInteractive = scroller->property("interactive").toBool();
    }
    scroller->setProperty("interactive", false);
}

void ScrollerHold::release()
{
    if (m_scroller && m_wasInteractive)
        m_scroller->setProperty("interactive", *m_wasInteractive);
    m_scroller = nullptr;
    m_wasInteractive.reset();
}

} // namespace vindemar
