#pragma once

#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace glimmerpot
{
/// A pay line that a template lays out by hand: each `Polyline` below it draws one leg of "path" ("x y x y ...").
/// Until the first `DrawLines` the legs lie at sorting order 5.
class HighlightLine : public Component
{
public:
    /// Leg n runs from point n to point n + 1 of the path, which needs a point more than there are legs.
    void DrawLines(Color color, int sortingOrder);
    void SetVisible(bool visible);

private:
    void Configure(const Attributes& attributes) override;
    void Start() override;

    std::vector<float> _path;
};
} // namespace glimmerpot
