#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// Shrinks its node along the axis that the canvas stretches more, so that it keeps its proportions on screen.
/// It writes the node's scale every frame: animate a parent or a child instead.
class ScaleConstantRatio : public Component
{
public:
    bool Enabled = true;

private:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override { Update(); }
    void Update() override;
};
} // namespace glimmerpot
