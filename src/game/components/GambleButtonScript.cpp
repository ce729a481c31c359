/*
 * Switches the blinking on and off through the DynamicMaterialAnimator that the button's own node
 * is required to have.
 */
#include "game/components/GambleButtonScript.hpp"

#include "External_Assets/QVFX/DynamicMaterialAnimator.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(GambleButtonScript);

void GambleButtonScript::SetCanBlink(bool canBlink)
{
    GetNode().RequireComponent<DynamicMaterialAnimator>().SetEnabled(canBlink);
}
} // namespace glimmerpot
