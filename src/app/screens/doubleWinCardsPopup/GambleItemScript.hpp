#pragma once

#include "platform/scene/Component.hpp"

#include <cstdint>

namespace glimmerpot
{
/// One rung of the double-up ladder.
class GambleItemScript : public Component
{
public:
    void SetCoins(std::int64_t coins);
    /// Lights a rung that has been reached.
    void SetIsActive(bool active);
    /// Marks the rung that the next right guess reaches.
    void PreviewMode(bool shown);
};
} // namespace glimmerpot
