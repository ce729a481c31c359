#pragma once

#include "platform/render/MaterialGraphic.hpp"
#include "platform/render/Quad.hpp"
#include "platform/render/Sprite.hpp"

#include <span>

namespace glimmerpot
{

/// Triangles that code supplies, in the node's space. Coordinates beyond 0 to 1 repeat the sprite.
class Mesh : public MaterialGraphic
{
public:
    /// Three indices make a triangle.
    void SetTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
    void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }

    void Draw(Painter& painter, const Placement& placement) override;

private:
    void Configure(const Attributes& attributes) override;

    Sprite m_sprite;
    std::vector<Quad> m_triangles;
    bool m_repeated = false;
};

} // namespace glimmerpot
