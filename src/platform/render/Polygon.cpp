/*
 * Cuts a quad down to a rectangle, one edge after another, and splits what is left into quads
 * again. Positions, sprite places and colours are interpolated at each cut.
 */
#include "platform/render/Polygon.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

Vertex Between(const Vertex& from, const Vertex& to, float share)
{
    return {from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share,
            from.color + (to.color - from.color) * share};
}

} // namespace

Polygon::Polygon(const Quad& quad)
{
    for (const Vertex& corner : quad)
        Add(corner);
}

Polygon& Polygon::Cut(Vec2 point, Vec2 normal)
{
    const auto height = [&](const Vertex& corner) {
        return (corner.position.x - point.x) * normal.x + (corner.position.y - point.y) * normal.y;
    };
    // The corners are rewritten in place, so the cut reads from a copy.
    const Polygon whole = *this;
    m_count = 0;
    for (std::size_t i = 0; i < whole.m_count; ++i)
    {
        const Vertex& from = whole.m_corners[i];
        const Vertex& to = whole.m_corners[(i + 1) % whole.m_count];
        if (height(from) >= 0)
            Add(from);
        // Heights of 3 and -1 put the new corner at 3/4 of the way. A corner exactly on the line
        // gives a product of 0 and is not added twice.
        if (height(from) * height(to) < 0)
            Add(Between(from, to, height(from) / (height(from) - height(to))));
    }
    return *this;
}

Polygon& Polygon::ClipTo(const Rect& area)
{
    return Cut(area.min, {1, 0}).Cut(area.min, {0, 1}).Cut(area.max, {-1, 0}).Cut(area.max, {0, -1});
}

void Polygon::AppendTo(std::vector<Quad>& quads) const
{
    // The quads fan out from the first corner: five corners give 0 1 2 3 and 0 3 4 4. Fewer than
    // three give nothing.
    for (std::size_t i = 1; i + 1 < m_count; i += 2)
        quads.push_back({m_corners[0], m_corners[i], m_corners[i + 1], m_corners[std::min(i + 2, m_count - 1)]});
}

void Polygon::Add(const Vertex& corner)
{
    if (m_count < MAX_CORNERS)
        m_corners[m_count++] = corner;
}

} // namespace glimmerpot
