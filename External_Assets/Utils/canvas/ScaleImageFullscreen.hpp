#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// Stretches the `Image` of its node, which lies in the middle of the canvas, over the whole window.
class ScaleImageFullscreen : public Component
{
public:
    void Refresh() const;

    /// Leave out the bands that the canvas keeps free.
    bool EnabledCanvasShift = false;
    bool AutoUpdate = true;

private:
    void Configure(const Attributes& attributes) override;
    void Awake() override { Refresh(); }
    void Update() override;
};
} // namespace glimmerpot
