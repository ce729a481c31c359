/*
 * Maps each graphic's quads into the view, clips them, works out the cheapest drawing state that
 * still looks right and passes both to the batch list. `Begin` must come first in a frame, as it
 * sets the view that everything is clipped to. `Add` then runs `MapAndClip`, which leaves its
 * result in `m_visible`, and both `StateFor` and `FillsView` judge by those mapped quads. Graphics
 * are added from back to front, so one that hides the whole view lets the earlier batches go.
 */
#include "platform/render/Painter.hpp"

#include "platform/render/Polygon.hpp"
#include "platform/render/Texture.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

/// From this share of the view on, what a cheaper way of filling saves is worth a draw call.
constexpr float LARGE_SHARE = 0.15f;

/// Beyond this many texels to a pixel, plain filtering skips so many that edges turn ragged.
constexpr float MOST_TEXELS_PER_PIXEL = 2.7f;

/// Whether an atlas page is shrunk beyond that along both sides of the quad.
bool IsMuchReduced(const Quad& quad, const Texture& texture)
{
    // Corners 1 and 3 are the neighbours of corner 0, so the two tests follow the two sides that
    // meet there. With 300 texels over 100 pixels, 300 > 270 and the side counts as much reduced;
    // with 250 it does not.
    const auto reducedTowards = [&](const Vertex& corner) {
        const Vec2 texels = (corner.uv - quad[0].uv) * Vec2(texture.Width(), texture.Height());
        return glm::length(texels) > MOST_TEXELS_PER_PIXEL * glm::distance(corner.position, quad[0].position);
    };
    return reducedTowards(quad[1]) && reducedTowards(quad[3]) && !texture.File().empty();
}

float AreaOf(const Rect& rect)
{
    return rect.Size().x * rect.Size().y;
}

Rect BoundsOf(const Quad& quad)
{
    return {glm::min(glm::min(quad[0].position, quad[1].position), glm::min(quad[2].position, quad[3].position)),
            glm::max(glm::max(quad[0].position, quad[1].position), glm::max(quad[2].position, quad[3].position))};
}

template <class Predicate>
bool AllColors(std::span<const Quad> quads, Predicate holds)
{
    return std::ranges::all_of(quads,
                               [&](const Quad& quad) { return std::ranges::all_of(quad, holds, &Vertex::color); });
}

} // namespace

void Painter::Begin(Vec2 viewSize)
{
    m_view = Rect::Centered({0, 0}, viewSize);
    m_batches.Clear();
    m_covered = false;
}

void Painter::Add(std::span<const Quad> quads, const Paint& paint, const Placement& placement)
{
    const Material* material = paint.material;
    const Sprite& sprite = material && material->MainTexture() ? material->MainTexture() : paint.sprite;
    Color tint = material && material->ReplacesTint() ? Color::White() : paint.color;
    // The placement's alpha is applied after a material may have replaced the tint, so fading a
    // node still works with such materials.
    tint.a *= placement.alpha;
    if (!sprite || tint.a <= 0)
        return;

    // A texture's rows run downward, a sprite's places upward.
    const Rect& window = material ? material->MainTextureWindow() : WHOLE_SPRITE;
    // With a sprite at (0.25, 0.5) to (0.5, 0.75), the size becomes (0.25, -0.25) and the origin
    // (0.25, 0.75). A vertex at (0, 0) then lands on (0.25, 0.75) and one at (1, 1) on (0.5, 0.5).
    const Vec2 uvSize = sprite.Uv().Size() * Vec2(1, -1);
    const Vec2 uvOrigin = Vec2(sprite.Uv().min.x, sprite.Uv().max.y) + window.min * uvSize;
    const bool additive = paint.additive || (material && material->GetBlend() == Blend::Add);
    const Rect bounds =
        MapAndClip(quads, {placement.transform, uvOrigin, uvSize * window.Size(), tint, additive ? 0.0f : 1.0f},
                   placement.clip.Intersection(m_view));
    // The quads are tested, not the bounds: the box around a rotated quad can overlap the clip
    // where the quad itself does not. `StateFor` and `FillsView` need a first quad.
    if (m_visible.empty())
        return;

    const DrawState state = StateFor(sprite, paint, bounds);
    // What was added before is hidden only if this graphic replaces the pixels beneath it. A
    // custom shader is left out, and only the first quad is tested.
    if (!state.blended && !state.material && FillsView(m_visible.front()))
    {
        m_batches.Clear();
        m_covered = true;
    }
    m_batches.Add(state, m_visible, bounds);
}

Vertex Painter::Mapping::Apply(const Vertex& vertex) const
{
    // An alpha above 1 is kept in the colour channels, where it shows as over-brightness.
    const Color color = vertex.color * tint;
    // Alpha 0.5 halves the colour, and alpha 2 doubles it while the stored alpha stays 1. Additive
    // drawing has a `cover` of 0, which keeps the colour and stores alpha 0.
    return {transform.Apply(vertex.position), uvOrigin + vertex.uv * uvScale,
            (color * color.a).WithAlpha(std::min(color.a, 1.0f) * cover)};
}

Rect Painter::MapAndClip(std::span<const Quad> quads, const Mapping& mapping, const Rect& clip)
{
    m_visible.clear();
    // The bounds start inside out, so that the first visible quad replaces both corners.
    Rect bounds{clip.max, clip.min};
    for (const Quad& quad : quads)
    {
        const Quad mapped{mapping.Apply(quad[0]), mapping.Apply(quad[1]), mapping.Apply(quad[2]),
                          mapping.Apply(quad[3])};
        const Rect whole = BoundsOf(mapped);
        const Rect shown = whole.Intersection(clip);
        if (shown.IsEmpty())
            continue;
        bounds = {glm::min(bounds.min, shown.min), glm::max(bounds.max, shown.max)};
        // A quad wholly inside is stored as it is, and only one that crosses the clip's edge pays
        // for cutting.
        if (shown == whole)
            m_visible.push_back(mapped);
        else
            Polygon(mapped).ClipTo(clip).AppendTo(m_visible);
    }
    return bounds;
}

DrawState Painter::StateFor(const Sprite& sprite, const Paint& paint, const Rect& bounds) const
{
    DrawState state{.texture = &sprite.GetTexture(), .repeated = paint.repeated};
    state.reduced = !paint.repeated && IsMuchReduced(m_visible.front(), *state.texture);
    state.blended = !paint.material || paint.material->GetBlend() != Blend::None;
    if (paint.material && !paint.material->GetShader().IsPlain())
        state.material = paint.material;

    // Graphics with their own shader or a repeated sprite skip the checks below and so keep the
    // blending chosen above.
    if (state.material || state.repeated)
    {
        state.picture = sprite.Uv();
    }
    else if (AreaOf(bounds) >= LARGE_SHARE * AreaOf(m_view))
    {
        // The colours are already tinted and premultiplied here. Additive corners have alpha 0, so
        // they fail the opaque test and stay blended.
        state.untinted = AllColors(m_visible, [](const Color& color) { return color == Color::White(); });
        if (state.texture->IsOpaque() && AllColors(m_visible, [](const Color& color) { return color.a == 1; }))
            state.blended = false;
    }
    return state;
}

bool Painter::FillsView(const Quad& quad) const
{
    // A pixel is painted when its centre is covered, so a corner may fall a little short.
    const auto reaches = [&](Vec2 corner) {
        return std::ranges::any_of(quad,
                                   [&](const Vertex& vertex) { return glm::distance(vertex.position, corner) < 0.4f; });
    };
    return reaches(m_view.min) && reaches(m_view.max) && reaches({m_view.min.x, m_view.max.y}) &&
           reaches({m_view.max.x, m_view.min.y});
}

} // namespace glimmerpot
