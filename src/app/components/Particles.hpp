#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{

/// Sets the gravity that all particle effects feel.
class Particles : public Component
{
public:
    float x = 0;
    float y = -1;

private:
    void Configure(const Attributes& attributes) override;
    void Update() override;
};

} // namespace glimmerpot
