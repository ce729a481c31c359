/*
 * Registers the cell class with the component registry.
 */
#include "game/engines/dudodAzev2/DudodAzev2ValecItemScript.hpp"

#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DudodAzev2ValecItemScript);
} // namespace glimmerpot
