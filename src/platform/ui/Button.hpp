#pragma once

#include "platform/core/Signal.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Collider.hpp"
#include "platform/ui/IPointerHandler.hpp"

namespace glimmerpot
{
class Image;

/// Clicks when a press that began on it ends on it. It shrinks while held, and gives the `Image` of its node a
/// pressed and a disabled look. Disabled, it still swallows taps.
class Button : public Collider, public IPointerHandler
{
public:
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Changes the picture at rest, and the pressed one with it.
    void SetSprite(Sprite sprite);
    bool IsTapTarget() const override { return m_interactable; }
    bool Covers(Vec2 worldPoint, const Placement& placement) const override;

    Signal<> SignalClick;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnDisable() override;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void SetPressed(bool pressed);
    void ShowSprite();
    void ShowAvailability();

    Handle<Image> m_image;
    Sprite m_restingSprite;
    Sprite m_disabledSprite;
    /// What this button last put on the image; anything else there was set by the game and becomes the resting one.
    Sprite m_shownSprite;
    float m_pressedScale = 0.95f;
    float m_disabledAlpha = 0.55f;
    Vec2 m_restingScale{1, 1};
    bool m_interactable = true;
    bool m_held = false;
    bool m_pressed = false;
};
} // namespace glimmerpot
