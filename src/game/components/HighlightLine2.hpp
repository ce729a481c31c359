#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"

#include <span>
#include <vector>

namespace glimmerpot
{
/// Draws pay lines of light over the reels.
class HighlightLine2 : public Component
{
public:
    /// `path` is in world space. The line stays with the machine when that shakes or is resized.
    void AddLine(std::span<const Vec2> path, Color color, int sortingOrder);
    void ClearLines();

    std::vector<Node*> LinesList;
};
} // namespace glimmerpot
