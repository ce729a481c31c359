/*
 * Lays out a text, shrinks it to its box and keeps the finished quads for as long as they hold
 * good. Setters store a value and note a change in m_changed. Draw refits for a new text or box,
 * rebuilds the lettering for those or for a new raster size or face colour, and otherwise reuses
 * what Look holds. The measuring methods lay out anew on each call and leave that cache alone, so
 * they also answer before the first Draw.
 */
#include "platform/ui/Text.hpp"

#include "platform/render/Painter.hpp"
#include "platform/render/RenderAttributes.hpp"
#include "platform/render/text/GlyphAtlas.hpp"
#include "platform/render/text/Lettering.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(Text);

namespace
{

constexpr float NO_WRAP = std::numeric_limits<float>::infinity();
/// By how much a wrapping text shrinks between two tries to fit.
constexpr float SHRINK_STEP = 0.95f;

/// The layers behind the face come from the outside in: shadow, rim, outline.
std::vector<Lettering::Layer> ReadLayers(const Attributes& attributes)
{
    Lettering::Layer face{.isFace = true};
    Lettering::Layer outline{Gradient(Color::Black()), attributes.Get("outline", 0.0f)};
    // Spreads add up outwards: outline 2 and rim 3 put the rim at 5, and the shadow takes 5 too,
    // so it is as wide as the whole letter. Without a rim its spread equals the outline's, and it
    // is left out below.
    Lettering::Layer rim{Gradient(), outline.spread + attributes.Get("rim", 0.0f)};
    Lettering::Layer shadow{Gradient(Color::Black().WithAlpha(0.6f)), rim.spread, attributes.Get("shadow", Vec2(0, 0))};
    ReadGradient(attributes, "gradient", face.colors);
    ReadGradient(attributes, "outlineColor", outline.colors);
    ReadGradient(attributes, "rimColor", rim.colors);
    ReadGradient(attributes, "shadowColor", shadow.colors);

    std::vector<Lettering::Layer> layers;
    if (shadow.offset != Vec2(0, 0))
        layers.push_back(shadow);
    if (rim.spread > outline.spread)
        layers.push_back(rim);
    if (outline.spread > 0)
        layers.push_back(outline);
    layers.push_back(face);
    return layers;
}

Vec2 ReadAlignment(const Attributes& attributes)
{
    Vec2 alignment(0.5f);
    attributes.Read("align", alignment.x, {{"left", 0.0f}, {"center", 0.5f}, {"right", 1.0f}});
    attributes.Read("valign", alignment.y, {{"bottom", 0.0f}, {"middle", 0.5f}, {"top", 1.0f}});
    return alignment;
}

} // namespace

struct Text::Fitted
{
    TextLayout layout;
    float scale = 1;
};

struct Text::Look
{
    Font* font = &Font::Load(Font::DEFAULT);
    std::vector<Lettering::Layer> layers{{.isFace = true}};

    // What was last drawn, and what for.
    Fitted fitted;
    Lettering lettering;
    Rect box;
    Color faceColor;
    int rasterSize = 0;
};

// Defined here, as is the destructor, because unique_ptr needs the complete Look to delete it.
Text::Text() : m_look(std::make_unique<Look>()) {}

Text::~Text() = default;

void Text::SetText(std::string_view text)
{
    m_changed |= text != m_text;
    m_text = text;
}

void Text::SetFontSize(float size)
{
    // The exchange stores the new size and returns the old one, and |= keeps an earlier change
    // that Draw has not yet seen.
    m_changed |= size != std::exchange(m_fontSize, size);
}

void Text::SetAlignment(Vec2 alignment)
{
    m_changed |= alignment != std::exchange(m_alignment, alignment);
}

void Text::SetTags(bool tags)
{
    m_changed |= tags != std::exchange(m_tags, tags);
}

float Text::PreferredWidth() const
{
    return LayOut(NO_WRAP).Size().x;
}

float Text::PreferredHeight() const
{
    const float width = GetNode().Size().x;
    return LayOut(m_wraps && width > 0 ? width : NO_WRAP).Size().y;
}

Vec2 Text::ShownSize() const
{
    const Fitted fitted = FitInto(GetNode().Size());
    return fitted.layout.Size() * fitted.scale;
}

float Text::ShownFontSize() const
{
    return m_fontSize * FitInto(GetNode().Size()).scale;
}

void Text::Draw(Painter& painter, const Placement& placement)
{
    if (m_text.empty() || m_fontSize <= 0)
        return;
    Look& look = *m_look;
    const bool moved = placement.rect != std::exchange(look.box, placement.rect);
    bool stale = std::exchange(m_changed, false) || moved;
    if (stale)
        look.fitted = FitInto(look.box.Size());

    const float pixelsPerUnit = std::max(glm::length(placement.transform.x), glm::length(placement.transform.y));
    const int rasterSize = GlyphAtlas::RasterSizeFor(m_fontSize * look.fitted.scale * pixelsPerUnit);
    // Alpha is left out here and goes into the paint below, so a fade needs no rebuild.
    const Color faceColor = GetColor().WithAlpha(1);
    stale |= rasterSize != std::exchange(look.rasterSize, rasterSize);
    stale |= faceColor != std::exchange(look.faceColor, faceColor);
    if (stale || !look.lettering.IsUsable())
        look.lettering.Build({look.fitted.layout, look.layers, faceColor, look.box, m_alignment, look.fitted.scale,
                              m_fontSize, rasterSize});

    Paint paint = PaintWith(look.lettering.Page());
    paint.color = Color::White().WithAlpha(GetColor().a);
    painter.Add(look.lettering.Quads(), paint, placement);
}

void Text::Configure(const Attributes& attributes)
{
    MaterialGraphic::Configure(attributes);
    attributes.Read("text", m_text);
    attributes.Read("fontSize", m_fontSize);
    attributes.Read("minFontSize", m_minFontSize);
    attributes.Read("letterSpacing", m_letterSpacing);
    attributes.Read("lineSpacing", m_lineSpacing);
    attributes.Read("wrap", m_wraps);
    attributes.Read("fit", m_fits);
    attributes.Read("tags", m_tags);
    m_alignment = ReadAlignment(attributes);
    m_look->font = &Font::Load(attributes.Get("font", std::string(Font::DEFAULT)));
    m_look->layers = ReadLayers(attributes);
}

TextLayout Text::LayOut(float wrapWidth) const
{
    return {ReadRichText(m_text, m_fontSize, m_tags), {m_look->font, m_letterSpacing, m_lineSpacing, wrapWidth}};
}

Text::Fitted Text::FitInto(Vec2 box) const
{
    // A minimum of 6 at font size 24 allows a scale down to 0.25. The cap at 1 keeps a minimum
    // above the font size from enlarging the text, and with m_fits off nothing shrinks.
    const float leastScale = m_fits && box.x > 0 ? std::min(m_minFontSize / m_fontSize, 1.0f) : 1;
    if (!m_wraps || box.x <= 0)
    {
        TextLayout layout = LayOut(NO_WRAP);
        // Unwrapped text is fitted by width alone: 200 wide in a box of 100 gives 0.5, unless
        // leastScale is larger.
        const float scale = layout.Size().x > box.x ? std::max(box.x / layout.Size().x, leastScale) : 1;
        return {std::move(layout), scale};
    }

    for (float scale = 1;; scale *= SHRINK_STEP)
    {
        // Wrapping is done at full font size in a box widened to match: at scale 0.95 a box of 100
        // wraps at about 105.3, which shrinks back to 100 when shown.
        TextLayout layout = LayOut(box.x / scale);
        const bool fits = !layout.SplitsWord() && (box.y <= 0 || layout.Size().y * scale <= box.y);
        // The search stops before a step that would reach leastScale, even if the text still does
        // not fit; with leastScale 1 that is the first pass.
        if (fits || scale * SHRINK_STEP <= leastScale)
            return {std::move(layout), scale};
    }
}

} // namespace glimmerpot
