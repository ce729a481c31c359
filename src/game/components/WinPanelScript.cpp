/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "game/components/WinPanelScript.hpp"

#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(WinPanelScript);

} // namespace glimmerpot
