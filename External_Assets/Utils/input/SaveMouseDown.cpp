/*
 * Passes pointer events to a press tracker and dispatches the results, with limits that can be set
 * per node. The distance is turned into pixels at each test, so it follows the current canvas
 * scale.
 */
#include "External_Assets/Utils/input/SaveMouseDown.hpp"

#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Input.hpp"
#include "platform/ui/Collider.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(SaveMouseDown);

void SaveMouseDown::Configure(const Attributes& attributes)
{
    attributes.Read("holdTime", HOLD_TIME);
    attributes.Read("distance", DISTANCE);
}

void SaveMouseDown::Awake()
{
    GetNode().GetOrAddComponent<Collider>();
}

void SaveMouseDown::Update()
{
    // A hold comes from time passing, not from a pointer event, so it has to be polled.
    if (m_press.TakeHold(HOLD_TIME, DistanceInPixels()))
        HOLD.Dispatch();
}

void SaveMouseDown::OnPointerDown(const PointerEvent& event)
{
    DOWN.Dispatch();
    m_press.Begin(event.position);
}

void SaveMouseDown::OnPointerUp(const PointerEvent& event)
{
    // Dispatched before the press is judged, so on a tap listeners hear `UP` first and `CLICK`
    // second.
    UP.Dispatch();
    if (m_press.End(event.position, DistanceInPixels()))
        CLICK.Dispatch();
}

void SaveMouseDown::MouseUpDebug() const
{
    Log::Debug("OnMouseUp! {:.2f} s, moved {:.1f}", m_press.Duration(), m_press.DistanceFrom(Input::PointerPosition()));
}

float SaveMouseDown::DistanceInPixels() const
{
    // The horizontal scale serves for both directions: at 2, a distance of 20 units is 40 pixels.
    return DISTANCE * CanvasScalerCustom::CanvasScale().x;
}
} // namespace glimmerpot
