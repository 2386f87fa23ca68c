/*
 * Plays one effect at a time: the effect's finished signal leads to end, which cleans up, forgets
 * the scene, runs the callback and only then emits ended.
 */
#include "platform/ui/ViewTransition.h"

#include "platform/core/Guard.h"

#include <QAbstractAnimation>

namespace vindemar {

ViewTransition::ViewTransition() = default;

void ViewTransition::begin(const TransitionScene& scene)
{
    m_scene = scene;
}

void ViewTransition::play(QAbstractAnimation* effect, std::function<void()> done)
{
    m_done = std::move(done);
    m_effect = effect;
    m_isPlaying = true;
    emit started();
    if (!effect) {
        end();
        return;
    }
    effect->setParent(this);
    connect(effect, &QAbstractAnimation::finished, this, [this] { guarded([this] { end(); }); });
    effect->start();
}

void ViewTransition::finishNow()
{
    // Reaching the total duration makes the animation emit finished, so the usual path through end
    // still runs.
    if (m_effect && m_effect->state() != QAbstractAnimation::Stopped)
        m_effect->setCurrentTime(m_effect->totalDuration());
}

void ViewTransition::end()
{
    if (!m_isPlaying)
        return;
    cleanUp();
    if (m_effect)
        m_effect->deleteLater();
    m_effect = nullptr;
    m_isPlaying = false;
    m_scene = {};
    // m_done is emptied first, so a play started from the callback keeps its own.
    if (auto done = std::exchange(m_done, {}))
        done();
    emit ended();
}

} // namespace vindemar
