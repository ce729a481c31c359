#include "app/screens/options/ToggleButton.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ToggleButton);
REGISTER_COMPONENT(ToggleButtonSettings);

void ToggleButton::SetIsFirstStateActive(bool isFirstStateActive)
{
    _firstStateActive = isFirstStateActive;
    GetNode().RequireComponent<Image>().SetSprite(_firstStateActive ? FirstSprite : SecondSprite);
}

void ToggleButton::Configure(const Attributes& attributes)
{
    FirstSprite = Sprite::Load(attributes.Require<std::string>("firstSprite"));
    SecondSprite = Sprite::Load(attributes.Require<std::string>("secondSprite"));
}

void ToggleButtonSettings::SetIsFirstStateActive(bool isFirstStateActive)
{
    if (_isToggleEnabled)
        ToggleButton::SetIsFirstStateActive(isFirstStateActive);
}
} // namespace glimmerpot
