#pragma once

#include "platform/render/Quad.hpp"

#include <vector>

namespace glimmerpot
{

/// A quad being cut by straight lines: at most four cuts.
class Polygon
{
public:
    explicit Polygon(const Quad& quad);

    /// Keeps the side of the line through `point` that `normal` points to.
    Polygon& Cut(Vec2 point, Vec2 normal);
    Polygon& ClipTo(const Rect& area);
    /// Appends what is left.
    void AppendTo(std::vector<Quad>& quads) const;

private:
    /// A convex quad gains one corner by a cut; the twisted quad of a sharply bent line may gain more.
    static constexpr std::size_t MAX_CORNERS = 12;

    void Add(const Vertex& corner);

    std::array<Vertex, MAX_CORNERS> m_corners;
    std::size_t m_count = 0;
};

} // namespace glimmerpot
