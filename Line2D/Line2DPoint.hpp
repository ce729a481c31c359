#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Geometry.hpp"

namespace glimmerpot
{

struct Line2DPoint
{
    Vec2 pos{0, 0};
    float width = 1; ///< From the centre line to each edge.
    Color color;

    // Worked out when the vertices are built.
    Vec2 dir{0, 0};
    Vec2 tangent{0, 0}; ///< Across the line, to its left.
};

} // namespace glimmerpot
