/*
 * Keeps a stack of views and shows the top one in the content group of its skin. Pushes and pops
 * all go through change, which edits the stack first, makes the new top view if needed, and then
 * either swaps the views at once or has a transition slide them. Both ways end in
 * finishTransition, which disposes of the view that left and emits viewChanged. An entry's view is
 * made by materialise when it is first needed, so the stack can change before there is a skin to
 * show it.
 */
#include "platform/ui/ViewNavigator.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/ItemFlags.h"
#include "platform/ui/TabbedViewNavigator.h"
#include "platform/ui/ViewTransition.h"

namespace vindemar {

ViewNavigator::ViewNavigator(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    contentGroup.whenAdded([this](QQuickItem& group) {
        connect(&group, &QQuickItem::widthChanged, this, &ViewNavigator::layoutViews);
        connect(&group, &QQuickItem::heightChanged, this, &ViewNavigator::layoutViews);
        // The first view may be set before or after the skin brings the group; setFirstView
        // handles the other order. Entries pushed in the meantime win over the first view.
        if (m_stack.empty() && !m_firstView.isNull())
            m_stack.push_back({m_firstView, {}});
        if (!m_stack.empty())
            showView(materialise(m_stack.back()));
    });
    actionBar.whenAdded([this](ActionBar& bar) {
        connect(&bar, &ActionBar::backRequested, this, [this] { popView(); });
        updateActionBar();
    });
}

void ViewNavigator::letGo(View* view)
{
    // A view is often sent away by a tap on one of its own controls, which Qt is still delivering: it
    // leaves the display now, and is deleted once that delivery is over.
    if (!view)
        return;
    view->setVisible(false);
    view->setParentItem(nullptr);
    view->deleteLater();
}

ViewNavigator::~ViewNavigator()
{
    // An entry whose view was never made holds null, which delete ignores.
    for (Entry& entry : m_stack)
        delete entry.view;
}

void ViewNavigator::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    emit labelChanged();
}

void ViewNavigator::setBackLink(bool hasBackLink)
{
    m_hasBackLink = hasBackLink;
    updateActionBar();
}

void ViewNavigator::setFirstView(ViewClass viewClass)
{
    m_firstView = std::move(viewClass);
    if (m_stack.empty() && contentGroup) {
        m_stack.push_back({m_firstView, {}});
        showView(materialise(m_stack.back()));
        emit lengthChanged();
    }
}

View* ViewNavigator::activeView() const
{
    return m_stack.empty() ? nullptr : m_stack.back().view.data();
}

std::vector<std::type_index> ViewNavigator::navigationStack() const
{
    std::vector<std::type_index> classes;
    for (const Entry& entry : m_stack)
        classes.push_back(entry.viewClass.type);
    return classes;
}

void ViewNavigator::pushView(const ViewClass& viewClass, Transition transition)
{
    // An unset transition stands for the default one, while an explicit null one means a plain
    // swap, since change plays nothing without a transition.
    change(0, viewClass, transition.value_or(m_defaultPush));
}

void ViewNavigator::popView(Transition transition)
{
    // The first view is never popped, so change finds an entry left on the stack after the
    // removal.
    if (m_stack.size() > 1)
        change(1, std::nullopt, transition.value_or(m_defaultPop));
}

void ViewNavigator::popToFirstView(Transition transition)
{
    if (m_stack.size() > 1)
        change(int(m_stack.size()) - 1, std::nullopt, transition.value_or(m_defaultPop));
}

void ViewNavigator::change(int removed, std::optional<ViewClass> added, ViewTransition* transition)
{
    // One change at a time: a running one ends at once.
    if (m_playing)
        m_playing->finishNow();
    // finishNow may have run finishTransition through the callback given to play, which clears
    // m_playing; this covers the case where it has not.
    if (m_playing)
        finishTransition();

    View* start = activeView();
    std::vector<Entry> dropped;
    // With A, B, C and D on the stack, popToFirstView asks for 3: D, C and B are dropped and A is
    // on top. C and B go at once, while D, the start view, stays for the slide.
    for (int i = 0; i < removed; ++i) {
        dropped.push_back(std::move(m_stack.back()));
        m_stack.pop_back();
    }
    if (!added) {
        // Views below the one that leaves go at once; the leaving one goes after its slide.
        for (Entry& entry : dropped) {
            if (entry.view != start)
                letGo(entry.view);
        }
    }
    if (added)
        m_stack.push_back({*added, {}});
    emit lengthChanged();

    // With nowhere to show a view, none is made now; the handler for the content group makes the
    // top one when the skin arrives.
    if (!contentGroup) {
        if (!added && start)
            letGo(start);
        return;
    }
    View* end = materialise(m_stack.back());
    // Has to be set before showView, which takes the other views of the stack off the display but
    // spares this one.
    m_leaving = start;
    // After a pop the leaving view is deleted; after a push it is still on the stack, so it is
    // only taken off the display and keeps its state.
    m_isLeavingDropped = !added;

    const bool plays = transition && !transition->isPlaying() && window() && end != start;
    if (!plays) {
        showView(end);
        finishTransition();
        return;
    }
    end->setParentItem(contentGroup.get());
    end->setPosition({});
    end->setSize(contentGroup->size());

    TransitionScene scene;
    scene.navigator = this;
    scene.startView = start;
    scene.endView = end;
    scene.navigatorContent = contentGroup.get();
    scene.actionBar = actionBar.get();
    scene.target = this;
    scene.targetSkin = skinRoot();
    // Inside a tabbed navigator the scene covers that whole navigator, so that the tab bar can
    // take part.
    if (m_tabbed && m_tabbed->tabBar) {
        scene.target = m_tabbed;
        scene.targetSkin = m_tabbed->skinRoot();
        scene.targetContent = m_tabbed->contentGroup.get();
        scene.tabBar = m_tabbed->tabBar.get();
    }
    // The bars slide with the views when they change with them.
    const bool tabBarMoves = start && scene.tabBar
                             && (start->isTabBarVisible() != end->isTabBarVisible()
                                 || start->overlaysControls() != end->overlaysControls());
    const bool barChanges =
        actionBar
        && (!start || start->title() != end->title() || start->actionContent() != end->actionContent()
            || start->navigationContent() != end->navigationContent());
    scene.isWhole = tabBarMoves || barChanges;
    // The order matters: the start values must be captured before showView, which already switches
    // the action bar to the new view, and the end values after it.
    transition->begin(scene);
    transition->prepareForCapture();
    transition->captureStartValues();
    showView(end);
    // The leaving view stays in the group beside the new one, so that both can be seen during the
    // slide.
    if (start)
        start->setParentItem(contentGroup.get());
    transition->captureEndValues();
    transition->prepareForPlay();

    QAbstractAnimation* effect =
        scene.isWhole ? transition->createWholeNavigatorEffect() : transition->createViewEffect();
    // Set before play, so that a callback which comes at once clears it; set afterwards, it would
    // name a transition that is already over.
    m_playing = transition;
    transition->play(effect, [this] { finishTransition(); });
}

View* ViewNavigator::materialise(Entry& entry)
{
    if (!entry.view) {
        entry.view = entry.viewClass.make();
        // The navigator owns the view. It is made once per entry, so coming back to it shows the
        // same object.
        entry.view->setParent(this);
        entry.view->m_navigator = this;
        // A view may get its title and buttons only when its skin is made.
        View* view = entry.view;
        const auto refreshBar = [this, view] {
            // A covered view may change its title without touching the bar; showView refreshes the
            // bar when that view is on top again.
            if (view == activeView())
                updateActionBar();
        };
        connect(view, &View::titleChanged, this, refreshBar);
        connect(view, &View::contentChanged, this, refreshBar);
    }
    return entry.view;
}

void ViewNavigator::showView(View* view)
{
    for (const Entry& entry : m_stack) {
        if (entry.view && entry.view != view && entry.view != m_leaving)
            entry.view->setParentItem(nullptr);
    }
    if (!view || !contentGroup)
        return;
    // The parent comes first, because layoutViews sizes only the views that are in the group.
    view->setParentItem(contentGroup.get());
    view->setVisible(true);
    layoutViews();
    updateActionBar();
    if (m_tabbed)
        m_tabbed->activeViewChanged(this);
}

void ViewNavigator::finishTransition()
{
    // The members are cleared before viewChanged goes out, so that a listener can push or pop
    // right away without meeting a change that still looks unfinished.
    m_playing = nullptr;
    if (View* leaving = m_leaving) {
        m_leaving = nullptr;
        if (m_isLeavingDropped)
            letGo(leaving);
        else if (leaving != activeView())
            leaving->setParentItem(nullptr);
    }
    layoutViews();
    emit viewChanged();
}

void ViewNavigator::updateActionBar()
{
    if (!actionBar)
        return;
    View* view = activeView();
    actionBar->setTitle(view ? view->title() : QString());
    actionBar->setContent(view ? view->navigationContent() : QList<QQuickItem*>(),
                          view ? view->actionContent() : QList<QQuickItem*>());
    // With the back link on, the button still needs a second view: a stack of 1 offers no way
    // back, a stack of 2 does.
    actionBar->setCanGoBack(m_hasBackLink && m_stack.size() > 1);
}

void ViewNavigator::layoutViews()
{
    if (!contentGroup || !isInLayout(contentGroup.get()))
        return;
    for (const Entry& entry : m_stack) {
        View* view = entry.view;
        // Views off the display are skipped; they get the current size when showView puts them
        // back.
        if (view && view->parentItem() == contentGroup.get() && isInLayout(view)) {
            view->setPosition({});
            view->setSize(contentGroup->size());
        }
    }
}

void ViewNavigator::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    SkinnableComponent::geometryChange(newGeometry, oldGeometry);
    layoutViews();
}

void ViewNavigator::setClipRectangle(std::optional<QRectF> rectangle)
{
    m_clipRectangle = rectangle;
    // Clipping is on only while a rectangle is set; without one, clipRect falls back to the item's
    // own.
    setClip(rectangle.has_value());
    update();
}

QRectF ViewNavigator::clipRect() const
{
    return m_clipRectangle.value_or(QQuickItem::clipRect());
}

QUrl ViewNavigator::skinSource() const
{
    // A skin from the table wins; the toolkit's own is used only when the table has none.
    const QUrl table = SkinnableComponent::skinSource();
    return table.isEmpty() ? QUrl("qrc:/Vindemar/Ui/ViewNavigatorSkin.qml") : table;
}

} // namespace vindemar
