#pragma once

#include "External_Assets/Utils/input/ButtonCollider2DScript.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
class Button;
class Image;
class Text;

/// Shows one of two sprites on the `Image` of its node.
class ToggleButton : public Component
{
public:
    void SwitchState() { SetIsFirstStateActive(!_firstStateActive); }
    void SetIsFirstStateActive(bool isFirstStateActive);

private:
    /// Reads "firstSprite" and "secondSprite".
    void Configure(const Attributes& attributes) override;

    Sprite FirstSprite;
    Sprite SecondSprite;
    bool _firstStateActive = true;
};

/// A tap area that shows one of two sprites on an `Image`, and can be frozen in its state.
class ToggleButtonSettings : public ButtonCollider2DScript
{
public:
    void SwitchState() { SetIsFirstStateActive(!_isFirstStateActive); }
    /// Changes nothing while the toggle is frozen.
    void SetIsFirstStateActive(bool isFirstStateActive);

    Handle<glimmerpot::Text> Text;
    /// Its node's own, unless the template names another.
    Handle<glimmerpot::Image> Image;
    Sprite FirstSprite;
    Sprite SecondSprite;
    bool _isFirstStateActive = true;
    Handle<glimmerpot::Button> Button;
    bool _isToggleEnabled = true;

private:
    /// Reads "firstSprite", "secondSprite", "text", "image", "button" and "toggleEnabled".
    void Configure(const Attributes& attributes) override;
};
} // namespace glimmerpot
