#pragma once

#include "External_Assets/Utils/widgets/MeshOrder.hpp"

namespace glimmerpot
{
/// A `MeshOrder` that can also order the particle systems below it.
class RendererSortingLayer : public MeshOrder
{
public:
    void SetOrderLayer() const;

    int _OrterLayerParticle = 0;

private:
    void Configure(const Attributes& attributes) override;
};
} // namespace glimmerpot
