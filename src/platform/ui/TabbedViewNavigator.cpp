/*
 * Keeps a list of navigators, a matching list of labels and one selected index, and puts the
 * selected navigator alone into the content group. Requests from outside pass through selectTab,
 * which may ask for confirmation, or showTab, which does not; both end in select, which changes
 * the index, swaps the displayed navigator and announces it. The skin's parts can arrive later
 * than the navigators, so their arrival applies the current state again.
 */
#include "platform/ui/TabbedViewNavigator.h"

#include "platform/ui/ItemFlags.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

namespace vindemar {

TabbedViewNavigator::TabbedViewNavigator(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    contentGroup.whenAdded([this](QQuickItem& group) {
        connect(&group, &QQuickItem::widthChanged, this, &TabbedViewNavigator::layoutNavigators);
        connect(&group, &QQuickItem::heightChanged, this, &TabbedViewNavigator::layoutNavigators);
        showSelected();
    });
    tabBar.whenAdded([this](QQuickItem& bar) { bar.setVisible(m_isTabBarShown); });
}

// Works on a copy of the list, because deleting a navigator fires the destroyed handler from
// addNavigator, which erases it from m_navigators.
TabbedViewNavigator::~TabbedViewNavigator()
{
    // Those that a skin made are the skin's.
    for (ViewNavigator* navigator : std::vector(m_navigators)) {
        if (navigator->parent() == this)
            delete navigator;
    }
}

void TabbedViewNavigator::addNavigator(ViewNavigator* navigator, const QString& label)
{
    if (std::ranges::find(m_navigators, navigator) != m_navigators.end())
        return;
    // A navigator without an owner is adopted here, and the destructor deletes those it owns.
    if (!navigator->parent())
        navigator->setParent(this);
    // The captured pointer serves as a key to search for and is not dereferenced, as the navigator
    // is already being torn down.
    connect(navigator, &QObject::destroyed, this, [this, navigator] {
        const auto found = std::ranges::find(m_navigators, navigator);
        if (found == m_navigators.end())
            return;
        m_labels.removeAt(found - m_navigators.begin());
        m_navigators.erase(found);
        if (m_selectedIndex >= int(m_navigators.size()))
            m_selectedIndex = int(m_navigators.size()) - 1;
    });
    navigator->m_tabbed = this;
    navigator->setLabel(label);
    m_navigators.push_back(navigator);
    m_labels << label;
    connect(navigator, &ViewNavigator::labelChanged, this, [this] {
        m_labels.clear();
        for (const ViewNavigator* each : m_navigators)
            m_labels << each->label();
        emit navigatorsChanged();
    });
    emit navigatorsChanged();
    // The first navigator to be added becomes the selected one.
    if (m_selectedIndex < 0)
        select(0);
}

void TabbedViewNavigator::removeNavigator(ViewNavigator* navigator)
{
    const auto found = std::ranges::find(m_navigators, navigator);
    if (found == m_navigators.end())
        return;
    // Read before the erase, after which the index could point at a neighbour or past the end.
    ViewNavigator* selected = selectedNavigator();
    const auto index = found - m_navigators.begin();
    m_navigators.erase(found);
    m_labels.removeAt(index);
    // Drops the destroyed and label handlers, so a removed navigator no longer affects the lists
    // and adding it again does not connect them twice.
    disconnect(navigator, nullptr, this, nullptr);
    navigator->setParentItem(nullptr);
    emit navigatorsChanged();
    if (selected == navigator) {
        // With -1 there is no selected navigator, so select does not take the neighbour that moved
        // into this index for the old one.
        m_selectedIndex = -1;
        if (!m_navigators.empty())
            select(0);
        else
            emit tabChanged();
    } else if (selected) {
        // The selection follows the navigator, not the number: with three tabs and the last
        // selected at 2, removing the first makes the index 1.
        m_selectedIndex = int(std::ranges::find(m_navigators, selected) - m_navigators.begin());
        emit tabChanged();
    }
}

QList<QObject*> TabbedViewNavigator::tabs() const
{
    QList<QObject*> tabs;
    for (ViewNavigator* navigator : m_navigators)
        tabs << navigator;
    return tabs;
}

QStringList TabbedViewNavigator::tabNames() const
{
    QStringList names;
    for (ViewNavigator* navigator : m_navigators)
        names << navigator->objectName();
    return names;
}

void TabbedViewNavigator::setTabs(const QList<QObject*>& tabs)
{
    QList<ViewNavigator*> wanted;
    for (QObject* object : tabs) {
        if (auto* navigator = qobject_cast<ViewNavigator*>(object))
            wanted << navigator;
    }
    // A copy, because removeNavigator changes m_navigators during the loop.
    const std::vector<ViewNavigator*> current = m_navigators;
    for (ViewNavigator* navigator : current) {
        if (!wanted.contains(navigator))
            removeNavigator(navigator);
    }
    for (ViewNavigator* navigator : wanted)
        addNavigator(navigator, navigator->label());
}

ViewNavigator* TabbedViewNavigator::selectedNavigator() const
{
    return m_selectedIndex < 0 ? nullptr : m_navigators[size_t(m_selectedIndex)];
}

void TabbedViewNavigator::selectTab(int index)
{
    if (index < 0 || index >= int(m_navigators.size()))
        return;
    if (index == m_selectedIndex) {
        reselectTab(index);
        return;
    }
    if (!m_confirmsTabChange) {
        select(index);
        return;
    }
    // Only the answer to the latest request counts, and none after the navigator has gone.
    const int request = ++*m_requests;
    // The answer may come at any later time. If request 1 is still open when request 2 is made,
    // the counter holds 2 and a confirmation of request 1 is ignored.
    std::weak_ptr<int> requests = m_requests;
    QPointer<TabbedViewNavigator> self = this;
    emit tabChangeRequested(index, [self, requests, request, index](bool confirmed) {
        const auto live = requests.lock();
        if (confirmed && self && live && *live == request)
            self->select(index);
    });
}

void TabbedViewNavigator::reselectTab(int index)
{
    m_navigators[size_t(index)]->popToFirstView();
}

void TabbedViewNavigator::showTab(int index)
{
    if (index >= 0 && index < int(m_navigators.size()) && index != m_selectedIndex)
        select(index);
}

void TabbedViewNavigator::select(int index)
{
    if (ViewNavigator* old = selectedNavigator()) {
        // A running transition is ended before its navigator leaves the display.
        if (old->isTransitioning())
            old->playingTransition()->finishNow();
    }
    m_selectedIndex = index;
    showSelected();
    emit tabChanged();
}

void TabbedViewNavigator::showSelected()
{
    ViewNavigator* selected = selectedNavigator();
    for (ViewNavigator* navigator : m_navigators) {
        if (navigator != selected)
            navigator->setParentItem(nullptr);
    }
    // Without a content group the choice is just remembered; the handler set in the constructor
    // calls this again when the group arrives.
    if (!selected || !contentGroup)
        return;
    selected->setParentItem(contentGroup.get());
    layoutNavigators();
    // Another tab's view may want the tab bar shown or hidden, so this is checked at each switch.
    activeViewChanged(selected);
}

void TabbedViewNavigator::layoutNavigators()
{
    ViewNavigator* selected = selectedNavigator();
    if (!selected || !contentGroup || !isInLayout(contentGroup.get()))
        return;
    selected->setPosition({});
    selected->setSize(contentGroup->size());
}

void TabbedViewNavigator::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    SkinnableComponent::geometryChange(newGeometry, oldGeometry);
    layoutNavigators();
}

void TabbedViewNavigator::activeViewChanged(ViewNavigator* navigator)
{
    // Navigators in the background do not decide about the tab bar.
    if (navigator != selectedNavigator())
        return;
    View* view = navigator->activeView();
    // With no active view the tab bar is shown.
    const bool shown = !view || view->isTabBarVisible();
    if (shown == m_isTabBarShown)
        return;
    // Stored even when the skin has no tab bar yet, so that one added later starts with the right
    // visibility.
    m_isTabBarShown = shown;
    if (tabBar)
        tabBar->setVisible(shown);
    emit tabBarShownChanged();
}

QUrl TabbedViewNavigator::skinSource() const
{
    const QUrl table = SkinnableComponent::skinSource();
    // The built-in skin is used when the base class names none.
    return table.isEmpty() ? QUrl("qrc:/Vindemar/Ui/TabbedViewNavigatorSkin.qml") : table;
}

} // namespace vindemar
