#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// Whether ads may track the player across apps. The game never asks for that.
class ATTiOSHelper : public Component
{
public:
    static bool ATTAllowed() { return false; }
};
} // namespace glimmerpot
