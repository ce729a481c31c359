#pragma once

#include "External_Assets/QVFX/core/DynamicShaderCore.hpp"
#include "platform/ui/Image.hpp"

#include <optional>

namespace glimmerpot
{

/// One set of effects for all the images and texts of a subtree. Images of the component's own colour share
/// a material; the others get one each, tinted by both colours.
class DynamicMaterialMulti : public Component
{
public:
    void SetBlendMode(int mode) { Change(_BlendMode, mode); }
    void SetGrey(float grey) { Change(_Grey, grey); }
    void SetBrightness(float brightness) { Change(_Brightness, brightness); }
    void SetContrast(float contrast) { Change(_Contrast, contrast); }
    Color GetColor() const { return _Color; }
    void SetColor(Color color) { Change(_Color, color); }
    void SetAlpha(float alpha) { SetColor(_Color.WithAlpha(alpha)); }
    void SetMaskGui(bool mask) { Change(_MaskGuiMode, mask); }
    /// While set, the nodes of `_IngonreList` get the effects like all others.
    void SetIgnoreIngnoreList(bool ignore) { Change(m_ignoreIgnoreList, ignore); }

    void Refresh();
    /// Gives every image and text of the subtree its default material back.
    void SetDefault();

    int _BlendMode = DynamicShaderCore::NORMAL;
    float _Grey = 0;
    Color _Color;
    float _Brightness = 0;
    float _Contrast = 1;
    bool _MaskGuiMode = false;
    std::vector<Handle<Node>> _IngonreList; ///< Left untouched.
    bool _RefreshPropertyInUpdate = false;

private:
    struct ColorMaterialPair
    {
        Handle<Image> image;
        DynamicShaderCore _DynamicShader;
    };

    void Configure(const Attributes& attributes) override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { SetDefault(); }
    void Update() override;

    template <class T>
    void Change(T& field, T value)
    {
        field = value;
        if (m_mainMaterial)
            Refresh();
    }

    bool Ignores(const Component& graphic) const;
    const MaterialPtr& Apply(DynamicShaderCore& core, Color color) const;
    const MaterialPtr& MaterialFor(Image& image);
    const MaterialPtr& TextMaterial();

    std::optional<DynamicShaderCore> m_mainMaterial;
    std::vector<ColorMaterialPair> m_pairs;
    MaterialPtr m_TextMaterial;
    bool m_ignoreIgnoreList = false;
};

} // namespace glimmerpot
