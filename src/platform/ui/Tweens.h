#pragma once

class QAbstractAnimation;

namespace vindemar {

/// The value animations of the screens (progress bars, level meters), which the screens pause while a
/// view slides so that the slide has every frame to itself.
namespace Tweens {

/// Follows the animation until it is destroyed.
void add(QAbstractAnimation* animation);
/// Pauses every running animation.
void pauseAll();
/// Resumes the animations that `pauseAll` paused and that are still paused.
void resumeAll();
int runningCount();

} // namespace Tweens

} // namespace vindemar
