#pragma once

#include "platform/ui/ViewStates.h"

#include <concepts>

namespace vindemar::StateUtil {

template <typename T>
concept SkinnedByState = requires(T& component)
{
    {
        component.viewStates()
        } -> std::same_as<ViewStates&>;
    component.invalidateSkinState();
};

/// Gives a component view states, entering any of which makes it work out its skin state again.
template <SkinnedByState Component>
void addStates(Component& component, const QStringList& states, bool firstStateIsDefault = false)
{
    for (const QString& name : states)
        component.viewStates().add(name, [&component] { component.invalidateSkinState(); });
    if (firstStateIsDefault && !states.isEmpty())
        component.viewStates().setCurrent(states.first());
}

} // namespace vindemar::StateUtil
