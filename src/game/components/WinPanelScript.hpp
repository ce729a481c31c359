#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// Marks the panel of the bottom bar that shows the win.
class WinPanelScript : public Component
{
};
} // namespace glimmerpot
