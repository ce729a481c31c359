#pragma once

#include "platform/render/Material.hpp"

#include <bitset>

namespace glimmerpot
{

/// The effects of one renderer and the material that they need. Without an effect that is a shared material,
/// which keeps the renderer in its batch; otherwise one of two of its own. Only those two are ever written to,
/// and a setter that changes nothing does nothing.
class DynamicShaderCore
{
public:
    /// Blend modes. Any other number counts as `ADD`.
    static constexpr int NONE = 0;
    static constexpr int NORMAL = 1;
    static constexpr int ADD = 2;

    enum class ShaderType
    {
        Dynamic,
        Fast,
        Colorize
    };

    DynamicShaderCore();

    void SetBlendMode(int mode) { Change(m_blendMode, mode, BlendMode); }
    void SetGrey(float grey) { Change(m_grey, grey, Grey); }
    /// In half turns.
    void SetHue(float hue) { Change(m_hue, hue, Hue); }
    void SetBrightness(float brightness) { Change(m_brightness, brightness, Brightness); }
    void SetBrightnessMultiply(float brightness) { Change(m_brightnessM, brightness, BrightnessMultiply); }
    void SetContrast(float contrast) { Change(m_contrast, contrast, Contrast); }
    /// The share of the picture that shows, from the bottom up.
    void SetClip(float clip) { Change(m_clip, clip, Clip); }
    void SetShiny(bool shiny) { Change(m_shiny, shiny, Shiny); }
    void SetMask(bool mask) { Change(m_mask, mask, Mask); }
    void SetAtlas(bool atlas) { Change(m_atlas, atlas, Atlas); }
    /// The sprite's rectangle in its texture; it counts while the atlas flag is on.
    void SetAtlasCoords(Material::Vector coords) { Change(m_atlasCoords, coords, Atlas); }
    /// `force` takes a colour material even for white.
    void SetColor(Color color, bool force);
    /// Always uses an own material of the vertex variant.
    void SetOnlyDynamicShaderVertex(bool only) { Change(m_dynamicShaderVertex, only, BlendMode); }

    void SetDirty() { m_dirty.set(); }
    /// Chooses the material and writes the changed effects to it.
    void Refresh();

    ShaderType GetShaderType() const;
    const MaterialPtr& GetFastMaterial() const;
    const MaterialPtr& GetMaterial() const { return m_currentMaterial; }

private:
    enum Effect
    {
        Shiny,
        Atlas,
        Mask,
        BlendMode,
        Grey,
        Hue,
        Brightness,
        BrightnessMultiply,
        Contrast,
        Clip,
        Tint,
        EffectCount
    };

    template <class T>
    void Change(T& field, const T& value, Effect effect)
    {
        if (field == value)
            return;
        field = value;
        m_dirty.set(effect);
        Refresh();
    }

    template <class T>
    const T& ByBlendMode(const T& none, const T& normal, const T& add) const
    {
        return m_blendMode == NONE ? none : m_blendMode == NORMAL ? normal : add;
    }

    const MaterialPtr& SharedMaterial(ShaderType type) const;
    const MaterialPtr& OwnMaterial();
    void WriteSwitches(Material& material) const;
    void WriteValues(Material& material) const;

    Color m_color;
    bool m_forceColor = false;
    int m_blendMode = NORMAL;
    float m_grey = 0;
    float m_hue = 0;
    float m_clip = 1;
    bool m_atlas = false;
    Material::Vector m_atlasCoords{0, 0, 1, 1};
    bool m_shiny = false;
    float m_brightness = 0;
    float m_brightnessM = 0;
    float m_contrast = 1;
    bool m_mask = false;
    bool m_dynamicShaderVertex = false;
    std::bitset<EffectCount> m_dirty;
    MaterialPtr m_currentMaterial;
    MaterialPtr m_materialDynamic;
    MaterialPtr m_materialAdvancedVertex;
};

} // namespace glimmerpot
