#pragma once

#include <QStringView>

class QQuickItem;

// The web engine's items come from a library built without type information, which the sanitizer's check
// of member calls cannot tell from a fault: the walks over every item on the screen leave that check out.
#define VINDEMAR_WALKS_EVERY_ITEM __attribute__((no_sanitize("vptr")))

namespace vindemar {

/// Which items a search by name takes.
enum class Among {
    AllItems,
    /// Only what is on the screen: an item that is visible, under parents that are.
    ShownItems,
};

/// The first item of that object name in the visual tree under the root, the root included, in the order
/// the items are drawn; none when there is no such item or no root.
QQuickItem* itemNamed(QQuickItem* root, QStringView name, Among among = Among::AllItems);

} // namespace vindemar
