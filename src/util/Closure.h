#pragma once

#include <functional>

namespace vindemar::Closure {

/// A function that calls a member on `context` with its own arguments followed by the extra values.
template <typename Context, typename Function, typename... Extra>
auto create(Context* context, Function function, Extra... extra)
{
    return [=]<typename... Args>(
               Args&&... args) -> std::invoke_result_t<Function, Context*, Args..., const Extra&...> {
        return std::invoke(function, context, std::forward<Args>(args)..., extra...);
    };
}

} // namespace vindemar::Closure
