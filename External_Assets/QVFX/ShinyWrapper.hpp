#pragma once

#include "platform/render/Material.hpp"

namespace glimmerpot
{

class Attributes;

/// The look of the light that sweeps over a picture.
struct ShinySettings
{
    void Read(const Attributes& attributes);

    float _LightSize = 0.25f;
    float _Intensity = 1;
    float _OnlyLight = 0;
    float _LightBump = 0.18f;
    float _Distortion = 0; ///< Where the light stands when nothing moves it.
    int _ShinyType = 0;    ///< Which of the four shared gradients.
    Color _ColorShiny;
    Sprite _OverrideShinyType;
};

/// Writes the properties of the light sweep to the material that it was last given.
class ShinyWrapper
{
public:
    void SetSettings(MaterialPtr material, const ShinySettings& settings);
    void Distortion(float distortion) const;
    void SetColorShiny(Color color) const;

private:
    MaterialPtr m_Material;
};

} // namespace glimmerpot
