/*
 * Moves the mask's offsets by their speeds at each step and writes them, the mask and the blend
 * mode into the material that the base class hands to Animate.
 */
#include "External_Assets/QVFX/AlphaMaskBasic.hpp"

#include "platform/render/RenderAttributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(AlphaMaskBasic);

void AlphaMaskBasic::Configure(const Attributes& attributes)
{
    ReadSprite(attributes, "mask", _Mask);
    attributes.Read("offsetXSpeed", _OffsetXSpeed);
    attributes.Read("offsetYSpeed", _OffsetYSpeed);
    attributes.Read("offsetX", _OffsetX);
    attributes.Read("offsetY", _OffsetY);
    attributes.Read("blendModeAdd", _BlendModeAdd);
}

void AlphaMaskBasic::Animate(Material& material, float seconds)
{
    // The offset adds up over the calls: at speed 0.5 a step of 0.1 seconds moves it by 0.05.
    _OffsetX += seconds * _OffsetXSpeed;
    _OffsetY += seconds * _OffsetYSpeed;
    material.SetFloat("_OffestX", _OffsetX);
    material.SetFloat("_OffestY", _OffsetY);
    material.SetSecondTexture(_Mask);
    material.SetBlend(_BlendModeAdd ? Blend::Add : Blend::Normal);
}

} // namespace glimmerpot
