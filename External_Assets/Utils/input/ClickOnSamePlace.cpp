/*
 * Starts a press on pointer down and dispatches the click on pointer up if the tracker accepts it.
 */
#include "External_Assets/Utils/input/ClickOnSamePlace.hpp"

#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Collider.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ClickOnSamePlace);

void ClickOnSamePlace::Awake()
{
    GetNode().GetOrAddComponent<Collider>();
}

void ClickOnSamePlace::OnPointerUp(const PointerEvent& event)
{
    // At a horizontal canvas scale of 1.5 the limit is 30 pixels.
    if (m_press.End(event.position, MAX_LENGTH * CanvasScalerCustom::CanvasScale().x))
        SIGNAL_CLICK.Dispatch();
}
} // namespace glimmerpot
