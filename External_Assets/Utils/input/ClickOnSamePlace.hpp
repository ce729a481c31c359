#pragma once

#include "External_Assets/Utils/input/PressTracker.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/IPointerHandler.hpp"

namespace glimmerpot
{
/// Hears a tap on its node that ends where it began: a release soon after the press and near it. A drag or a long
/// press is no click. A node without a `Collider` gets one.
class ClickOnSamePlace : public Component, public IPointerHandler
{
public:
    /// How far the pointer may move between press and release, in design units.
    static constexpr float MAX_LENGTH = 20;
    /// A press that lasts this many seconds of real time is no click.
    static constexpr float MAX_TIME = PressTracker::DRAG_TIME;

    Signal<> SIGNAL_CLICK;

private:
    void Awake() override;
    void OnEnable() override { m_press.Forget(); }
    void OnPointerDown(const PointerEvent& event) override { m_press.Begin(event.position); }
    void OnPointerUp(const PointerEvent& event) override;

    PressTracker m_press;
};
} // namespace glimmerpot
