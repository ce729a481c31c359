#pragma once

#include "External_Assets/Utils/input/PressTracker.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/IPointerHandler.hpp"

namespace glimmerpot
{
/// Turns presses on its node into signals. A node without a `Collider` gets one.
class SaveMouseDown : public Component, public IPointerHandler
{
public:
    void SetHoldTime(float holdTime) { HOLD_TIME = holdTime; }
    /// For tuning the limits by hand: logs how long the last press lasted and how far the pointer has moved since.
    void MouseUpDebug() const;

    /// Seconds of real time that make a press a hold.
    float HOLD_TIME = 0.25f;
    /// How far a click or a hold may move, in design units.
    float DISTANCE = 20;

    Signal<> CLICK;
    Signal<> DOWN;
    Signal<> UP;
    Signal<> HOLD;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnEnable() override { m_press.Forget(); }

private:
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    float DistanceInPixels() const;

    PressTracker m_press;
};
} // namespace glimmerpot
