/*
 * Turns a laid-out text into coloured quads on the glyph atlas page. Building goes layer by layer,
 * then line by line, then glyph by glyph, so quads come out in the order of the layers. The page
 * is noted before any glyph is requested; if the atlas has moved on to another page since, the
 * quads no longer match it and must be built again.
 */
#include "platform/render/text/Lettering.hpp"

#include "platform/render/text/GlyphAtlas.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

/// Adds a glyph's quad, cut across at every stop of the gradient that runs from `top` down to `bottom`.
void AddBands(std::vector<Quad>& quads, const Rect& area, const Rect& uv, const Gradient& gradient, Color tint,
              float top, float bottom)
{
    // The fraction is 0 at `top` and 1 at `bottom`. Parts of a glyph outside that span ask the
    // gradient for positions below 0 or above 1.
    const auto colorAt = [&](float y) { return gradient.At((top - y) / (top - bottom)) * tint; };
    const auto uvAt = [&](float y) { return uv.min.y + uv.Size().y * (y - area.min.y) / area.Size().y; };
    float upper = area.max.y;
    // Each call adds the band between the last cut and `lower`, then moves the cut down. A stop at
    // or above the last cut adds nothing.
    const auto addDownTo = [&](float lower) {
        if (lower >= upper)
            return;
        quads.push_back(MakeQuad({{area.min.x, lower}, {area.max.x, upper}},
                                 {{uv.min.x, uvAt(lower)}, {uv.max.x, uvAt(upper)}}, colorAt(lower), colorAt(upper)));
        upper = lower;
    };

    // With capitals from 100 down to 0, stops at 0, 0.5 and 1 and an area from 120 to -10, the
    // cuts fall at 100, 50 and 0 and give four quads. Stops below the area are clamped to its
    // lower edge.
    if (gradient.Stops().size() > 1)
        for (const Gradient::Stop& stop : gradient.Stops())
            addDownTo(std::max(top + (bottom - top) * stop.position, area.min.y));
    addDownTo(area.min.y);
}

} // namespace

void Lettering::Build(const Request& request)
{
    // When the page fills up halfway through, the glyphs taken so far are gone, and a second go finds room.
    for (int attempt = 0; attempt == 0 || (attempt == 1 && !IsUsable()); ++attempt)
    {
        m_page = GlyphAtlas::Instance().Page();
        m_quads.clear();
        for (const Layer& layer : request.layers)
            AddLayer(request, layer);
    }
}

bool Lettering::IsUsable() const
{
    return m_page == GlyphAtlas::Instance().Page();
}

void Lettering::AddLayer(const Request& request, const Layer& layer)
{
    // The same alignment picks a point in the box and, below, the matching point of the text, so
    // the two coincide at any scale.
    const Vec2 anchor = request.box.min + request.box.Size() * request.alignment;
    for (const TextLayout::Line& line : request.layout.Lines())
    {
        const Vec2 start(-line.width * request.alignment.x,
                         request.layout.Size().y * (1 - request.alignment.y) - line.baseline);
        for (const TextLayout::Glyph& glyph : line.glyphs)
            AddGlyph(request, layer, glyph, anchor + (start + Vec2(glyph.x, 0) + layer.offset) * request.scale);
    }
}

void Lettering::AddGlyph(const Request& request, const Layer& layer, const TextLayout::Glyph& glyph, Vec2 pen)
{
    const float size = glyph.character.size;
    // A glyph of another size gets its own raster size: if 32 serves a font size of 20, a glyph of
    // size 40 asks for 64.
    const int rasterSize =
        GlyphAtlas::RasterSizeAtLeast(static_cast<float>(request.rasterSize) * (size / request.fontSize));
    // Dividing by the glyph's size turns the spread into ems, so large and small glyphs in a line
    // are grown by the same distance.
    const GlyphAtlas::Entry entry =
        GlyphAtlas::Instance().Get(*glyph.font, glyph.index, rasterSize, layer.spread / size);
    if (entry.area.IsEmpty())
        return;

    const float em = size * request.scale;
    const Rect area{pen + entry.area.min * em, pen + entry.area.max * em};
    // A colour tag replaces both the gradient and the face colour, but only on the face; other
    // layers keep their own colours.
    if (layer.isFace && glyph.character.color)
        m_quads.push_back(MakeQuad(area, entry.uv, *glyph.character.color, *glyph.character.color));
    else
        AddBands(m_quads, area, entry.uv, layer.colors, layer.isFace ? request.faceColor : Color::White(),
                 pen.y + glyph.font->CapHeight() * em, pen.y);
}

} // namespace glimmerpot
