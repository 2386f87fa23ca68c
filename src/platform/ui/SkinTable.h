#pragma once

#include <QUrl>

#include <typeinfo>

namespace vindemar {

/// Which skin each kind of component wears, unless it is given one of its own.
namespace SkinTable {

void add(const std::type_info& component, const QUrl& skin);
template <typename Component>
void add(const QUrl& skin)
{
    add(typeid(Component), skin);
}

/// Empty when the kind has no skin.
QUrl skinFor(const std::type_info& component);

} // namespace SkinTable

} // namespace vindemar
