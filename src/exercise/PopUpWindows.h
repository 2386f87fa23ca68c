#pragma once

#include <QRectF>
#include <QSizeF>

namespace vindemar {

class TitleWindow;
class PopUpLayer;

/// Keeps a window that the learner drags inside the area: an edge past the left or top is put on it,
/// otherwise one past the right or bottom is; a window larger than the area sits at its left or top.
QRectF clampedInto(const QRectF& bounds, const QSizeF& area);
/// Clamps every move of the window into the layer that holds it.
void clampDrags(TitleWindow* window, PopUpLayer* layer);

} // namespace vindemar
