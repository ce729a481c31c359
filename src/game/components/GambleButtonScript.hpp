#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// The blinking of the gamble button.
class GambleButtonScript : public Component
{
public:
    void SetCanBlink(bool canBlink);
};
} // namespace glimmerpot
