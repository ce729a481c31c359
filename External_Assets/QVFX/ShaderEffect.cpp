#include "External_Assets/QVFX/ShaderEffect.hpp"

#include "platform/scene/Time.hpp"

namespace glimmerpot
{

void ShaderEffect::OnEnable()
{
    if (!m_Material)
        m_Material = Material::Create(m_shader);
    m_RendererWrapper = RendererWrapper(GetNode());
    m_RendererWrapper.SetMaterial(m_Material);
    Animate(*m_Material, 0);
}

void ShaderEffect::Update()
{
    Animate(*m_Material, Time::Delta());
}

} // namespace glimmerpot
