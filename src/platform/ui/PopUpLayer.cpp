/*
 * Keeps a window's pop-ups in one item that covers the content, with a shade under each modal one
 * and the keyboard focus held in the topmost modal. `of` finds or makes the layer, `addPopUp`
 * records an entry and `removePopUp` takes it out and hands the focus on. Entries stay in the
 * order they were added, so the topmost is read from the end. A change of the layer's size or of a
 * pop-up's implicit size leads back to `place`, which sizes first and positions second.
 */
#include "platform/ui/PopUpLayer.h"

#include "platform/core/Guard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>

#include <cmath>

namespace vindemar {

namespace {

/// Far above whatever else the window's content holds.
constexpr qreal layerZ = 100000;
/// The least room kept between a pop-up sized by its content and the window's edges.
constexpr qreal fitMargin = 8;

// The container counts as inside itself, and a null item is inside nothing.
bool isInside(const QQuickItem* item, const QQuickItem* container)
{
    return item && (item == container || container->isAncestorOf(item));
}

// Appends depth first, an outer stop before those nested in it. A hidden or disabled item is
// skipped with everything under it, and the starting item is not listed.
void collectTabStops(QQuickItem* item, QList<QQuickItem*>& stops)
{
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->activeFocusOnTab())
            stops << child;
        collectTabStops(child, stops);
    }
}

} // namespace

// The shade must both ask for each kind of pointer event here and accept it in the handlers below;
// an event that it ignored would go on to the items underneath.
ModalShade::ModalShade(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    setObjectName("modalShade");
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
}

QUrl ModalShade::skinSource() const
{
    return QUrl("qrc:/Vindemar/Ui/ModalShadeSkin.qml");
}

void ModalShade::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ModalShade::touchEvent(QTouchEvent* event)
{
    event->accept();
}

void ModalShade::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void ModalShade::hoverEnterEvent(QHoverEvent* event)
{
    event->accept();
}

PopUpLayer::PopUpLayer(QQuickWindow* window)
    : QQuickItem(window->contentItem())
    , m_window(window)
{
    setObjectName("popUpLayer");
    // The base constructor made the content item the owner. With the window as owner instead, `of`
    // finds the layer among the window's direct children, and the layer dies with the window.
    setParent(window);
    setZ(layerZ);
    QQuickItem* content = window->contentItem();
    // Each new size reaches `geometryChange`, which places the pop-ups again.
    const auto fit = [this, content] { setSize(content->size()); };
    connect(content, &QQuickItem::widthChanged, this, fit);
    connect(content, &QQuickItem::heightChanged, this, fit);
    fit();
    window->installEventFilter(this);
    connect(window, &QQuickWindow::activeFocusItemChanged, this,
            [this] { guarded([this] { keepFocusInModal(); }); });
}

// Clears itself when the window is destroyed, after which `forApplication` falls back to the first
// visible Qt Quick window.
static QPointer<QWindow> s_applicationWindow;

QQuickWindow* PopUpLayer::quickWindow() const
{
    return qobject_cast<QQuickWindow*>(m_window.data());
}

PopUpLayer* PopUpLayer::of(const QQuickItem* item)
{
    return item ? of(item->window()) : nullptr;
}

void PopUpLayer::setApplicationWindow(QQuickWindow* window)
{
    s_applicationWindow = window;
}

PopUpLayer* PopUpLayer::forApplication()
{
    if (s_applicationWindow)
        return of(qobject_cast<QQuickWindow*>(s_applicationWindow.data()));
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick->isVisible())
            return of(quick);
    }
    return nullptr;
}

PopUpLayer* PopUpLayer::of(QQuickWindow* window)
{
    if (!window)
        return nullptr;
    // Reusing the layer found here keeps it at one per window, so all the window's pop-ups share
    // one order.
    auto* layer = window->findChild<PopUpLayer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!layer)
        layer = new PopUpLayer(window);
    if (layer->parentItem() != window->contentItem())
        layer->setParentItem(window->contentItem());
    return layer;
}

void PopUpLayer::addPopUp(QQuickItem* popUp, bool modal)
{
    if (!popUp || entryOf(popUp))
        return;
    forgetGone();
    // The focus is noted before the pop-up can take it, so that `removePopUp` can give it back.
    Entry entry{popUp, nullptr, modal, false, quickWindow() ? quickWindow()->activeFocusItem() : nullptr};
    if (modal) {
        // Made first and then placed, so that it joins the window as a whole component.
        entry.shade = new ModalShade;
        entry.shade->setParent(this);
        entry.shade->setSize(size());
        // Siblings of equal z are drawn in the order they joined, so the shade has to join before
        // its pop-up to lie under it.
        entry.shade->setParentItem(this);
    }
    popUp->setParent(this);
    popUp->setParentItem(this);
    // Read before `fit` changes the size. With an implicit width of 300, a width of 0 or 300
    // follows the content, while one of 400 is kept as a fixed width.
    entry.isWidthByContent = popUp->width() <= 0 || popUp->width() == popUp->implicitWidth();
    entry.isHeightByContent = popUp->height() <= 0 || popUp->height() == popUp->implicitHeight();
    fit(entry);
    // A pop-up grows with its content, and stays in place when it does.
    connect(popUp, &QQuickItem::implicitWidthChanged, this, [this, popUp] {
        // The entry is looked up anew each time, since entries may have been added or removed
        // since the connection was made.
        if (Entry* found = entryOf(popUp)) {
            found->isWidthByContent = true;
            place(*found);
        }
    });
    connect(popUp, &QQuickItem::implicitHeightChanged, this, [this, popUp] {
        if (Entry* found = entryOf(popUp)) {
            found->isHeightByContent = true;
            place(*found);
        }
    });
    // Reached when something other than `removePopUp` destroys the pop-up, because `removePopUp`
    // disconnects first.
    connect(popUp, &QObject::destroyed, this, [this] {
        forgetGone();
        emit popUpsChanged();
    });
    // Recorded before the focus moves: the focus change runs `keepFocusInModal`, which would
    // otherwise still find an earlier modal on top and pull the focus back to it.
    m_entries.push_back(entry);
    if (modal)
        focusInto(popUp);
    emit popUpsChanged();
}

void PopUpLayer::centrePopUp(QQuickItem* popUp)
{
    if (Entry* entry = entryOf(popUp)) {
        // The flag makes `place` centre the pop-up again after each change of size, until
        // `forgetCentring`.
        entry->isCentred = true;
        place(*entry);
    }
}

void PopUpLayer::forgetCentring(QQuickItem* popUp)
{
    if (Entry* entry = entryOf(popUp))
        entry->isCentred = false;
}

void PopUpLayer::removePopUp(QQuickItem* popUp)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [popUp](const Entry& entry) { return entry.popUp == popUp; });
    if (found == m_entries.end())
        return;
    // Copied because erasing destroys the original, and erased first so that `topmostModal` below
    // no longer finds it.
    const Entry entry = *found;
    m_entries.erase(found);
    disconnect(popUp, nullptr, this, nullptr);
    if (entry.shade) {
        // Deletion waits for the event loop, so the shade leaves the scene at once to stop
        // catching taps.
        entry.shade->setParentItem(nullptr);
        entry.shade->deleteLater();
    }
    popUp->setParentItem(nullptr);
    popUp->deleteLater();
    // A modal that remains takes the focus; otherwise it returns to the item that had it before,
    // if that still exists.
    if (QQuickItem* modal = topmostModal())
        focusInto(modal);
    else if (entry.focusBefore)
        QMetaObject::invokeMethod(entry.focusBefore.data(), "forceActiveFocus",
                                  Q_ARG(Qt::FocusReason, Qt::OtherFocusReason));
    emit popUpsChanged();
}

QList<QQuickItem*> PopUpLayer::popUps() const
{
    QList<QQuickItem*> found;
    for (const Entry& entry : m_entries) {
        if (entry.popUp)
            found << entry.popUp;
    }
    return found;
}

bool PopUpLayer::isTopmost(const QQuickItem* popUp) const
{
    const QList<QQuickItem*> all = popUps();
    return !all.isEmpty() && all.last() == popUp;
}

// The pointer leads into `m_entries`, so use it before entries are added or removed.
PopUpLayer::Entry* PopUpLayer::entryOf(const QQuickItem* popUp)
{
    for (Entry& entry : m_entries) {
        if (entry.popUp == popUp)
            return &entry;
    }
    return nullptr;
}

QQuickItem* PopUpLayer::topmostModal() const
{
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (entry->isModal && entry->popUp)
            return entry->popUp;
    }
    return nullptr;
}

QList<QQuickItem*> PopUpLayer::tabStops(QQuickItem* popUp)
{
    QList<QQuickItem*> stops;
    collectTabStops(popUp, stops);
    return stops;
}

void PopUpLayer::focusInto(QQuickItem* popUp, bool forward)
{
    const QList<QQuickItem*> stops = tabStops(popUp);
    // With no tab stop the pop-up itself takes the focus, which `isInside` also counts as inside.
    QQuickItem* target = stops.isEmpty() ? popUp : forward ? stops.first() : stops.last();
    target->forceActiveFocus(Qt::TabFocusReason);
}

void PopUpLayer::keepFocusInModal()
{
    QQuickItem* modal = topmostModal();
    if (!modal || !quickWindow())
        return;
    // No focus item at all counts as outside too. The focus change made here calls this method
    // again, which then finds the focus inside and stops.
    if (!isInside(quickWindow()->activeFocusItem(), modal))
        focusInto(modal);
}

bool PopUpLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return QQuickItem::eventFilter(watched, event);
    QQuickItem* modal = topmostModal();
    if (!modal)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Escape is swallowed while a modal is up, so it reaches no item, not even one in the pop-up.
    if (key->key() == Qt::Key_Escape)
        return true;
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    // Going backwards may arrive as Backtab or as Tab with Shift held.
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    const QList<QQuickItem*> stops = tabStops(modal);
    // Swallowed, as Qt's own Tab handling could carry the focus out of the pop-up.
    if (stops.isEmpty())
        return true;
    qsizetype at = stops.indexOf(quickWindow()->activeFocusItem());
    if (at < 0) {
        // Focus sits inside a control, such as the text of a field.
        for (qsizetype i = 0; i < stops.size(); ++i) {
            // The loop runs on after a match: outer stops are listed first, so the last match is
            // the innermost.
            if (isInside(quickWindow()->activeFocusItem(), stops[i]))
                at = i;
        }
    }
    // Adding size - 1 steps back without going negative: of three stops, back from 0 gives (0 + 2)
    // % 3 = 2, and forward from 2 gives 3 % 3 = 0.
    const qsizetype next =
        at < 0 ? (forward ? 0 : stops.size() - 1) : (at + (forward ? 1 : stops.size() - 1)) % stops.size();
    stops[next]->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void PopUpLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (const Entry& entry : m_entries)
        place(entry);
}

void PopUpLayer::fit(const Entry& entry) const
{
    if (!entry.popUp)
        return;
    // A window too small for a pop-up's content still shows the whole pop-up, which then lays its
    // content out in the room there is.
    const auto within = [](qreal wanted, qreal room) {
        // In a room of 320 a wanted 400 becomes 304 and a wanted 200 stays. A room of 16 or less,
        // such as a window without a size yet, leaves the wanted size alone.
        return room > 2 * fitMargin ? std::min(wanted, room - 2 * fitMargin) : wanted;
    };
    if (entry.isWidthByContent)
        entry.popUp->setWidth(within(entry.popUp->implicitWidth(), width()));
    if (entry.isHeightByContent)
        entry.popUp->setHeight(within(entry.popUp->implicitHeight(), height()));
}

void PopUpLayer::place(const Entry& entry)
{
    fit(entry);
    if (entry.shade)
        entry.shade->setSize(size());
    // In a layer without a size the clamping below would move a pop-up to 0 and lose the place it
    // was given.
    if (!entry.popUp || width() <= 0 || height() <= 0)
        return;
    if (entry.isCentred) {
        // Rounded to whole units: 200 wide in 401 gives 100.5, which becomes 101.
        entry.popUp->setPosition(QPointF(std::round((width() - entry.popUp->width()) / 2),
                                         std::round((height() - entry.popUp->height()) / 2)));
        return;
    }
    // One that was moved stays where it was put as far as the window leaves room for it, and never
    // runs off an edge when the window turns or shrinks; one larger than the window keeps its top left.
    const auto within = [](qreal at, qreal size, qreal room) {
        // At 150 with size 200 in a room of 320 it moves to 120; with size 400 the limit is -80,
        // so it goes to 0.
        return std::max(0.0, std::min(at, room - size));
    };
    const QPointF at = entry.popUp->position();
    entry.popUp->setPosition(QPointF(within(at.x(), entry.popUp->width(), width()),
                                     within(at.y(), entry.popUp->height(), height())));
}

void PopUpLayer::forgetGone()
{
    std::erase_if(m_entries, [](const Entry& entry) {
        if (entry.popUp)
            return false;
        // A shade that outlived its pop-up would go on blocking the window.
        if (entry.shade)
            entry.shade->deleteLater();
        return true;
    });
}

} // namespace vindemar
