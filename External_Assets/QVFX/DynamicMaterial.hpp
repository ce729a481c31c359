#pragma once

#include "External_Assets/QVFX/core/DynamicShaderCore.hpp"
#include "External_Assets/QVFX/core/RendererWrapper.hpp"

#include <optional>

namespace glimmerpot
{

/// Colour effects on the image of its node. A setter called before `Init` only stores its value.
class DynamicMaterial : public Component
{
public:
    /// Makes the setters take effect before the component has ever been enabled. Harmless twice.
    void Init();
    /// Applies all the fields.
    void Refresh();
    /// Gives the image the material that its effects and its present sprite need. Only after `Init`.
    void ApplyMaterial();

    void SetBlendMode(int mode);
    void SetHue(float hue);
    void SetGrey(float grey);
    void SetContrast(float contrast);
    void SetClip(float clip);
    void SetMaskGui(bool mask);
    void SetShiny(bool shiny);
    Color GetColor() const { return _Color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(_Color.WithAlpha(alpha)); }
    /// Without `setVariable` the value only shows, until the next `Refresh`.
    void SetBrightness(float brightness, bool setVariable = true);
    void SetBrightnessMultiply(float brightness, bool setVariable = true);

    /// Null before `Init`.
    MaterialPtr GetMaterial() const { return m_dynamicShader ? m_dynamicShader->GetMaterial() : nullptr; }

    int _BlendMode = DynamicShaderCore::NORMAL;
    float _Grey = 0;
    Color _Color;
    float _Hue = 0;
    float _Brightness = 0;
    float _BrightnessM = 0;
    float _Contrast = 1;
    float _Clip = 1;
    bool _Shiny = false;
    bool _MaskGuiMode = false;
    bool _RefreshPropertyInUpdate = false;
    bool _ForceColor = false;

private:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class T>
    void Forward(void (DynamicShaderCore::*setter)(T), T value);

    std::optional<DynamicShaderCore> m_dynamicShader;
    RendererWrapper m_RendererWrapper;
};

} // namespace glimmerpot
