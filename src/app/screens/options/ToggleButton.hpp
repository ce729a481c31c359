#pragma once

#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// Shows one of two sprites on the `Image` of its node.
class ToggleButton : public Component
{
public:
    void SwitchState() { SetIsFirstStateActive(!_firstStateActive); }
    virtual void SetIsFirstStateActive(bool isFirstStateActive);

protected:
    /// Reads "firstSprite" and "secondSprite".
    void Configure(const Attributes& attributes) override;

private:
    Sprite FirstSprite;
    Sprite SecondSprite;
    bool _firstStateActive = true;
};

/// One that can be frozen in its state.
class ToggleButtonSettings : public ToggleButton
{
public:
    void SetIsFirstStateActive(bool isFirstStateActive) override;

    bool _isToggleEnabled = true;
};
} // namespace glimmerpot
