/*
 * Keeps one process-wide map from a class's meta-object to its skin URL; adding a class again
 * replaces its earlier skin.
 */
#include "platform/ui/SkinTable.h"

#include <QHash>

namespace vindemar::SkinTable {

namespace {

QHash<const QMetaObject*, QUrl>& table()
{
    static QHash<const QMetaObject*, QUrl> skins;
    return skins;
}

} // namespace

void add(const QMetaObject* component, const QUrl& skin)
{
    table().insert(component, skin);
}

QUrl skinFor(const QMetaObject* component)
{
    return table().value(component);
}

} // namespace vindemar::SkinTable
