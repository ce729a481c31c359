/*
 * Registers the cell class with the component registry.
 */
#include "game/engines/diruzOravid/DiruzOravidValecItemScript.hpp"

#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DiruzOravidValecItemScript);
} // namespace glimmerpot
