/*
 * Two components that remember which of two states they are in and show the sprite that belongs to
 * it. Configure loads both sprites but puts neither on the image, so the picture stays as the
 * template made it until a state is first set. Switching goes through the same setter as setting,
 * so the two cannot drift apart.
 */
#include "app/screens/options/ToggleButton.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ToggleButton);
REGISTER_COMPONENT(ToggleButtonSettings);

namespace
{
// Gives null both when the attribute names no node and when the named node has no such component.
template <class T>
Handle<T> ComponentNamed(const Attributes& attributes, std::string_view name)
{
    Handle<Node> node;
    attributes.Read(name, node);
    return node ? node->GetComponent<T>() : nullptr;
}
} // namespace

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
    // Returning before the state is stored keeps state and picture in step, and makes SwitchState
    // harmless while frozen.
    if (!_isToggleEnabled)
        return;
    _isFirstStateActive = isFirstStateActive;
    // The member `Image` hides the class of that name, hence the qualified type. Without any image
    // the state is still kept, and only the picture is left out.
    glimmerpot::Image* image = Image ? Image.Get() : GetNode().GetComponent<glimmerpot::Image>();
    if (image)
        image->SetSprite(_isFirstStateActive ? FirstSprite : SecondSprite);
}

void ToggleButtonSettings::Configure(const Attributes& attributes)
{
    ButtonCollider2DScript::Configure(attributes);
    FirstSprite = Sprite::Load(attributes.Require<std::string>("firstSprite"));
    SecondSprite = Sprite::Load(attributes.Require<std::string>("secondSprite"));
    Text = ComponentNamed<glimmerpot::Text>(attributes, "text");
    Image = ComponentNamed<glimmerpot::Image>(attributes, "image");
    Button = ComponentNamed<glimmerpot::Button>(attributes, "button");
    attributes.Read("toggleEnabled", _isToggleEnabled);
}
} // namespace glimmerpot
