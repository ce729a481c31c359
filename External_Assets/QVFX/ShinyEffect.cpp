#include "External_Assets/QVFX/ShinyEffect.hpp"

#include "platform/scene/Node.hpp"

namespace glimmerpot
{

void ShinyEffect::OnEnable()
{
    m_DynamicMaterial = GetNode().GetOrAddComponent<DynamicMaterial>();
    m_DynamicMaterial->Init();
    Refresh();
}

void ShinyEffect::OnDisable()
{
    if (!m_DynamicMaterial)
        return;
    m_DynamicMaterial->SetShiny(false);
    m_DynamicMaterial->SetBrightnessMultiply(m_DynamicMaterial->_BrightnessM);
    m_DynamicMaterial->SetBrightness(m_DynamicMaterial->_Brightness);
}

void ShinyEffect::SwitchLight(bool on)
{
    // With the light off the material may be a shared one, which must not be written to.
    m_DynamicMaterial->SetShiny(on);
    if (on)
        m_ShinyWrapper.SetSettings(m_DynamicMaterial->GetMaterial(), *this);
}

} // namespace glimmerpot
