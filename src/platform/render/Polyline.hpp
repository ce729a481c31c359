#pragma once

#include "platform/render/MaterialGraphic.hpp"
#include "platform/render/Quad.hpp"

#include <vector>

namespace glimmerpot
{

/// A line of one colour and width through a list of points, with smooth edges and an optional halo.
class Polyline : public MaterialGraphic
{
public:
    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points) { m_points = std::move(points); }
    float Width() const { return m_width; }
    void SetWidth(float width) { m_width = width; }
    /// How far the halo reaches beyond each edge.
    void SetGlow(float reach) { m_glow = reach; }
    /// Points, width and glow are then in world units, whatever the node's transform.
    void SetWorldSpace(bool worldSpace) { m_worldSpace = worldSpace; }

    void Draw(Painter& painter, const Placement& placement) override;

private:
    void Configure(const Attributes& attributes) override;
    /// Where the left edge of a line two units wide lies, seen from a point.
    Vec2 SideAt(std::size_t point) const;
    void AddSegment(std::size_t start);

    std::vector<Vec2> m_points;
    float m_width = 2;
    float m_glow = 0;
    bool m_worldSpace = false;
    std::vector<Quad> m_quads;
};

} // namespace glimmerpot
