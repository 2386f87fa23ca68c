#pragma once

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace vindemar {

class ActionBar;
class View;
class ViewNavigator;

enum class SlideDirection { Left, Right, Up, Down };

/// What a transition works on, as the navigator gives it for one change of view.
struct TransitionScene {
    QPointer<ViewNavigator> navigator;
    QPointer<View> startView;
    QPointer<View> endView;
    QPointer<QQuickItem> navigatorContent;
    QPointer<ActionBar> actionBar;
    /// The navigator whose whole area a whole-navigator effect covers: the tabbed navigator around the
    /// navigator when there is a tab bar, otherwise the navigator itself.
    QPointer<QQuickItem> target;
    QPointer<QQuickItem> targetSkin;
    QPointer<QQuickItem> targetContent;
    QPointer<QQuickItem> tabBar;
    /// Whether the navigator will ask for the whole-navigator effect rather than the view effect.
    bool isWhole = false;
};

/// The animation that a navigator plays when it changes its view. The navigator calls its steps in this
/// order: `prepareForCapture`, `captureStartValues` (before it exchanges the views), `captureEndValues`
/// (after), `prepareForPlay`, one of the two `create…Effect`, `play`; `cleanUp` runs when the effect ends.
///
/// One object serves every play of the navigators it is given to, one play at a time.
class ViewTransition : public QObject {
    Q_OBJECT

public:
    int duration() const { return m_duration; }
    void setDuration(int milliseconds) { m_duration = milliseconds; }
    QEasingCurve easing() const { return m_easing; }
    void setEasing(const QEasingCurve& easing) { m_easing = easing; }

    bool isPlaying() const { return m_isPlaying; }
    /// The running effect, for whoever needs to drive its time.
    QAbstractAnimation* effect() const { return m_effect; }

    void begin(const TransitionScene& scene);
    virtual void prepareForCapture() {}
    virtual void captureStartValues() {}
    virtual void captureEndValues() {}
    virtual void prepareForPlay() {}
    /// Only the views move, inside the navigator's content area.
    virtual QAbstractAnimation* createViewEffect() = 0;
    /// The views and the bars move together.
    virtual QAbstractAnimation* createWholeNavigatorEffect() = 0;
    /// Plays the effect; `done` runs after the clean-up, before the end is announced.
    void play(QAbstractAnimation* effect, std::function<void()> done);
    /// Jumps to the end of a running play.
    void finishNow();

signals:
    void started();
    void ended();

protected:
    ViewTransition();
    virtual void cleanUp() {}
    const TransitionScene& scene() const { return m_scene; }

private:
    void end();

    TransitionScene m_scene;
    int m_duration = 300;
    QEasingCurve m_easing{QEasingCurve::InOutSine};
    bool m_isPlaying = false;
    QPointer<QAbstractAnimation> m_effect;
    std::function<void()> m_done;
};

} // namespace vindemar
