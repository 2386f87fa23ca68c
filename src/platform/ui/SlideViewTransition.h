#pragma once

#include "platform/ui/ViewTransition.h"

#include <QColor>

#include <optional>
#include <vector>

namespace vindemar {

class Snapshot;

/// Slides the view that leaves and the view that arrives across the navigator in one direction: both
/// (push), the arriving one over a still leaving one (cover), or the leaving one away from a still
/// arriving one (uncover). Every setting it changes on the way is put back when it ends.
class SlideViewTransition : public ViewTransition {
    Q_OBJECT

public:
    enum class Mode { Push, Cover, Uncover };

    explicit SlideViewTransition(SlideDirection direction = SlideDirection::Left, Mode mode = Mode::Push);

    SlideDirection direction() const { return m_direction; }
    void setDirection(SlideDirection direction) { m_direction = direction; }
    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }

    /// Whether the tab bar slides with the views in the play that runs.
    bool isTabBarSliding() const { return m_play.isTabBarSliding; }

    void prepareForCapture() override;
    void captureStartValues() override;
    void captureEndValues() override;
    void prepareForPlay() override;
    QAbstractAnimation* createViewEffect() override;
    QAbstractAnimation* createWholeNavigatorEffect() override;

protected:
    void cleanUp() override;

private:
    struct ViewRecord {
        bool isInLayout = true;
        bool isVisible = true;
        bool cachesAsBitmap = false;
        QColor opaqueBackground;
        QPointF position;
        bool contentInLayout = true;
        bool contentCaches = false;
    };
    struct BarRecord {
        bool isInLayout = true;
        bool cachesAsBitmap = false;
    };
    struct Moving {
        QPointer<QQuickItem> item;
        QPointF from;
    };
    /// Everything that one play records, so that nothing carries into the next.
    struct Play {
        ViewRecord start;
        ViewRecord end;
        QPointF startScenePosition;
        qreal navigatorHeight = 0;
        bool isClipSetHere = false;
        bool navigatorContentInLayout = true;
        bool targetContentInLayout = true;
        BarRecord actionBar;
        BarRecord tabBar;
        bool isTabBarSliding = false;
        bool isWhole = false;
        qreal endZ = 0;
        QPointer<Snapshot> actionBarSnapshot;
        QPointer<Snapshot> tabBarSnapshot;
        QPointer<Snapshot> areaSnapshot;
        QPointer<QQuickItem> layer;
        std::vector<Moving> moving;
        QPointF enteringBase;
        QPointF actionBarBase;
        QPointF tabBarBase;
    };

    void recordView(View* view, ViewRecord& record);
    QPointF sceneOffsetIn(QQuickItem* item, QQuickItem* target) const;
    QAbstractAnimation* moveAll(QPointF travel);
    void addMoving(QQuickItem* item, QPointF shift = {});

    SlideDirection m_direction;
    Mode m_mode;
    Play m_play;
};

} // namespace vindemar
