/*
 * Keeps a bar's title, back state and two lists of buttons, and copies them to a skin whose parts
 * may come later or not at all. The setters for these store the value first and pass it on if the
 * part is there; the handlers set up in the constructor give the stored values to a part that
 * arrives afterwards. For the buttons both ways end in placeContent(). A click on the back control
 * only goes out as a signal.
 */
#include "platform/ui/ActionBar.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace vindemar {

ActionBar::ActionBar(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    titleDisplay.whenAdded([this](Label& label) { label.setText(m_title); });
    navigationGroup.whenAdded([this](QQuickItem&) { placeContent(); });
    actionGroup.whenAdded([this](QQuickItem&) { placeContent(); });
    backButton.whenAdded([this](Button& button) {
        button.setVisible(m_canGoBack);
        button.onClicked(this, [this] { emit backRequested(); });
    });
}

void ActionBar::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    if (titleDisplay)
        titleDisplay->setText(title);
    emit titleChanged();
}

void ActionBar::setContent(const QList<QQuickItem*>& navigation, const QList<QQuickItem*>& actions)
{
    // Items in neither new list leave the bar; the others keep their parent until placeContent()
    // moves them. The old pointers are used here, so an item must live until a later call has
    // dropped it.
    for (QQuickItem* item : m_navigation + m_actions) {
        if (item && !navigation.contains(item) && !actions.contains(item))
            item->setParentItem(nullptr);
    }
    m_navigation = navigation;
    m_actions = actions;
    placeContent();
}

void ActionBar::placeContent()
{
    if (navigationGroup) {
        // setParentItem() changes only the visual parent, so ownership stays where it was.
        for (QQuickItem* item : m_navigation)
            item->setParentItem(navigationGroup.get());
    }
    if (actionGroup) {
        for (QQuickItem* item : m_actions)
            item->setParentItem(actionGroup.get());
    }
}

void ActionBar::setCanGoBack(bool canGoBack)
{
    if (canGoBack == m_canGoBack)
        return;
    m_canGoBack = canGoBack;
    if (backButton)
        backButton->setVisible(canGoBack);
    emit canGoBackChanged();
}

void ActionBar::skinCreated()
{
    bool isNumber = false;
    const double spacing = m_buttonSpacing.toDouble(&isNumber);
    if (!isNumber || spacing == 0)
        return;
    for (QQuickItem* group : {navigationGroup.get(), actionGroup.get()}) {
        if (group)
            group->setProperty("spacing", spacing);
    }
}

void ActionBar::animateContent(SlideDirection direction, int duration, const QEasingCurve& easing)
{
    auto* group = new QParallelAnimationGroup(this);
    const qreal shift = 24;
    const bool horizontal = direction == SlideDirection::Left || direction == SlideDirection::Right;
    // The start lies opposite to the motion: for Left, a title at x 100 starts at 124 and moves
    // back to 100; for Right it starts at 76.
    const qreal from = direction == SlideDirection::Left || direction == SlideDirection::Up ? shift : -shift;
    QList<QQuickItem*> items;
    if (titleDisplay)
        items << titleDisplay->item();
    for (QQuickItem* item : items) {
        auto* fade = new QPropertyAnimation(item, "opacity", group);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        fade->setDuration(duration);
        fade->setEasingCurve(easing);
        const char* axis = horizontal ? "x" : "y";
        const qreal at = item->property(axis).toReal();
        auto* move = new QPropertyAnimation(item, axis, group);
        move->setStartValue(at + from);
        move->setEndValue(at);
        move->setDuration(duration);
        move->setEasingCurve(easing);
    }
    // The group owns the animations made in it and deletes itself at the end.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

QUrl ActionBar::skinSource() const
{
    const QUrl table = SkinnableComponent::skinSource();
    return table.isEmpty() ? QUrl("qrc:/Vindemar/Ui/ActionBarSkin.qml") : table;
}

} // namespace vindemar
