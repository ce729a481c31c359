/*
 * Copies the look of a light sweep from attributes into a material. ShinySettings::Read fills the
 * settings, and ShinyWrapper::SetSettings stores the material and writes to it. Distortion and
 * SetColorShiny then change single properties of that stored material, so they have no effect
 * until SetSettings has been given one.
 */
#include "External_Assets/QVFX/ShinyWrapper.hpp"

#include "External_Assets/QVFX/core/SharedMST.hpp"
#include "platform/render/RenderAttributes.hpp"

namespace glimmerpot
{
namespace
{

// A type outside 0 to 3 falls back to the first gradient: both -1 and 4 give SHINY_GRADIENT. The
// array holds pointers into the shared instance, so the returned reference outlives it.
const Sprite& SharedGradient(int type)
{
    const SharedMST& shared = SharedMST::Instance();
    const std::array gradients{&shared.SHINY_GRADIENT, &shared.SHINY_GRADIENT_1, &shared.SHINY_GRADIENT_2,
                               &shared.SHINY_GRADIENT_3};
    return *gradients[type >= 0 && type < std::ssize(gradients) ? type : 0];
}

} // namespace

void ShinySettings::Read(const Attributes& attributes)
{
    attributes.Read("lightSize", _LightSize);
    attributes.Read("intensity", _Intensity);
    attributes.Read("onlyLight", _OnlyLight);
    attributes.Read("lightBump", _LightBump);
    attributes.Read("distortion", _Distortion);
    attributes.Read("shinyType", _ShinyType);
    attributes.Read("colorShiny", _ColorShiny);
    ReadSprite(attributes, "overrideShinyType", _OverrideShinyType);
}

void ShinyWrapper::SetSettings(MaterialPtr material, const ShinySettings& settings)
{
    m_Material = std::move(material);
    // A null material still replaces the earlier one, which turns the later setters off.
    if (!m_Material)
        return;
    m_Material->SetFloat("_LightSize", settings._LightSize);
    m_Material->SetFloat("_Intensity", settings._Intensity);
    m_Material->SetFloat("_OnlyLight", settings._OnlyLight);
    m_Material->SetFloat("_LightBump", settings._LightBump);
    // An override sprite wins over the numbered gradient. _Distortion is not written here but
    // through Distortion.
    m_Material->SetSecondTexture(settings._OverrideShinyType ? settings._OverrideShinyType
                                                             : SharedGradient(settings._ShinyType));
    SetColorShiny(settings._ColorShiny);
}

void ShinyWrapper::Distortion(float distortion) const
{
    if (m_Material)
        m_Material->SetFloat("_Distortion", distortion);
}

void ShinyWrapper::SetColorShiny(Color color) const
{
    if (m_Material)
        m_Material->SetColor("_ColorShiny", color);
}

} // namespace glimmerpot
