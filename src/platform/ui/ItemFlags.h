#pragma once

class QQuickItem;

namespace vindemar {

/// Whether the layout of the item's container places and sizes it. A sliding element is taken out so
/// that no layout runs while it moves.
bool isInLayout(const QQuickItem* item);
void setInLayout(QQuickItem* item, bool included);

/// Whether the item is drawn from a texture of itself (its layer) rather than from its own nodes.
bool cachesAsBitmap(const QQuickItem* item);
void setCachesAsBitmap(QQuickItem* item, bool cached);

} // namespace vindemar
