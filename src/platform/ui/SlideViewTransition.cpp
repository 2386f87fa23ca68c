/*
 * Plays a change of view as a slide: the items that travel are gathered in one list with their
 * starting positions, and a single animation from 0 to 1 shifts them by a common travel vector.
 * The capture steps run first, because they record settings and take pictures in m_play while the
 * old screen still stands. One of the two create methods then sets the entering items one travel
 * back from their resting places and leaves the rest to start where they are. cleanUp reads the
 * same records to undo the changes, with m_play.isWhole telling it which create method ran.
 */
#include "platform/ui/SlideViewTransition.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/ItemFlags.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

#include <QVariantAnimation>

#include <cmath>

namespace vindemar {

namespace {

constexpr int barMargin = 4;

} // namespace

SlideViewTransition::SlideViewTransition(SlideDirection direction, Mode mode)
    : m_direction(direction)
    , m_mode(mode)
{
}

void SlideViewTransition::prepareForCapture()
{
    // Clearing the records has to come before captureStartValues, which fills them.
    m_play = {};
    if (View* end = scene().endView) {
        m_play.endZ = end->z();
        // A lower z is painted earlier among siblings, so the arriving view lies under the leaving
        // one. The old z is kept first, for cleanUp.
        if (m_mode == Mode::Uncover)
            end->setZ(-1);
    }
}

void SlideViewTransition::captureStartValues()
{
    ViewTransition::captureStartValues();
    const TransitionScene& on = scene();
    View* start = on.startView;
    View* end = on.endView;
    m_play.navigatorHeight = on.navigator->height();
    // The tab bar travels when the two views disagree about it. If the old view shows it and the
    // new one hides it, it slides; if both agree on visibility and overlay, or either view is
    // missing, it stays where it is.
    m_play.isTabBarSliding = on.tabBar && start && end
                             && (start->overlaysControls() != end->overlaysControls()
                                 || start->isTabBarVisible() != end->isTabBarVisible());

    if (on.tabBar)
        m_play.tabBar = {isInLayout(on.tabBar), cachesAsBitmap(on.tabBar)};
    // Only the whole-navigator slide shows pictures: of the old screen under or over the new one, of the
    // old action bar leaving, and of the old tab bar when the tab bar slides in.
    if (on.isWhole) {
        const bool picturesArea = m_mode != Mode::Push;
        const bool picturesTabBar = on.tabBar && m_play.isTabBarSliding && m_mode != Mode::Uncover;
        const bool picturesActionBar = m_mode == Mode::Push && on.actionBar;
        // The pictures show the screen as it was, without the view that is about to arrive.
        const bool isEndVisible = end && end->isVisible();
        if (end)
            end->setVisible(false);
        // One grab serves all the pictures, so they are cut from the same frame.
        const QImage screen = Snapshot::grabScene(on.navigator->window());
        // The earlier visibility goes back at once, whatever it was, so a view that was already
        // hidden stays hidden.
        if (end)
            end->setVisible(isEndVisible);
        if (picturesArea) {
            // While the tab bar stays in place the picture leaves it out and covers just the
            // target's content. With a sliding bar, or with no bar, the whole target is pictured.
            QQuickItem* area = on.tabBar && !m_play.isTabBarSliding && on.targetContent
                                   ? on.targetContent.data()
                                   : on.target.data();
            // No layer exists yet, so the picture is made without a parent;
            // createWholeNavigatorEffect gives it one and places it again.
            m_play.areaSnapshot = Snapshot::of(screen, area, 0, nullptr);
        }
        if (picturesActionBar)
            m_play.actionBarSnapshot = Snapshot::of(screen, on.actionBar, barMargin, nullptr);
        if (picturesTabBar)
            m_play.tabBarSnapshot = Snapshot::of(screen, on.tabBar, barMargin, nullptr);
    }
    if (start) {
        // These are read before setInLayout clears the flag below, otherwise cleanUp would put
        // back the changed value.
        m_play.start.isInLayout = isInLayout(start);
        m_play.start.isVisible = start->isVisible();
        m_play.start.cachesAsBitmap = cachesAsBitmap(start);
        m_play.start.opaqueBackground = start->opaqueBackground();
        setInLayout(start, false);
        // Kept so that createWholeNavigatorEffect can tell how far the view has shifted between
        // capture and play.
        m_play.startScenePosition = sceneOffsetIn(start, on.target);
    }
}

void SlideViewTransition::captureEndValues()
{
    if (scene().actionBar)
        ViewTransition::captureEndValues();
}

void SlideViewTransition::prepareForPlay()
{
    const TransitionScene& on = scene();
    if (on.actionBar)
        on.actionBar->animateContent(m_direction, duration(), easing());
    ViewNavigator* navigator = on.navigator;
    if (!navigator->clipRectangle()) {
        // The clip takes the larger of the height at capture and the height now. If the navigator
        // shrinks from 500 to 450, a clip of 500 keeps the lowest 50 of the leaving view in sight.
        navigator->setClipRectangle(
            QRectF(0, 0, navigator->width(), std::max(navigator->height(), m_play.navigatorHeight)));
        // Marks the clip as ours, so that cleanUp leaves alone one that was there before.
        m_play.isClipSetHere = true;
    }
    ViewTransition::prepareForPlay();
}

// Saves the settings and then changes them for the slide, so it must run once per view and play: a
// second call would record the changed values. The layout and visibility flags of the view itself
// are not touched here, which keeps those that captureStartValues stored for the leaving view.
void SlideViewTransition::recordView(View* view, ViewRecord& record)
{
    record.position = view->position();
    record.cachesAsBitmap = cachesAsBitmap(view);
    record.opaqueBackground = view->opaqueBackground();
    setCachesAsBitmap(view, true);
    const QColor background = view->backgroundColor();
    // An invalid QColor still reports full alpha, so validity is asked as well. A background with
    // alpha 0.5 leaves the opaque background as it was.
    if (background.isValid() && background.alphaF() >= 1)
        view->setOpaqueBackground(background);
    if (QQuickItem* content = view->contentArea()) {
        record.contentInLayout = isInLayout(content);
        setInLayout(content, false);
    }
}

QAbstractAnimation* SlideViewTransition::createViewEffect()
{
    const TransitionScene& on = scene();
    m_play.isWhole = false;
    if (View* start = on.startView) {
        recordView(start, m_play.start);
        // Under Cover the leaving view stays still, so it is kept out of the moving list.
        if (m_mode != Mode::Cover)
            addMoving(start);
    }
    QPointF travel;
    ViewNavigator* navigator = on.navigator;
    switch (m_direction) {
    case SlideDirection::Left:
        travel = {-navigator->width(), 0};
        break;
    case SlideDirection::Right:
        travel = {navigator->width(), 0};
        break;
    case SlideDirection::Down:
        // Vertical travel covers the part of the navigator from the top of its content down. With
        // a height of 600 and content at y 50, the views move by 550.
        travel = {0, navigator->height() - on.navigatorContent->y()};
        break;
    case SlideDirection::Up:
        travel = {0, -(navigator->height() - on.navigatorContent->y())};
        break;
    }
    if (View* end = on.endView) {
        recordView(end, m_play.end);
        if (m_mode != Mode::Uncover) {
            // The resting place is taken before addMoving shifts the view, and cleanUp returns the
            // view to it even if the animation stops early.
            m_play.enteringBase = end->position();
            // With a width of 400 and direction Left, travel is (-400, 0). A view that rests at
            // (0, 0) therefore starts at (400, 0) and ends at (0, 0).
            addMoving(end, -travel);
        }
    }
    return moveAll(travel);
}

QAbstractAnimation* SlideViewTransition::createWholeNavigatorEffect()
{
    const TransitionScene& on = scene();
    m_play.isWhole = true;
    View* start = on.startView;
    View* end = on.endView;

    m_play.navigatorContentInLayout = isInLayout(on.navigatorContent);
    // The content's layout flag is cleared for the length of the play, after its old value is
    // recorded.
    setInLayout(on.navigatorContent, false);
    if (on.tabBar && on.targetContent) {
        m_play.targetContentInLayout = isInLayout(on.targetContent);
        setInLayout(on.targetContent, false);
    }

    // The layer holds the pictures apart from the live items, so its z puts them all above or
    // below the skin's other children at once.
    auto* layer = new QQuickItem;
    m_play.layer = layer;
    QQuickItem* navigatorSkin = on.navigator->skinRoot();
    switch (m_mode) {
    case Mode::Cover:
        layer->setParentItem(on.targetSkin);
        // Below the rest of the skin, so that the new screen slides in over the picture of the old
        // one.
        layer->setZ(-1000);
        if (m_play.areaSnapshot) {
            m_play.areaSnapshot->setParentItem(layer);
            m_play.areaSnapshot->placeAtSceneRect();
        }
        break;
    case Mode::Uncover:
        // When the tab bar slides, the picture includes it and has to lie over the target's whole
        // skin. Otherwise the layer stays inside the navigator's skin.
        layer->setParentItem(m_play.isTabBarSliding ? on.targetSkin.data() : navigatorSkin);
        layer->setZ(1000);
        if (start)
            start->setVisible(false);
        break;
    case Mode::Push:
        layer->setParentItem(on.targetSkin);
        layer->setZ(1000);
        break;
    }
    std::vector<QQuickItem*> moving;
    // The live leaving view travels in Push alone; in the other two modes it is hidden and the
    // area picture stands for it.
    if (start && m_mode == Mode::Push)
        moving.push_back(start);

    if (ActionBar* bar = on.actionBar) {
        m_play.actionBar = {isInLayout(bar), cachesAsBitmap(bar)};
        setInLayout(bar, false);
        setCachesAsBitmap(bar, true);
        m_play.actionBarBase = bar->position();
    }
    if (m_mode == Mode::Cover) {
        if (start)
            start->setVisible(false);
    } else if (start) {
        // Recorded before the correction below, so that cleanUp returns the view to the place its
        // layout gave it.
        m_play.start.position = start->position();
        // Begin exactly where the learner saw it, whatever the layout did since.
        const QPointF drift = sceneOffsetIn(start, on.target) - m_play.startScenePosition;
        // Drift is the place now minus the place at capture. If the view stood at y 50 and now
        // stands at 30.4, the drift of -19.6 rounds to -20 and the view moves down by 20.
        start->setPosition(start->position() - QPointF(std::round(drift.x()), std::round(drift.y())));
        if (QQuickItem* content = start->contentArea()) {
            m_play.start.contentCaches = cachesAsBitmap(content);
            setCachesAsBitmap(content, true);
        }
    }
    if (end) {
        m_play.enteringBase = end->position();
        if (QQuickItem* content = end->contentArea()) {
            m_play.end.contentCaches = cachesAsBitmap(content);
            setCachesAsBitmap(content, true);
        }
    }
    if (m_play.actionBarSnapshot) {
        // The parent comes first, because placeAtSceneRect works out the position in the parent's
        // coordinates.
        m_play.actionBarSnapshot->setParentItem(layer);
        m_play.actionBarSnapshot->placeAtSceneRect();
    }
    if (on.tabBar) {
        setCachesAsBitmap(on.tabBar, true);
        // Taken before addMoving shifts the bar.
        m_play.tabBarBase = on.tabBar->position();
        if (m_play.isTabBarSliding) {
            setInLayout(on.tabBar, false);
            if (m_mode != Mode::Uncover && m_play.tabBarSnapshot) {
                m_play.tabBarSnapshot->setParentItem(layer);
                m_play.tabBarSnapshot->placeAtSceneRect();
            }
        }
    }

    QPointF travel;
    switch (m_direction) {
    case SlideDirection::Left:
        // The full size of the target is used on both axes, since the bars travel along with the
        // views.
        travel = {-on.target->width(), 0};
        break;
    case SlideDirection::Right:
        travel = {on.target->width(), 0};
        break;
    case SlideDirection::Up:
        travel = {0, -on.target->height()};
        break;
    case SlideDirection::Down:
        travel = {0, on.target->height()};
        break;
    }

    for (QQuickItem* item : moving)
        addMoving(item);
    // In Push and Cover the new items travel, each starting one travel before its resting place.
    // In Uncover they are at rest already and the picture of the old screen is what leaves.
    if (m_mode != Mode::Uncover) {
        if (end)
            addMoving(end, -travel);
        if (on.actionBar)
            addMoving(on.actionBar, -travel);
        if (m_play.isTabBarSliding)
            addMoving(on.tabBar, -travel);
    } else if (m_play.areaSnapshot) {
        m_play.areaSnapshot->setParentItem(layer);
        m_play.areaSnapshot->placeAtSceneRect();
    }
    if (m_play.actionBarSnapshot && m_mode != Mode::Cover && m_play.actionBarSnapshot->parentItem())
        addMoving(m_play.actionBarSnapshot);
    // In Cover the picture of the old tab bar stays still in the layer while the live bar slides
    // in.
    if (m_play.tabBarSnapshot && m_mode == Mode::Push && m_play.tabBarSnapshot->parentItem())
        addMoving(m_play.tabBarSnapshot);
    if (m_play.areaSnapshot && m_mode == Mode::Uncover)
        addMoving(m_play.areaSnapshot);
    return moveAll(travel);
}

// The start position is stored after the shift, so progress 0 leaves the item exactly where this
// call puts it.
void SlideViewTransition::addMoving(QQuickItem* item, QPointF shift)
{
    item->setPosition(item->position() + shift);
    m_play.moving.push_back({item, item->position()});
}

// Returns the animation unstarted and without a parent. The moving list is read at each tick, not
// copied.
QAbstractAnimation* SlideViewTransition::moveAll(QPointF travel)
{
    auto* effect = new QVariantAnimation;
    effect->setStartValue(0.0);
    effect->setEndValue(1.0);
    effect->setDuration(duration());
    effect->setEasingCurve(easing());
    connect(effect, &QVariantAnimation::valueChanged, this, [this, travel](const QVariant& value) {
        const qreal progress = value.toReal();
        for (const Moving& moving : m_play.moving) {
            // An item may be destroyed during the play, which turns its QPointer null.
            if (moving.item)
                moving.item->setPosition(moving.from + travel * progress);
        }
    });
    return effect;
}

QPointF SlideViewTransition::sceneOffsetIn(QQuickItem* item, QQuickItem* target) const
{
    // Without a target the offset is measured in the scene itself.
    return target ? target->mapFromItem(item, QPointF()) : item->mapToScene(QPointF());
}

// Undoes what the capture steps and the chosen effect changed. The views and bars are tested for
// null, since either view or bar may be absent.
void SlideViewTransition::cleanUp()
{
    const TransitionScene& on = scene();
    if (m_play.isClipSetHere && on.navigator)
        on.navigator->setClipRectangle(std::nullopt);

    View* start = on.startView;
    View* end = on.endView;
    if (start) {
        setInLayout(start, m_play.start.isInLayout);
        start->setVisible(m_play.start.isVisible);
        setCachesAsBitmap(start, m_play.start.cachesAsBitmap);
        start->setOpaqueBackground(m_play.start.opaqueBackground);
    }
    // The two effects fill different records, so each branch puts back what its own effect stored.
    if (!m_play.isWhole) {
        if (start) {
            start->setPosition(m_play.start.position);
            if (QQuickItem* content = start->contentArea())
                setInLayout(content, m_play.start.contentInLayout);
        }
        if (end) {
            setCachesAsBitmap(end, m_play.end.cachesAsBitmap);
            end->setOpaqueBackground(m_play.end.opaqueBackground);
            if (QQuickItem* content = end->contentArea())
                setInLayout(content, m_play.end.contentInLayout);
        }
    } else {
        if (on.tabBar) {
            setInLayout(on.tabBar, m_play.tabBar.isInLayout);
            setCachesAsBitmap(on.tabBar, m_play.tabBar.cachesAsBitmap);
            if (m_play.isTabBarSliding)
                on.tabBar->setPosition(m_play.tabBarBase);
            if (on.targetContent)
                setInLayout(on.targetContent, m_play.targetContentInLayout);
        }
        if (ActionBar* bar = on.actionBar) {
            setInLayout(bar, m_play.actionBar.isInLayout);
            setCachesAsBitmap(bar, m_play.actionBar.cachesAsBitmap);
            bar->setPosition(m_play.actionBarBase);
        }
        if (start) {
            if (QQuickItem* content = start->contentArea())
                setCachesAsBitmap(content, m_play.start.contentCaches);
            // Cover records no position for the leaving view, and writing the default one would
            // send it to the origin.
            if (m_mode != Mode::Cover)
                start->setPosition(m_play.start.position);
            start->setVisible(true);
        }
        if (end) {
            if (QQuickItem* content = end->contentArea())
                setCachesAsBitmap(content, m_play.end.contentCaches);
        }
        if (on.navigatorContent)
            setInLayout(on.navigatorContent, m_play.navigatorContentInLayout);
    }
    if (end) {
        // Uncover leaves the arriving view in place, so it has no position to put back.
        if (m_mode != Mode::Uncover)
            end->setPosition(m_play.enteringBase);
        end->setZ(m_play.endZ);
    }
    // A parent item does not own its visual children, so the layer and the pictures are deleted
    // one by one. Deleting through a null QPointer does nothing.
    delete m_play.layer;
    delete m_play.actionBarSnapshot;
    delete m_play.tabBarSnapshot;
    delete m_play.areaSnapshot;
    // Emptying the records last also clears the moving list, so a late tick of the animation would
    // move nothing.
    m_play = {};
}

} // namespace vindemar
