#pragma once

#include "platform/render/BatchList.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Graphic.hpp"

namespace glimmerpot
{

/// How a graphic's quads are to look.
struct Paint
{
    const Sprite& sprite;
    const Material* material = nullptr;
    Color color;
    bool additive = false;
    bool repeated = false; ///< The quads' coordinates run beyond the sprite, which then repeats.
};

/// Turns the quads of graphics into the batches of a frame. It clips them itself and premultiplies their
/// colours, so that neither clipping nor additive drawing ends a batch.
class Painter
{
public:
    void Begin(Vec2 viewSize);
    /// `quads` are in the space of `placement`.
    void Add(std::span<const Quad> quads, const Paint& paint, const Placement& placement);
    /// Valid until the next `Begin`, and only while the sprites and materials exist.
    Frame GetFrame() const { return {m_view.Size(), m_batches.Batches(), m_covered}; }

private:
    /// What is done to every vertex of one graphic.
    struct Mapping
    {
        Affine transform;
        Vec2 uvOrigin;
        Vec2 uvScale;
        Color tint;
        float cover; ///< 0 for additive drawing, which hides nothing beneath.

        Vertex Apply(const Vertex& vertex) const;
    };

    /// Fills `m_visible` and returns its bounds.
    Rect MapAndClip(std::span<const Quad> quads, const Mapping& mapping, const Rect& clip);
    DrawState StateFor(const Sprite& sprite, const Paint& paint, const Rect& bounds) const;
    bool FillsView(const Quad& quad) const;

    Rect m_view;
    BatchList m_batches;
    std::vector<Quad> m_visible;
    bool m_covered = false;
};

} // namespace glimmerpot
