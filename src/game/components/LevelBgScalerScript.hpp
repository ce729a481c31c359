#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// Stretches a strip of background, one unit in size, from the top of the picture "fg1Sprite" to the top of the
/// canvas. A gap too small to matter hides the strip.
class LevelBgScalerScript : public Component
{
public:
    void RefreshScaleAndPosition();

private:
    void Configure(const Attributes& attributes) override;
    void Start() override { RefreshScaleAndPosition(); }

    Handle<Node> Fg1Sprite;
};
} // namespace glimmerpot
