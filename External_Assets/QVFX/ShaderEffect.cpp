/*
 * Creates the material at the first enabling and reuses it; stepping by 0 seconds writes the
 * properties without moving anything.
 */
#include "External_Assets/QVFX/ShaderEffect.hpp"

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

void ShaderEffect::Update2()
{
    Animate(*m_Material, GetDeltaTime());
}

} // namespace glimmerpot
