#pragma once

#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace glimmerpot
{
/// A pay line that a template lays out by hand: each `Polyline` below it draws one leg of "path" ("x y x y ...").
class HighlightLine : public Component
{
public:
    void DrawLines(Color color, int sortingOrder);
    void SetVisible(bool visible);

private:
    void Configure(const Attributes& attributes) override;

    std::vector<float> _path;
};
} // namespace glimmerpot
