/*
 * Advances two offsets, each within its own zone, and writes them to the material with the scale,
 * brightness, mask and blend mode.
 */
#include "External_Assets/QVFX/InfiniteMove.hpp"

#include "platform/render/RenderAttributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(InfiniteMove);

namespace
{

// With speed 0.5 and zone {1, 0}, an offset of 0.98 becomes 1.03 after 0.1 seconds, passes 1 and
// restarts at 0. The overshoot of 0.03 is dropped.
float Scrolled(float offset, float speed, float seconds, Vec2 zone)
{
    offset += seconds * speed;
    // The direction of travel decides what counts as passing; at speed 0 the offset never
    // restarts.
    const bool passed = (speed > 0 && offset > zone.x) || (speed < 0 && offset < zone.x);
    return passed && zone.x != zone.y ? zone.y : offset;
}

} // namespace

void InfiniteMove::Configure(const Attributes& attributes)
{
    ReadSprite(attributes, "mask", _Mask);
    attributes.Read("offsetXSpeed", _OffsetXSpeed);
    attributes.Read("offsetYSpeed", _OffsetYSpeed);
    attributes.Read("offsetX", _OffsetX);
    attributes.Read("offsetY", _OffsetY);
    attributes.Read("scaleX", _ScaleX);
    attributes.Read("scaleY", _ScaleY);
    attributes.Read("brightness", _Brightness);
    attributes.Read("zoneX", ZoneX);
    attributes.Read("zoneY", ZoneY);
    attributes.Read("blendModeAdd", _BlendModeAdd);
}

void InfiniteMove::Animate(Material& material, float seconds)
{
    _OffsetX = Scrolled(_OffsetX, _OffsetXSpeed, seconds, ZoneX);
    _OffsetY = Scrolled(_OffsetY, _OffsetYSpeed, seconds, ZoneY);
    material.SetFloat("_OffsetX", _OffsetX);
    material.SetFloat("_OffsetY", _OffsetY);
    material.SetFloat("_ScaleX", _ScaleX);
    material.SetFloat("_ScaleY", _ScaleY);
    material.SetFloat("_Brightness", _Brightness);
    // The keyword follows the mask at each step, so a mask set or removed at run time takes effect
    // at the next.
    material.SetKeyword("ALPHA_MASK", static_cast<bool>(_Mask));
    material.SetSecondTexture(_Mask);
    material.SetBlend(_BlendModeAdd ? Blend::Add : Blend::Normal);
}

} // namespace glimmerpot
