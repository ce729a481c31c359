/*
 * Adds a second order to `MeshOrder`, for particle systems. The inherited order is written again
 * at every update, the particle order when its attribute is read or `SetOrderLayer` is called.
 */
#include "External_Assets/Utils/widgets/RendererSortingLayer.hpp"

#include "platform/render/ParticleSystem.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(RendererSortingLayer);

void RendererSortingLayer::SetOrderLayer() const
{
    for (const ParticleSystem* particles : GetNode().GetComponentsInChildren<ParticleSystem>())
        particles->GetNode().SetSortingOrder(_OrterLayerParticle);
}

void RendererSortingLayer::Configure(const Attributes& attributes)
{
    MeshOrder::Configure(attributes);
    if (attributes.Read("particleOrder", _OrterLayerParticle))
        SetOrderLayer();
}
} // namespace glimmerpot
