/*
 * Keeps one list of animations for the whole program, so that they can be paused together and only
 * those paused here are resumed.
 */
#include "platform/ui/Tweens.h"

#include <QAbstractAnimation>
#include <QPointer>

#include <vector>

namespace vindemar::Tweens {

namespace {

struct Tracked {
    QPointer<QAbstractAnimation> animation;
    bool isPausedByUs = false;
};

std::vector<Tracked>& tracked()
{
    static std::vector<Tracked> all;
    // Destroyed animations are dropped on every access, so callers can use the pointers without a
    // null check.
    std::erase_if(all, [](const Tracked& entry) { return !entry.animation; });
    return all;
}

} // namespace

void add(QAbstractAnimation* animation)
{
    for (const Tracked& entry : tracked()) {
        if (entry.animation == animation)
            return;
    }
    tracked().push_back({animation});
}

void pauseAll()
{
    for (Tracked& entry : tracked()) {
        // An animation already paused by its owner gets no mark, so resumeAll leaves it paused.
        if (entry.animation->state() == QAbstractAnimation::Running) {
            entry.animation->pause();
            entry.isPausedByUs = true;
        }
    }
}

void resumeAll()
{
    for (Tracked& entry : tracked()) {
        // The mark is cleared even if the animation was stopped meanwhile, so it cannot cause a
        // later resume.
        if (std::exchange(entry.isPausedByUs, false)
            && entry.animation->state() == QAbstractAnimation::Paused)
            entry.animation->resume();
    }
}

int runningCount()
{
    int count = 0;
    for (const Tracked& entry : tracked())
        count += entry.animation->state() == QAbstractAnimation::Running;
    return count;
}

} // namespace vindemar::Tweens
