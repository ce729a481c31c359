#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// Holds its node at a sorting order, whatever else writes to it. A node that draws nothing is left alone, since its
/// order would move everything below it.
class MeshOrder : public Component
{
public:
    int SortLayer = 0;

protected:
    void Configure(const Attributes& attributes) override;

private:
    void Start() override { Apply(); }
    void Update() override { Apply(); }
    void Apply() const;
};
} // namespace glimmerpot
