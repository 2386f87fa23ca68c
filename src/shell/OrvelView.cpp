/*
 * Carries a view's reference, document and states, and keeps the states in step with a tabbed
 * navigator. Setters for the reference and the document only raise a flag; commitProperties then
 * announces the reference, which makes the mediator ask for the document, and builds the screen
 * from whatever document has been delivered. State changes go through m_states, whose signal
 * updates the skin state and reaches each NavStateMap. The map pushes or pops views in answer, and
 * in the other direction sets the state after a tab change or a finished transition.
 */
#include "shell/OrvelView.h"

#include "platform/core/Guard.h"
#include "platform/ui/Display.h"
#include "platform/ui/NextFrame.h"
#include "platform/ui/SlideViewTransition.h"
#include "platform/ui/TabbedViewNavigator.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/ViewNavigator.h"
#include "services/documents/Href.h"
#include "services/documents/XHTML.h"

#include <QQmlListReference>

namespace vindemar {

/// Follows one view's states in one tabbed navigator, both ways. It lives with the navigator, so that it
/// still brings the navigator back to its first view when the view returns to the display.
class NavStateMap : public QObject {
public:
    NavStateMap(OrvelView* view, TabbedViewNavigator* navigator)
        : QObject(navigator)
        , m_view(view)
        , m_navigator(navigator)
        , m_push(new SlideViewTransition(SlideDirection::Left))
        , m_pop(new SlideViewTransition(SlideDirection::Right))
    {
        // The map owns both transitions through QObject parentage, so they go when it goes. The
        // child navigators that exist now all share this one pair.
        m_push->setParent(this);
        m_pop->setParent(this);
        for (ViewNavigator* child : navigator->navigators()) {
            child->setDefaultPushTransition(m_push);
            child->setDefaultPopTransition(m_pop);
        }
        for (ViewTransition* transition : {m_push, m_pop}) {
            connectGuarded(transition, &ViewTransition::started, this, [] { Tweens::pauseAll(); });
            connectGuarded(transition, &ViewTransition::ended, this, [this] { transitionEnded(); });
        }
        connectGuarded(navigator, &TabbedViewNavigator::tabChanged, this, [this] { tabChanged(); });
        connectGuarded(
            view, &OrvelView::currentStateChanged, this,
            [this](const QString& oldState, const QString& newState) { stateChanged(oldState, newState); });
        // Display announces items of every kind, so the map picks out its own view.
        connectGuarded(&Display::notice(), &Display::added, this, [this](QQuickItem* item) {
            if (item == m_view)
                viewAdded();
        });
    }

    OrvelView* view() const { return m_view; }
    TabbedViewNavigator* navigator() const { return m_navigator; }
    void setStateMap(NavStateTable table) { m_table = std::move(table); }

private:
    // The result points into m_table and is good only until setStateMap replaces the table. Null
    // means that the state shows nothing in the navigator.
    const NavState* entryOf(const QString& state) const
    {
        for (const auto& [name, entry] : m_table) {
            if (name == state)
                return &entry;
        }
        return nullptr;
    }

    std::optional<QString> stateOf(const View* view) const
    {
        if (!view)
            return std::nullopt;
        for (const auto& [name, entry] : m_table) {
            // The class must match exactly: a view of a subclass of a listed class has no state
            // here.
            if (entry.viewClass.type == typeid(*view))
                return name;
        }
        return std::nullopt;
    }

    void enterFromNavigator(const QString& state)
    {
        // The navigator already shows the right view. While the flag is up stateChanged returns at
        // once, so setting the state does not push or pop a second time.
        m_isTabbedViewNavigatorChange = true;
        guarded([&] { m_view->setCurrentState(state); });
        m_isTabbedViewNavigatorChange = false;
    }

    void stateChanged(const QString& oldState, const QString& newState)
    {
        if (m_isTabbedViewNavigatorChange)
            return;
        const NavState* oldEntry = entryOf(oldState);
        const NavState* newEntry = entryOf(newState);
        ViewNavigator* selected = m_navigator->selectedNavigator();
        if (!selected)
            return;
        const auto stack = selected->navigationStack();
        // Going back is told by the view just below the top. With state a showing A and state b
        // pushing B, a to b turns the stack [A] into [A, B]; b to a then finds A at index 0 and
        // pops. From b to a stacked c, A is not C's class, so C is pushed. The size test keeps the
        // index from running below zero.
        if (oldEntry && oldEntry->stack && newEntry && stack.size() > 1
            && stack[stack.size() - 2] == newEntry->viewClass.type)
            selected->popView();
        else if (newEntry && newEntry->stack)
            selected->pushView(newEntry->viewClass);
    }

    void tabChanged()
    {
        ViewNavigator* selected = m_navigator->selectedNavigator();
        // A tab whose view is not in the table, or that has no view, leaves the state as it is.
        if (const auto state = stateOf(selected ? selected->activeView() : nullptr))
            enterFromNavigator(*state);
    }

    void viewAdded()
    {
        ViewNavigator* selected = m_navigator->selectedNavigator();
        if (!selected || !selected->activeView() || selected->firstView().isNull())
            return;
        const View& active = *selected->activeView();
        // Already at the first view, so the state the view came back with is kept.
        if (typeid(active) == selected->firstView().type)
            return;
        // Null stands in for a transition here, and the matching state is entered directly below
        // instead of being left to transitionEnded.
        selected->popToFirstView(nullptr);
        for (const auto& [name, entry] : m_table) {
            if (entry.viewClass == selected->firstView()) {
                enterFromNavigator(name);
                break;
            }
        }
    }

    void transitionEnded()
    {
        // Tweens were paused when the slide started; they go on one frame after it has ended.
        callNextFrame(m_view, [] { Tweens::resumeAll(); });
        ViewNavigator* selected = m_navigator->selectedNavigator();
        const auto state = stateOf(selected ? selected->activeView() : nullptr);
        if (state && *state != m_view->currentState())
            m_view->setCurrentState(*state);
    }

    // The map belongs to the navigator, not to the view, so this pointer must be able to turn
    // null.
    QPointer<OrvelView> m_view;
    TabbedViewNavigator* m_navigator;
    SlideViewTransition* m_push;
    SlideViewTransition* m_pop;
    NavStateTable m_table;
    bool m_isTabbedViewNavigatorChange = false;
};

OrvelView::OrvelView(QQuickItem* parent)
    : View(parent)
{
    connect(&m_states, &ViewStates::currentChanged, this,
            [this](const QString& oldState, const QString& newState) {
                invalidateSkinState();
                emit currentStateChanged(oldState, newState);
            });
}

OrvelView::~OrvelView()
{
    // The navigators may outlast the view, so maps that are still there are deleted here. One that
    // went with its navigator is null by now, and deleting null does nothing.
    for (const QPointer<NavStateMap>& map : m_navStateMaps)
        delete map;
}

void OrvelView::addState(const QString& name)
{
    m_states.add(name);
    if (m_states.current().isEmpty())
        m_states.setCurrent(name);
}

void OrvelView::setCurrentState(const QString& name)
{
    m_states.setCurrent(name);
}

QString OrvelView::getCurrentSkinState() const
{
    return m_states.current().isEmpty() ? View::getCurrentSkinState() : m_states.current();
}

void OrvelView::setNavStateMap(TabbedViewNavigator* navigator, NavStateTable table)
{
    // Maps whose navigator is gone are dropped first, because the loop below dereferences each one
    // that is left.
    std::erase_if(m_navStateMaps, [](const QPointer<NavStateMap>& map) { return !map; });
    for (const QPointer<NavStateMap>& map : m_navStateMaps) {
        if (map->navigator() == navigator) {
            // A second call for the same navigator swaps the table only; another map would answer
            // every state change twice.
            map->setStateMap(std::move(table));
            return;
        }
    }
    auto* map = new NavStateMap(this, navigator);
    map->setStateMap(std::move(table));
    m_navStateMaps.emplace_back(map);
}

void OrvelView::setHref(HrefPtr href)
{
    // Null passes this test even when there is no reference yet. Two references given before one
    // commit pass lead to two hrefReferenceChanged signals but a single hrefChanged, for the later
    // one.
    if (href && href == m_href)
        return;
    m_href = std::move(href);
    m_isHrefChanged = true;
    invalidateProperties();
    emit hrefReferenceChanged();
}

QString OrvelView::hrefAddress() const
{
    return m_href ? m_href->url() : QString();
}

void OrvelView::setXhtml(XHTMLPtr xhtml)
{
    m_xhtml = std::move(xhtml);
    m_isXhtmlChanged = true;
    invalidateProperties();
}

void OrvelView::setProductVersion(const QString& version)
{
    if (version == m_productVersion)
        return;
    m_productVersion = version;
    emit productVersionChanged();
}

void OrvelView::setProductCode(const QString& code)
{
    if (code == m_productCode)
        return;
    m_productCode = code;
    emit productCodeChanged();
}

void OrvelView::setMedia(const QString& media)
{
    if (media == m_media)
        return;
    m_media = media;
    emit mediaChanged();
}

void OrvelView::setCopyProvider(const CopyProvider* provider)
{
    m_copyProvider = provider;
}

xml::Node OrvelView::menu() const
{
    return m_xhtml ? m_xhtml->menu() : xml::Node();
}

void OrvelView::markCreationComplete()
{
    // Set before the hook, so that isCreationComplete is already true inside it.
    m_isCreationComplete = true;
    onViewCreationComplete();
}

QString OrvelView::copy(const QString& key, const CopyReplacements& replace) const
{
    return m_copyProvider ? m_copyProvider->getCopyForId(key, replace) : key;
}

QUrl OrvelView::skinSource() const
{
    return m_media == "print" && !m_printingSkin.isEmpty() ? m_printingSkin : View::skinSource();
}

void OrvelView::skinCreated()
{
    // A skin that offers no list of buttons leaves what the view was given.
    const auto itemsOf = [this](const char* name) -> std::optional<QList<QQuickItem*>> {
        QQmlListReference list(skinRoot(), name);
        // A missing list gives no value and changes nothing, whereas an empty list is a value and
        // empties the bar's content.
        if (!list.isValid())
            return std::nullopt;
        QList<QQuickItem*> items;
        for (qsizetype index = 0; index < list.count(); ++index) {
            if (auto* item = qobject_cast<QQuickItem*>(list.at(index)))
                items.append(item);
        }
        return items;
    };
    if (const auto actions = itemsOf("actionContent"))
        setActionContent(*actions);
    if (const auto navigation = itemsOf("navigationContent"))
        setNavigationContent(*navigation);
    // Comes last, so that listeners find the skin's buttons already handed over.
    emit creationComplete();
}

void OrvelView::commitProperties()
{
    // The flag is cleared before the signal goes out, so a reference set by a listener is kept for
    // a later pass.
    const bool isHrefChanged = std::exchange(m_isHrefChanged, false);
    if (isHrefChanged)
        emit hrefChanged();
    // A document that the cache held arrives while the reference's change is announced.
    if (std::exchange(m_isXhtmlChanged, false)) {
        updateViewFromXHTML(m_xhtml);
        emit xhtmlReady();
    }
}

void OrvelView::onRemovedFromStage()
{
    // Cleared without a signal. As m_href is null afterwards, even the same reference counts as
    // new when the view returns.
    m_href.reset();
    m_xhtml.reset();
    m_isHrefChanged = false;
    m_isXhtmlChanged = false;
}

} // namespace vindemar
