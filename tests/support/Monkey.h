#pragma once

#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>

#include <random>
#include <string>

class QPointingDevice;

namespace vindemar::test {

/// A learner who does not know the screens: seeded random taps, touches, drags and keys over a window.
///
/// VINDEMAR_MONKEY_SEED and VINDEMAR_MONKEY_EVENTS choose a run; the same seed replays the same acts.
class Monkey {
public:
    /// The seed, 1 when not set, and the number of acts, `defaultEvents` when not set.
    struct Run {
        unsigned seed;
        int events;
        /// What a failure prints, so that the run can be replayed.
        std::string trace() const { return "VINDEMAR_MONKEY_SEED=" + std::to_string(seed); }
    };
    static Run fromEnvironment(int defaultEvents);

    Monkey(QQuickWindow& window, unsigned seed);

    /// One random act anywhere in the window.
    void act();

    QPoint anywhere();
    void mouseDrag(QPoint from, QPoint to);
    void touchDrag(QPoint from, QPoint to);

    /// Whether a pop-up is open in the window.
    bool isShowingPopUp() const;
    /// The button of the topmost pop-up that a learner would tap to close it: its close control, or
    /// else its first button; null when none is open or it has no button.
    QQuickItem* buttonOfTopPopUp() const;

private:
    QQuickWindow& m_window;
    std::mt19937 m_random;
    QPointingDevice* m_touchScreen;
};

} // namespace vindemar::test
