/*
 * Turns indexed triangles into quads once, when they are set, and hands the stored quads to the
 * painter at each draw, with a white sprite where none is set.
 */
#include "platform/render/Mesh.hpp"

#include "platform/render/Painter.hpp"
#include "platform/render/RenderAttributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(Mesh);

void Mesh::SetTriangles(std::span<const Vertex> vertices, std::span<const int> indices)
{
    m_triangles.clear();
    // The last corner is doubled to make a quad. One or two indices left over at the end are
    // ignored, and every index must lie within `vertices`.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        m_triangles.push_back(
            {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], vertices[indices[i + 2]]});
    // One vertex outside the sprite, even one that no index uses, makes the whole mesh repeat.
    m_repeated = std::ranges::any_of(vertices, [](const Vertex& vertex) { return !WHOLE_SPRITE.Contains(vertex.uv); });
}

void Mesh::Draw(Painter& painter, const Placement& placement)
{
    Paint paint = PaintWith(m_sprite ? m_sprite : Sprite::White());
    paint.repeated = m_repeated;
    painter.Add(m_triangles, paint, placement);
}

void Mesh::Configure(const Attributes& attributes)
{
    MaterialGraphic::Configure(attributes);
    ReadSprite(attributes, "sprite", m_sprite);
}

} // namespace glimmerpot
