#include "platform/ui/SkinTable.h"

#include <typeindex>
#include <unordered_map>

namespace vindemar::SkinTable {

namespace {

std::unordered_map<std::type_index, QUrl>& table()
{
    static std::unordered_map<std::type_index, QUrl> skins;
    return skins;
}

} // namespace

void add(const std::type_info& component, const QUrl& skin)
{
    table()[std::type_index(component)] = skin;
}

QUrl skinFor(const std::type_info& component)
{
    const auto found = table().find(std::type_index(component));
    return found == table().end() ? QUrl() : found->second;
}

} // namespace vindemar::SkinTable
