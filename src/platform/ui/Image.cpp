/*
 * Builds the quads for a sprite and hands them to the painter in one batch. Draw fits the area,
 * then adds either one quad or nine slices, each passed through AddFilled, which cuts away what
 * the fill hides; mirrored copies come last and are not cut. m_quads is refilled on each Draw.
 * Apart from drawing, SetSprite keeps the node's size in step with the sprite until something else
 * resizes the node.
 */
#include "platform/ui/Image.hpp"

#include "platform/render/Painter.hpp"
#include "platform/render/Polygon.hpp"
#include "platform/render/RenderAttributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glimmerpot
{
REGISTER_COMPONENT(Image);

namespace
{
/// How dark a mirrored copy becomes, and over what share of the picture's size from the seam.
constexpr Color MIRROR_FAR{0.35f, 0.35f, 0.35f, 1};
constexpr float MIRROR_FADE = 0.12f;

/// The rectangle of `area`'s extent across `side` that runs from `from` to `to` along it.
Rect Bounding(const Rect& area, Vec2 side, Vec2 from, Vec2 to)
{
    // `side` is a unit axis, so its absolute value picks the coordinate taken from `from` and
    // `to`, and `across` the one taken from `area`. Taking minimum and maximum keeps the result
    // ordered for negative sides.
    const Vec2 across = Vec2(1) - glm::abs(side);
    const Vec2 low = glm::min(from, to) * glm::abs(side) + area.min * across;
    const Vec2 high = glm::max(from, to) * glm::abs(side) + area.max * across;
    return {low, high};
}

/// Adds the sector of a quad from straight up through `amount` of a turn towards `side` (1 right, -1 left).
void AddSector(std::vector<Quad>& quads, const Quad& quad, Vec2 center, float amount, float side)
{
    const float angle = amount * 2 * std::numbers::pi_v<float>;
    // Cut keeps what lies towards its second argument. For a quarter turn to the right this is (0,
    // 1), which leaves the upper part of the right half.
    const Vec2 behindHand(-std::cos(angle) * side, std::sin(angle));
    // Two cuts through the center can't leave more than half a turn. Beyond that the first half is
    // added whole and only the other one is cut: 0.75 gives the right half plus the lower left
    // quarter.
    if (amount > 0.5f)
        Polygon(quad).Cut(center, {side, 0}).AppendTo(quads);
    Polygon(quad).Cut(center, {amount > 0.5f ? -side : side, 0}).Cut(center, behindHand).AppendTo(quads);
}

} // namespace

void Image::SetSprite(Sprite sprite)
{
    // Must come before the new sprite is stored, as it compares the node's size with the old one.
    m_sizedBySprite = FollowsSpriteSize();
    m_sprite = std::move(sprite);
    if (m_sizedBySprite)
        GetNode().SetSizeDelta(m_sprite.Size());
}

void Image::SetNativeSize()
{
    // Leaves m_sizedBySprite as it is, so this alone doesn't make the node follow later sprites.
    GetNode().SetSize(m_sprite.Size());
}

void Image::SetFillAmount(float amount)
{
    // Draw and AddFilled compare with exactly 0 and 1, which clamping guarantees for amounts out
    // of range. NaN fails the comparison and becomes 0.
    m_fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::SetFill(Fill fill, bool reversed)
{
    m_fill = fill;
    m_fillReversed = reversed;
}

void Image::Draw(Painter& painter, const Placement& placement)
{
    if (!m_sprite || m_fillAmount == 0)
        return;
    const Rect area = AreaWithin(placement.rect);
    m_quads.clear();
    if (IsSliced())
        AddSlices(area, EvenOut(placement.transform));
    else
        AddFilled(MakeQuad(area), area);
    if (m_mirrored)
        AddMirrors(area);
    painter.Add(m_quads, PaintWith(m_sprite), placement);
}

bool Image::KeepsShape() const
{
    // A flat colour has no shape of its own to keep: covers, dims and bands fill the room they are given.
    if (!m_sprite || m_sprite == Sprite::White())
        return false;
    const Node& node = GetNode();
    return !IsSliced() && node.AnchorMin() == node.AnchorMax();
}

void Image::Configure(const Attributes& attributes)
{
    MaterialGraphic::Configure(attributes);
    // A colour without a sprite gives a flat area. White is stored directly, not through
    // SetSprite, so the node doesn't take its size.
    if (Sprite sprite; ReadSprite(attributes, "sprite", sprite))
        SetSprite(std::move(sprite));
    else if (attributes.Has("color"))
        m_sprite = Sprite::White();
    attributes.Read("keepAspect", m_keepAspect);
    attributes.Read("borderScale", m_borderScale);
    attributes.Read("hollow", m_hollow);
    attributes.Read("mirror", m_mirrored);
    attributes.Read("fill", m_fill,
                    {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}});
    attributes.Read("fillReversed", m_fillReversed);
    SetFillAmount(attributes.Get("fillAmount", 1.0f));
}

bool Image::FollowsSpriteSize() const
{
    const Node& node = GetNode();
    // Anchors that differ stretch the node with its parent, so its size is not the sprite's to
    // set. Otherwise the size must still be what the last sprite gave, or zero if none did.
    return node.AnchorMin() == node.AnchorMax() && node.SizeDelta() == (m_sizedBySprite ? m_sprite.Size() : Vec2(0, 0));
}

Rect Image::AreaWithin(const Rect& rect) const
{
    if (!m_keepAspect)
        return rect;
    // The smaller ratio fits both axes: a 50 by 50 sprite in 200 by 100 has ratios 4 and 2, and is
    // drawn 100 by 100 in the middle.
    const Vec2 ratio = rect.Size() / m_sprite.Size();
    return Rect::Centered(rect.Center(), m_sprite.Size() * std::min(ratio.x, ratio.y));
}

bool Image::IsSliced() const
{
    const Sprite::Border& border = m_sprite.GetBorder();
    return !m_keepAspect && border.left + border.top + border.right + border.bottom > 0;
}

Vec2 Image::EvenOut(const Affine& toWorld)
{
    const Vec2 stretch(glm::length(toWorld.x), glm::length(toWorld.y));
    // Scales of 2 and 1 give factors 0.5 and 1. A collapsed axis gives 1 for both, which avoids
    // dividing by zero.
    return stretch.x > 0 && stretch.y > 0 ? std::min(stretch.x, stretch.y) / stretch : Vec2(1);
}

float Image::BorderScale(Vec2 size, Vec2 even) const
{
    // A strip, with borders on one axis only, keeps the shape of its ends at any thickness.
    const Sprite::Border& border = m_sprite.GetBorder();
    const Vec2 borders(border.left + border.right, border.top + border.bottom);
    const Vec2 ratio = size / m_sprite.Size();
    float scale = borders.y == 0 ? ratio.y : borders.x == 0 ? ratio.x : m_borderScale;
    // Opposite borders must not overlap: borders of 30 and 30 in a width of 40 limit the scale to
    // 40 / 60, with an even factor of 1.
    for (const int axis : {0, 1})
        if (borders[axis] > 0)
            scale = std::min(scale, size[axis] / (borders[axis] * even[axis]));
    return scale;
}

void Image::AddSlices(const Rect& area, Vec2 even)
{
    const Sprite::Border& border = m_sprite.GetBorder();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    const Vec2 scale = BorderScale(area.Size(), even) * even;
    // Four lines per axis bound three cells, with row 0 at the bottom. The lines in `uvs` match
    // them one to one, so a border of 10 in a sprite 100 wide ends at 0.1 whatever size it is
    // drawn.
    const std::array cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{Vec2(0), low / m_sprite.Size(), 1.0f - high / m_sprite.Size(), Vec2(1)};

    for (std::size_t row = 0; row < 3; ++row)
    {
        for (std::size_t column = 0; column < 3; ++column)
        {
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Cells without extent are skipped, such as those of a missing border. The whole area
            // goes to AddFilled, so that one fill edge runs through all slices.
            if (!cell(cuts).IsEmpty() && !(m_hollow && row == 1 && column == 1))
                AddFilled(MakeQuad(cell(cuts), cell(uvs)), area);
        }
    }
}

void Image::AddMirrors(const Rect& area)
{
    // One copy for each edge; the diagonal corners get none. For an area from 0 to 100 the right
    // side has its seam at 100, fades until 112 and ends at 200.
    for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)})
    {
        // A strip by the seam darkens outward, the rest stays dark, so that the picture itself keeps the eye.
        const Vec2 seam = glm::clamp(area.Center() + side * area.Size(), area.min, area.max);
        const Vec2 fade = seam + side * area.Size() * MIRROR_FADE;
        const Vec2 end = seam + side * area.Size();
        AddMirrored(area, Bounding(area, side, seam, fade), true);
        AddMirrored(area, Bounding(area, side, fade, end), false);
    }
}

void Image::AddMirrored(const Rect& area, const Rect& part, bool fading)
{
    Quad quad = MakeQuad(part);
    for (Vertex& corner : quad)
    {
        const Vec2 seam = glm::clamp(corner.position, area.min, area.max);
        // Reflects the corner about the seam: 112 beyond a seam at 100 samples 88, or 0.88 of the
        // width. On the axis along the edge, seam and position coincide and nothing is reflected.
        corner.uv = (2.0f * seam - corner.position - area.min) / area.Size();
        // The exact comparison holds because Bounding passes the area's edge through unchanged.
        // White there and dark at the outer corners yield the gradient.
        corner.color = fading && corner.position == seam ? Color::White() : MIRROR_FAR;
    }
    m_quads.push_back(quad);
}

void Image::AddFilled(const Quad& quad, const Rect& area)
{
    const float sense = m_fillReversed ? -1 : 1;
    if (m_fillAmount == 1)
    {
        m_quads.push_back(quad);
    }
    else if (m_fill == Fill::Radial)
    {
        AddSector(m_quads, quad, area.Center(), m_fillAmount, sense);
    }
    else
    {
        const Vec2 growth = m_fill == Fill::Horizontal ? Vec2(sense, 0) : Vec2(0, sense);
        // The cut line is placed by the whole area, not by this quad. At 0.25 over 0 to 100 it
        // lies at 25 and keeps what is left of it; reversed, it lies at 75 and keeps the right.
        Polygon(quad).Cut(area.Center() + growth * area.Size() * (m_fillAmount - 0.5f), -growth).AppendTo(m_quads);
    }
}

} // namespace glimmerpot
