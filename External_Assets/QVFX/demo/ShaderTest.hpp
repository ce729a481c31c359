#pragma once

#include "platform/render/Material.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// Slides the picture of its node's `Image` sideways, to try a shader on.
class ShaderTest : public Component
{
public:
    /// Picture widths a second.
    float speed = 10.1f;

private:
    void Configure(const Attributes& attributes) override;
    void Update() override;
};
} // namespace glimmerpot
