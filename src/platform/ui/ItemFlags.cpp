/*
 * Keeps both switches on the item itself, as properties reached by name, so they go when the item
 * goes.
 */
#include "platform/ui/ItemFlags.h"

#include <QQuickItem>

namespace vindemar {

namespace {

constexpr auto outOfLayout = "_outOfLayout";

QObject* layerOf(const QQuickItem* item)
{
    return item->property("layer").value<QObject*>();
}

} // namespace

bool isInLayout(const QQuickItem* item)
{
    // An item that was never marked has no such property, which reads as false, so it counts as
    // laid out.
    return !item->property(outOfLayout).toBool();
}

void setInLayout(QQuickItem* item, bool included)
{
    item->setProperty(outOfLayout, !included);
}

bool cachesAsBitmap(const QQuickItem* item)
{
    QObject* layer = layerOf(item);
    return layer && layer->property("enabled").toBool();
}

void setCachesAsBitmap(QQuickItem* item, bool cached)
{
    if (QObject* layer = layerOf(item))
        layer->setProperty("enabled", cached);
}

} // namespace vindemar
