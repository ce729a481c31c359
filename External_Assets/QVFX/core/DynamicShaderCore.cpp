/*
 * Picks the material for a renderer's combination of effects and keeps its own materials up to
 * date. A setter that changes a value marks the effect as dirty and calls Refresh, which
 * classifies the state through GetShaderType. It then either points at a shared material or picks
 * an own one and writes the dirty effects to it. The chosen material can change with any setter,
 * so GetMaterial has to be read again afterwards.
 */
#include "External_Assets/QVFX/core/DynamicShaderCore.hpp"

#include "External_Assets/QVFX/core/SharedMST.hpp"

namespace glimmerpot
{
namespace
{

constexpr float HALF_TURN = 3.1415f;

} // namespace

// The fields start neutral with normal blending, which is the state that this material stands for,
// so no Refresh is needed.
DynamicShaderCore::DynamicShaderCore() : m_currentMaterial(SharedMST::Instance().MATERIAL_DEFAULT_NORMAL) {}

void DynamicShaderCore::SetColor(Color color, bool force)
{
    if (color == m_color && force == m_forceColor)
        return;
    m_color = color;
    m_forceColor = force;
    m_dirty.set(Tint);
    Refresh();
}

void DynamicShaderCore::Refresh()
{
    if (m_dirty.none())
        return;
    if (const ShaderType type = GetShaderType(); type != ShaderType::Dynamic)
    {
        m_currentMaterial = SharedMaterial(type);
        // The dirty flags stay set here because nothing was written. They also let the next call
        // get past the check above.
        return;
    }

    // The material switched to may hold values from its last use, or none at all, so every effect
    // is written again and not just the changed one.
    if (const MaterialPtr& wanted = OwnMaterial(); wanted != m_currentMaterial)
    {
        m_currentMaterial = wanted;
        SetDirty();
    }
    if (m_currentMaterial)
    {
        WriteSwitches(*m_currentMaterial);
        WriteValues(*m_currentMaterial);
    }
    m_dirty.reset();
}

DynamicShaderCore::ShaderType DynamicShaderCore::GetShaderType() const
{
    // Contrast and clip are neutral at 1, the others at 0. Mask, blend mode and atlas do not ask
    // for an own material by themselves.
    if (m_dynamicShaderVertex || m_grey != 0 || m_brightness != 0 || m_shiny || m_contrast != 1 || m_clip != 1 ||
        m_hue != 0 || m_brightnessM != 0)
        return ShaderType::Dynamic;
    return m_color != Color::White() || m_forceColor ? ShaderType::Colorize : ShaderType::Fast;
}

const MaterialPtr& DynamicShaderCore::GetFastMaterial() const
{
    const SharedMST& shared = SharedMST::Instance();
    if (m_mask)
        return ByBlendMode(shared.MATERIAL_BASIC_MASK_NONE, shared.MATERIAL_BASIC_MASK_NORMAL,
                           shared.MATERIAL_BASIC_MASK_ADD);
    return ByBlendMode(shared.MATERIAL_DEFAULT_NONE, shared.MATERIAL_DEFAULT_NORMAL, shared.MATERIAL_DEFAULT_ADD);
}

const MaterialPtr& DynamicShaderCore::SharedMaterial(ShaderType type) const
{
    // The mask materials show the renderer's colour too, so a mask never has to be set on a colorize material.
    if (type == ShaderType::Fast || m_mask)
        return GetFastMaterial();
    const SharedMST& shared = SharedMST::Instance();
    return ByBlendMode(shared.MATERIAL_DEFAULT_COLORIZE_NONE, shared.MATERIAL_DEFAULT_COLORIZE_NORMAL,
                       shared.MATERIAL_DEFAULT_COLORIZE_ADD);
}

// Each of the two materials is created on first need and then kept, so switching back and forth
// creates nothing new. The result is null if its shader could not be loaded, and Refresh then
// skips the writing.
const MaterialPtr& DynamicShaderCore::OwnMaterial()
{
    const bool simple = !m_shiny && m_clip == 1 && !m_mask && !m_dynamicShaderVertex;
    MaterialPtr& material = simple ? m_materialDynamic : m_materialAdvancedVertex;
    if (material)
        return material;
    if (const Shader* shader =
            simple ? SharedMST::Instance().SHADER_DYNAMIC : SharedMST::Instance().SHADER_DYNAMIC_VERTEX)
        material = std::make_shared<Material>(*shader);
    return material;
}

void DynamicShaderCore::WriteSwitches(Material& material) const
{
    if (m_dirty[Shiny])
        material.SetKeyword("SHINY", m_shiny);
    if (m_dirty[Atlas])
    {
        material.SetKeyword("ATLAS", m_atlas);
        material.SetVector("_TexcoordAtlas", m_atlasCoords);
    }
    // MASK_ADV depends on both mask and blend mode, so a change of either rewrites the whole
    // group.
    if (m_dirty[Mask] || m_dirty[BlendMode])
    {
        material.SetKeyword("MASK", m_mask);
        material.SetKeyword("MASK_ADV", m_mask && m_blendMode == NONE);
        material.SetBlend(ByBlendMode(Blend::None, Blend::Normal, Blend::Add));
    }
}

void DynamicShaderCore::WriteValues(Material& material) const
{
    // Keyword and value go together, so an effect that returns to neutral also has its keyword
    // switched off.
    const auto write = [&](Effect effect, std::string_view keyword, bool active, std::string_view property,
                           float value) {
        if (!m_dirty[effect])
            return;
        material.SetKeyword(keyword, active);
        material.SetFloat(property, value);
    };
    write(Grey, "GREY", m_grey != 0, "_Grey", m_grey);
    write(Hue, "HUE", m_hue != 0, "_Hue", m_hue * HALF_TURN);
    write(Brightness, "BRIGHTNESS", m_brightness != 0, "_Brightness", m_brightness);
    // The factor is 1 at 0, 2 at 0.5 and 0 at -0.5.
    write(BrightnessMultiply, "BRIGHTNESS_MULTUPLY", m_brightnessM != 0, "_BrightnessM", 2 * m_brightnessM + 1);
    write(Contrast, "CONTRAST", m_contrast != 1, "_Contrast", m_contrast);
    write(Clip, "CLIP", m_clip != 1, "_Clip", m_clip);

    if (m_dirty[Tint])
    {
        material.SetKeyword("COLORE", m_color != Color::White());
        material.SetReplacesTint(m_color != Color::White());
        material.SetColor("_Color", m_color);
    }
}

} // namespace glimmerpot
