/*
 * Holds what a screen tells its surroundings; the navigator listens to the title and content
 * signals to refresh its action bar.
 */
#include "platform/ui/View.h"

namespace vindemar {

View::View(QQuickItem* parent)
    : SkinnableComponent(parent)
{
}

void View::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void View::setNavigationContent(const QList<QQuickItem*>& content)
{
    // The lists are not compared, so setting an equal one still signals and refreshes the bar of
    // the active view.
    m_navigationContent = content;
    emit contentChanged();
}

void View::setActionContent(const QList<QQuickItem*>& content)
{
    m_actionContent = content;
    emit contentChanged();
}

void View::setOpaqueBackground(const QColor& color)
{
    if (color == m_opaqueBackground)
        return;
    m_opaqueBackground = color;
    emit opaqueBackgroundChanged();
}

QUrl View::skinSource() const
{
    const QUrl table = SkinnableComponent::skinSource();
    return table.isEmpty() ? QUrl("qrc:/Vindemar/Ui/BareView.qml") : table;
}

} // namespace vindemar
