/*
 * Puts a material from `MaterialStorage` on the particle system while enabled and takes it off
 * when disabled. The inherited `Start` finds the system that the inherited `Update` watches.
 */
#include "app/components/ParticleSystemAdvanced.hpp"

#include "External_Assets/QVFX/core/MaterialStorage.hpp"
#include "platform/render/RenderAttributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ParticleSystemAdvanced);

void ParticleSystemAdvanced::Configure(const Attributes& attributes)
{
    attributes.Read("autoDestroy", _AutoDestroy);
    attributes.Read("blendModeAdd", _BlendModeAdd);
    attributes.Read("colorize", _Colorize);
    ReadSprite(attributes, "texture", _Texture);
}

void ParticleSystemAdvanced::OnEnable()
{
    m_ParticleSystem = GetNode().GetComponent<ParticleSystem>();
    // Without a texture the material is left alone.
    if (m_ParticleSystem && _Texture)
        m_ParticleSystem->SetMaterial(MaterialStorage::Get(_Texture, _Colorize, _BlendModeAdd));
}

void ParticleSystemAdvanced::OnDisable()
{
    if (m_ParticleSystem)
        m_ParticleSystem->SetMaterial(nullptr);
}

void ParticleSystemAdvanced::Update()
{
    // Skipping the base call keeps the node after its particles have died out.
    if (_AutoDestroy)
        ParticleSystemAutoDestroy::Update();
}

} // namespace glimmerpot
