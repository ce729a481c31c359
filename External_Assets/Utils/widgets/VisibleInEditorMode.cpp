/*
 * Registers a component that switches its node off in `Awake`.
 */
#include "External_Assets/Utils/widgets/VisibleInEditorMode.hpp"

#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(VisibleInEditorMode);
} // namespace glimmerpot
