#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Geometry.hpp"

#include <array>

namespace glimmerpot
{

struct Vertex
{
    Vec2 position;
    Vec2 uv; ///< A graphic gives the place in its sprite: (0, 0) bottom left, (1, 1) top right.
    Color color;
};

/// Four corners in order around a convex shape; a triangle repeats its last. Everything is drawn as these.
using Quad = std::array<Vertex, 4>;

inline constexpr Rect WHOLE_SPRITE{{0, 0}, {1, 1}};

/// An upright rectangle that shows the part `uv` of a sprite.
inline Quad MakeQuad(const Rect& area, const Rect& uv = WHOLE_SPRITE, Color bottom = Color::White(),
                     Color top = Color::White())
{
    return {{{area.min, uv.min, bottom},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, bottom},
             {area.max, uv.max, top},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, top}}};
}

} // namespace glimmerpot
