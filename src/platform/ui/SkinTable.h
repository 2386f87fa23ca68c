#pragma once

#include <QUrl>

struct QMetaObject;

namespace vindemar {

/// Which skin each kind of component wears, unless it is given one of its own.
///
/// A kind is a class with its own `Q_OBJECT`, so that what QML makes of it counts as the class itself.
namespace SkinTable {

void add(const QMetaObject* component, const QUrl& skin);
template <typename Component>
void add(const QUrl& skin)
{
    add(&Component::staticMetaObject, skin);
}

/// Empty when the kind has no skin.
QUrl skinFor(const QMetaObject* component);

} // namespace SkinTable

} // namespace vindemar
