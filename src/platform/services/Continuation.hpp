#pragma once

#include "platform/core/Object.hpp"

namespace glimmerpot
{
/// Makes `action` safe to hand to an outside service, which may answer twice or too late: it runs at most once, and
/// only while `owner` lives.
template <class Action>
auto Continuation(Lifetime owner, Action action)
{
    return [owner, action = std::move(action), hasRun = std::make_shared<bool>(false)](const auto&... answer) {
        if (!owner.HasEnded() && !std::exchange(*hasRun, true))
            action(answer...);
    };
}
} // namespace glimmerpot
