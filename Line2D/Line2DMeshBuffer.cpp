/*
 * Turns a list of points into quads. Each of the three updates fills its own part of the vertices
 * through `ForEachVertex`, which sizes the arrays and marks them dirty; `Apply` then hands them to
 * the mesh. After a change in the number of points all three must run, or the parts left out no
 * longer match the points.
 */
#include "Line2D/Line2DMeshBuffer.hpp"

#include "platform/scene/Node.hpp"

namespace glimmerpot
{
namespace
{

// Zero for a vector too short to have a direction, so two points in one place cause no division by
// zero.
Vec2 Normalised(Vec2 vector)
{
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vec2(0, 0);
}

Vec2 LeftOf(Vec2 direction)
{
    return Normalised({-direction.y, direction.x});
}

// Needs two points or more, as the last one borrows the direction before it. For a line going
// right and then up, the lefts (0, 1) and (-1, 0) give the corner a tangent of about (-0.71,
// 0.71). Without `straightTangent` the average includes the previous tangent, so a bend still
// shows in later points.
void Orient(std::span<Line2DPoint> points, bool straightTangent)
{
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        Line2DPoint& point = points[i];
        const bool last = i + 1 == points.size();
        point.dir = last ? points[i - 1].dir : Normalised(points[i + 1].pos - point.pos);
        if (i == 0 || last)
            point.tangent = LeftOf(point.dir);
        else if (straightTangent)
            point.tangent = LeftOf((points[i - 1].dir + point.dir) / 2.0f);
        else
            point.tangent = Normalised((LeftOf(point.dir) + points[i - 1].tangent) / 2.0f);
    }
}

} // namespace

template <class Visit>
void Line2DMeshBuffer::ForEachVertex(std::size_t pointCount, Visit visit)
{
    if (pointCount < 2)
        return;
    Resize(pointCount - 1);
    // Vertices 0 to 3 belong to points 0, 0, 1, 1 and vertices 4 to 7 to points 1, 1, 2, 2: an
    // inner point serves two quads.
    for (std::size_t i = 0; i < m_vertices.size(); ++i)
        visit(m_vertices[i], i / 4 + i % 4 / 2, i % 2 == 0 ? 1.0f : -1.0f);
    m_isDirty = true;
}

void Line2DMeshBuffer::UpdateVertices(std::span<Line2DPoint> points, bool useWorldSpace, bool straightTangent,
                                      float widthMultiplier)
{
    if (points.size() < 2)
        return;
    Orient(points, straightTangent);
    // World points are taken back into the node's space; where the transform has no inverse, the
    // vertex falls to (0, 0).
    const Affine space = useWorldSpace && m_filter ? m_filter->GetNode().WorldTransform() : Affine();
    ForEachVertex(points.size(), [&](Vertex& vertex, std::size_t index, float side) {
        const Line2DPoint& point = points[index];
        vertex.position =
            space.Unapply(point.pos + point.tangent * (side * point.width * widthMultiplier)).value_or(Vec2(0, 0));
    });
}

void Line2DMeshBuffer::UpdateColors(std::span<const Line2DPoint> points, Color tint)
{
    ForEachVertex(points.size(),
                  [&](Vertex& vertex, std::size_t index, float) { vertex.color = points[index].color * tint; });
}

void Line2DMeshBuffer::UpdateUVs(std::span<const Line2DPoint> points, Vec2 offset, Vec2 tiling)
{
    // Points (0, 0), (3, 4), (3, 6) give lengths 0, 5, 7. With offset 0.5 and tiling 2 the middle
    // one gets U = (5 + 0.5) * 2 = 11.
    std::vector<float> lengths{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        lengths.push_back(lengths.back() + glm::distance(points[i - 1].pos, points[i].pos));
    ForEachVertex(points.size(), [&](Vertex& vertex, std::size_t index, float side) {
        vertex.uv = (Vec2(lengths[index], side > 0 ? 1 : 0) + offset) * tiling;
    });
}

void Line2DMeshBuffer::UpdateLine(std::span<Line2DPoint> points, float offsetU, float tilingU, float offsetV,
                                  float tilingV, bool useWorldSpace, bool straightTangent, Color tint,
                                  float widthMultiplier)
{
    UpdateVertices(points, useWorldSpace, straightTangent, widthMultiplier);
    UpdateColors(points, tint);
    UpdateUVs(points, {offsetU, offsetV}, {tilingU, tilingV});
}

void Line2DMeshBuffer::Apply()
{
    if (std::exchange(m_isDirty, false) && m_filter)
        m_filter->SetTriangles(m_vertices, m_triangles);
}

void Line2DMeshBuffer::Resize(std::size_t segments)
{
    if (m_vertices.size() == 4 * segments)
        return;
    // The indices depend on the segment count alone, so they are rebuilt just when it changes.
    m_vertices.resize(4 * segments);
    m_triangles.clear();
    for (int first = 0; first < std::ssize(m_vertices); first += 4)
        m_triangles.insert(m_triangles.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
}

} // namespace glimmerpot
