#pragma once

#include "Line2D/Line2DPoint.hpp"
#include "platform/render/Mesh.hpp"

namespace glimmerpot
{

/// The mesh of a line: a quad to each segment, joined along the tangents of the points between.
/// With fewer than two points no update changes anything.
class Line2DMeshBuffer
{
public:
    explicit Line2DMeshBuffer(Mesh& filter) : m_filter(filter) {}

    void UpdateVertices(std::span<Line2DPoint> points, bool useWorldSpace, bool straightTangent, float widthMultiplier);
    void UpdateColors(std::span<const Line2DPoint> points, Color tint);
    /// Along the line the texture repeats once per unit of length, times the tiling.
    void UpdateUVs(std::span<const Line2DPoint> points, Vec2 offset, Vec2 tiling);
    /// `UpdateVertices`, then `UpdateColors`, then `UpdateUVs`.
    void UpdateLine(std::span<Line2DPoint> points, float offsetU, float tilingU, float offsetV, float tilingV,
                    bool useWorldSpace, bool straightTangent, Color tint, float widthMultiplier);
    /// The same with the tangents averaged, not made straight.
    void UpdateLine(std::span<Line2DPoint> points, float offsetU, float tilingU, float offsetV, float tilingV,
                    bool useWorldSpace, Color tint, float widthMultiplier)
    {
        UpdateLine(points, offsetU, tilingU, offsetV, tilingV, useWorldSpace, false, tint, widthMultiplier);
    }
    /// Hands the mesh what has changed.
    void Apply();
    /// Whether the next `Apply` hands the mesh over even if nothing has changed.
    void SetDirty(bool dirty) { m_isDirty = dirty; }

    Mesh* GetMesh() const { return m_filter.Get(); }

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Triangles() const { return m_triangles; }

private:
    /// Calls `visit(vertex, point, side)` for every vertex; `side` is 1 on the left edge and -1 on the right.
    template <class Visit>
    void ForEachVertex(std::size_t pointCount, Visit visit);
    void Resize(std::size_t segments);

    Handle<Mesh> m_filter;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_triangles;
    bool m_isDirty = false;
};

} // namespace glimmerpot
