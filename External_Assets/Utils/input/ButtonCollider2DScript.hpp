#pragma once

#include "External_Assets/Utils/input/PressTracker.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/IPointerHandler.hpp"

namespace glimmerpot
{
/// A tap, press and hold button that can be muted, and the base of the settings' toggles. A node without a
/// `Collider` gets one.
class ButtonCollider2DScript : public Component, public IPointerHandler
{
public:
    static constexpr float HOLD_TIME = 0.25f;
    /// How far a click or a hold may move, in pixels.
    static constexpr float DISTANCE = 15;

    bool IsOnSamePosition() const;

    Signal<> SIGNAL_CLICK;
    Signal<> SIGNAL_DOWN;
    Signal<> SIGNAL_UP;
    Signal<> SIGNAL_HOLD;
    /// When off, presses are still tracked but no signal fires.
    bool _interactible = true;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Once in a press, when it leaves its starting place.
    virtual void OnMove() {}
    void Update() override;

private:
    void Fire(Signal<>& signal) const;

    PressTracker m_press;
    bool m_CanDispatchMove = false;
};
} // namespace glimmerpot
