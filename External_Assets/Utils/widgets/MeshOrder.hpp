#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// Holds its node at a sorting order, whatever else writes to it.
class MeshOrder : public Component
{
public:
    int SortLayer = 0;

protected:
    void Configure(const Attributes& attributes) override;

private:
    void Update() override;
};
} // namespace glimmerpot
