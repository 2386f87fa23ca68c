#pragma once

#include "platform/core/Number.h"
#include "platform/xml/Node.h"

/// The bits of a menu node's "enabledFlag". A node without that attribute is shown, navigable and enabled.
namespace vindemar::EnabledFlag {

inline constexpr quint32 EF_MENU_ON = 1;
inline constexpr quint32 EF_NAVIGATE_ON = 2;
inline constexpr quint32 EF_RANDOM_ON = 4;
inline constexpr quint32 EF_DISABLED = 8;
inline constexpr quint32 EF_EDITED = 16;
inline constexpr quint32 EF_NONEDITABLE = 32;
inline constexpr quint32 EF_AUTOPLAY = 64;
inline constexpr quint32 EF_DISPLAY_OFF = 128;
inline constexpr quint32 EF_EXIT_AFTER = 256;

inline quint32 of(const xml::Node& node)
{
    return node.hasAttribute("enabledFlag") ? toUint32(node.numberAttribute("enabledFlag"))
                                            : EF_MENU_ON | EF_NAVIGATE_ON;
}

/// Whether "next" and "previous" may lead to this node.
inline bool linkExerciseInMenu(const xml::Node& node)
{
    return node && (of(node) & (EF_NAVIGATE_ON | EF_DISABLED)) == EF_NAVIGATE_ON;
}

} // namespace vindemar::EnabledFlag
