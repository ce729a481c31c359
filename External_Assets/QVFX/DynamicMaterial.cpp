/*
 * Keeps colour effects in fields and shows them on the node's image through a shader core that
 * Init creates. Enabling runs Init and then Refresh, which copies the fields into the core. After
 * that a setter changes one value in the core, and ApplyMaterial fetches the resulting material
 * and gives it to the renderer wrapper.
 */
#include "External_Assets/QVFX/DynamicMaterial.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DynamicMaterial);

// Callers such as SetHue assign their field inside the argument, so the value is stored even when
// this returns early, and a later Refresh picks it up.
template <class T>
void DynamicMaterial::Forward(void (DynamicShaderCore::*setter)(T), T value)
{
    if (!m_dynamicShader)
        return;
    (*m_dynamicShader.*setter)(value);
    ApplyMaterial();
}

void DynamicMaterial::Init()
{
    // A second call must not replace the core, or the values already set in it would be lost.
    if (m_dynamicShader)
        return;
    m_dynamicShader.emplace();
    m_RendererWrapper = RendererWrapper(GetNode());
}

void DynamicMaterial::Refresh()
{
    if (!m_dynamicShader)
        return;
    m_dynamicShader->SetBlendMode(_BlendMode);
    m_dynamicShader->SetGrey(_Grey);
    m_dynamicShader->SetHue(_Hue);
    m_dynamicShader->SetBrightness(_Brightness);
    m_dynamicShader->SetBrightnessMultiply(_BrightnessM);
    m_dynamicShader->SetContrast(_Contrast);
    m_dynamicShader->SetShiny(_Shiny);
    m_dynamicShader->SetClip(_Clip);
    m_dynamicShader->SetMask(_MaskGuiMode);
    // Comes last because SetColor ends in ApplyMaterial, which brings the values set above to the
    // image in one go.
    SetColor(_Color);
}

void DynamicMaterial::SetBlendMode(int mode)
{
    Forward(&DynamicShaderCore::SetBlendMode, _BlendMode = mode);
}

void DynamicMaterial::SetHue(float hue)
{
    Forward(&DynamicShaderCore::SetHue, _Hue = hue);
}

void DynamicMaterial::SetGrey(float grey)
{
    Forward(&DynamicShaderCore::SetGrey, _Grey = grey);
}

void DynamicMaterial::SetContrast(float contrast)
{
    Forward(&DynamicShaderCore::SetContrast, _Contrast = contrast);
}

void DynamicMaterial::SetClip(float clip)
{
    Forward(&DynamicShaderCore::SetClip, _Clip = clip);
}

void DynamicMaterial::SetMaskGui(bool mask)
{
    Forward(&DynamicShaderCore::SetMask, _MaskGuiMode = mask);
}

void DynamicMaterial::SetShiny(bool shiny)
{
    Forward(&DynamicShaderCore::SetShiny, _Shiny = shiny);
}

void DynamicMaterial::SetColor(Color color)
{
    _Color = color;
    if (!m_dynamicShader)
        return;
    m_dynamicShader->SetColor(color, _ForceColor);
    ApplyMaterial();
    m_RendererWrapper.SetColor(color);
}

void DynamicMaterial::SetBrightness(float brightness, bool setVariable)
{
    // A passing value skips the field, so a caller can add to the stored brightness at every
    // update without the sums piling up.
    if (setVariable)
        _Brightness = brightness;
    Forward(&DynamicShaderCore::SetBrightness, brightness);
}

void DynamicMaterial::SetBrightnessMultiply(float brightness, bool setVariable)
{
    if (setVariable)
        _BrightnessM = brightness;
    Forward(&DynamicShaderCore::SetBrightnessMultiply, brightness);
}

void DynamicMaterial::Configure(const Attributes& attributes)
{
    // The graphic's own colour is the starting value; the read of "color" has to come after it for
    // a configured colour to win.
    if (const Graphic* graphic = GetNode().GetGraphic())
        _Color = graphic->GetColor();
    attributes.Read("blendMode", _BlendMode);
    attributes.Read("grey", _Grey);
    attributes.Read("color", _Color);
    attributes.Read("hue", _Hue);
    attributes.Read("brightness", _Brightness);
    attributes.Read("brightnessM", _BrightnessM);
    attributes.Read("contrast", _Contrast);
    attributes.Read("clip", _Clip);
    attributes.Read("shiny", _Shiny);
    attributes.Read("maskGuiMode", _MaskGuiMode);
    attributes.Read("refreshPropertyInUpdate", _RefreshPropertyInUpdate);
    attributes.Read("forceColor", _ForceColor);
}

void DynamicMaterial::OnEnable()
{
    Init();
    Refresh();
}

void DynamicMaterial::OnDisable()
{
    // The core stays, so enabling again reuses it and Refresh fills it from the fields.
    m_RendererWrapper.SetMaterialDefault();
}

void DynamicMaterial::Update()
{
    if (_RefreshPropertyInUpdate)
        Refresh();
}

void DynamicMaterial::ApplyMaterial()
{
    // The sprite can change between calls, so its place in the texture is passed on anew before
    // the material is fetched.
    m_dynamicShader->SetAtlas(m_RendererWrapper.IsSubtexture());
    m_dynamicShader->SetAtlasCoords(m_RendererWrapper.GetTextureCoords());
    m_RendererWrapper.SetMaterial(m_dynamicShader->GetMaterial());
}

} // namespace glimmerpot
