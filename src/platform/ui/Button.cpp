/*
 * Turns pointer events into clicks and keeps the node's scale, sprite and alpha in step with the
 * button's state. m_held says that the current press can still click, m_pressed that the button
 * looks pressed; a held button loses the look while the pointer is outside. SetPressed makes the
 * change of look, and ShowSprite chooses the picture.
 */
#include "platform/ui/Button.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(Button);

void Button::SetInteractable(bool interactable)
{
    if (interactable == std::exchange(m_interactable, interactable))
        return;
    // Drops a press in progress, so that its release doesn't click.
    m_held = false;
    SetPressed(false);
    ShowAvailability();
}

void Button::SetSprite(Sprite sprite)
{
    GetNode().RequireComponent<Image>().SetSprite(std::move(sprite));
    ShowSprite();
}

bool Button::Covers(Vec2 worldPoint, const Placement& placement) const
{
    // The tap area keeps its size while the picture shrinks, or a press on the rim would slip off.
    Placement resting = placement;
    // Undoes the pressed scale: at 0.95, a picture 100 wide is drawn 95 wide but still tested as
    // 100.
    if (m_pressed)
        resting.transform = placement.transform * Affine::Compose({0, 0}, 0, Vec2(1 / m_pressedScale));
    return Collider::Covers(worldPoint, resting);
}

void Button::Configure(const Attributes& attributes)
{
    Collider::Configure(attributes);
    if (const auto name = attributes.Get<std::string>("disabledSprite", ""); !name.empty())
    {
        m_disabledSprite = Sprite::Load(name);
        // A disabled sprite replaces dimming by default. An explicit disabledAlpha is read later
        // and wins.
        m_disabledAlpha = 1;
    }
    attributes.Read("interactable", m_interactable);
    attributes.Read("pressedScale", m_pressedScale);
    attributes.Read("disabledAlpha", m_disabledAlpha);
}

void Button::Awake()
{
    m_image = GetNode().GetComponent<Image>();
    if (!m_interactable)
        ShowAvailability();
}

void Button::OnDisable()
{
    m_held = false;
    SetPressed(false);
}

void Button::OnPointerDown(const PointerEvent&)
{
    m_held = m_interactable;
    SetPressed(m_held);
}

void Button::OnPointerMove(const PointerEvent& event)
{
    // A drag ends the hold for the rest of the press, whereas leaving and coming back does not.
    m_held = m_held && !event.dragged;
    SetPressed(m_held && event.inside);
}

void Button::OnPointerUp(const PointerEvent& event)
{
    const bool clicked = std::exchange(m_held, false) && event.inside && !event.dragged;
    SetPressed(false);
    // Dispatched last, so handlers find the button already released.
    if (clicked)
        SignalClick.Dispatch();
}

void Button::SetPressed(bool pressed)
{
    // Without this check a repeated press would record the shrunken scale as the resting one.
    if (pressed == std::exchange(m_pressed, pressed))
        return;
    ShowSprite();
    Node& node = GetNode();
    if (pressed)
    {
        m_restingScale = node.Scale();
        node.SetScale(m_restingScale * m_pressedScale);
    }
    // A tween may have taken the scale over meanwhile.
    else if (node.Scale() == m_restingScale * m_pressedScale)
        node.SetScale(m_restingScale);
}

void Button::ShowSprite()
{
    if (!m_image)
        return;
    if (m_image->GetSprite() != m_shownSprite)
        m_restingSprite = m_image->GetSprite();
    // Disabled goes before pressed. A resting sprite "play" looks for "play-pressed"; an empty
    // result falls back to the resting sprite.
    const Sprite special = !m_interactable ? m_disabledSprite
                           : m_pressed     ? Sprite::Find(std::string(m_restingSprite.Name()) + "-pressed")
                                           : Sprite();
    m_shownSprite = special ? special : m_restingSprite;
    m_image->SetSprite(m_shownSprite);
}

void Button::ShowAvailability()
{
    ShowSprite();
    // At 1 the node's alpha is left alone; otherwise enabling sets it to 1.
    if (m_disabledAlpha != 1)
        GetNode().SetAlpha(m_interactable ? 1 : m_disabledAlpha);
}
} // namespace glimmerpot
