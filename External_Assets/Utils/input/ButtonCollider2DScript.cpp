/*
 * Feeds pointer events into a press tracker and dispatches the signals, while a check in each
 * update looks for a hold and for the pointer leaving its start. Muting applies only to the
 * dispatch, so `OnMove` still runs on a muted button.
 */
#include "External_Assets/Utils/input/ButtonCollider2DScript.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Input.hpp"
#include "platform/ui/Collider.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ButtonCollider2DScript);

bool ButtonCollider2DScript::IsOnSamePosition() const
{
    return m_press.IsOnSamePosition(Input::PointerPosition(), DISTANCE);
}

void ButtonCollider2DScript::Configure(const Attributes& attributes)
{
    attributes.Read("interactable", _interactible);
}

void ButtonCollider2DScript::Awake()
{
    GetNode().GetOrAddComponent<Collider>();
}

void ButtonCollider2DScript::OnPointerDown(const PointerEvent& event)
{
    // Goes out before the new press begins, so a listener that calls `IsOnSamePosition` still
    // compares with the previous one.
    Fire(SIGNAL_DOWN);
    m_press.Begin(event.position);
    m_CanDispatchMove = true;
}

void ButtonCollider2DScript::OnPointerUp(const PointerEvent& event)
{
    Fire(SIGNAL_UP);
    if (m_press.End(event.position, DISTANCE))
        Fire(SIGNAL_CLICK);
}

void ButtonCollider2DScript::Update()
{
    // Comes before the move check because it also forgets a press whose release was never
    // reported.
    if (m_press.TakeHold(HOLD_TIME, DISTANCE))
        Fire(SIGNAL_HOLD);
    if (m_CanDispatchMove && m_press.IsPressed() && !IsOnSamePosition())
    {
        m_CanDispatchMove = false;
        OnMove();
    }
}

void ButtonCollider2DScript::Fire(Signal<>& signal) const
{
    if (_interactible)
        signal.Dispatch();
}
} // namespace glimmerpot
