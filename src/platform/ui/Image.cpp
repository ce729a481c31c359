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

/// Adds the sector of a quad from straight up through `amount` of a turn towards `side` (1 right, -1 left).
void AddSector(std::vector<Quad>& quads, const Quad& quad, Vec2 center, float amount, float side)
{
    const float angle = amount * 2 * std::numbers::pi_v<float>;
    const Vec2 behindHand(-std::cos(angle) * side, std::sin(angle));
    if (amount > 0.5f)
        Polygon(quad).Cut(center, {side, 0}).AppendTo(quads);
    Polygon(quad).Cut(center, {amount > 0.5f ? -side : side, 0}).Cut(center, behindHand).AppendTo(quads);
}

} // namespace

void Image::SetSprite(Sprite sprite)
{
    m_sizedBySprite = FollowsSpriteSize();
    m_sprite = std::move(sprite);
    if (m_sizedBySprite)
        GetNode().SetSizeDelta(m_sprite.Size());
}

void Image::SetNativeSize()
{
    GetNode().SetSize(m_sprite.Size());
}

void Image::SetFillAmount(float amount)
{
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
        AddSlices(area);
    else
        AddFilled(MakeQuad(area), area);
    painter.Add(m_quads, PaintWith(m_sprite), placement);
}

void Image::Configure(const Attributes& attributes)
{
    MaterialGraphic::Configure(attributes);
    if (Sprite sprite; ReadSprite(attributes, "sprite", sprite))
        SetSprite(std::move(sprite));
    else if (attributes.Has("color"))
        m_sprite = Sprite::White();
    attributes.Read("keepAspect", m_keepAspect);
    attributes.Read("borderScale", m_borderScale);
    attributes.Read("hollow", m_hollow);
    attributes.Read("fill", m_fill,
                    {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}});
    attributes.Read("fillReversed", m_fillReversed);
    SetFillAmount(attributes.Get("fillAmount", 1.0f));
}

bool Image::FollowsSpriteSize() const
{
    const Node& node = GetNode();
    return node.AnchorMin() == node.AnchorMax() && node.SizeDelta() == (m_sizedBySprite ? m_sprite.Size() : Vec2(0, 0));
}

Rect Image::AreaWithin(const Rect& rect) const
{
    if (!m_keepAspect)
        return rect;
    const Vec2 ratio = rect.Size() / m_sprite.Size();
    return Rect::Centered(rect.Center(), m_sprite.Size() * std::min(ratio.x, ratio.y));
}

bool Image::IsSliced() const
{
    const Sprite::Border& border = m_sprite.GetBorder();
    return !m_keepAspect && border.left + border.top + border.right + border.bottom > 0;
}

float Image::BorderScale(Vec2 size) const
{
    // A strip, with borders on one axis only, keeps the shape of its ends at any thickness.
    const Sprite::Border& border = m_sprite.GetBorder();
    const Vec2 borders(border.left + border.right, border.top + border.bottom);
    const Vec2 ratio = size / m_sprite.Size();
    float scale = borders.y == 0 ? ratio.y : borders.x == 0 ? ratio.x : m_borderScale;
    for (const int axis : {0, 1})
        if (borders[axis] > 0)
            scale = std::min(scale, size[axis] / borders[axis]);
    return scale;
}

void Image::AddSlices(const Rect& area)
{
    const Sprite::Border& border = m_sprite.GetBorder();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    const float scale = BorderScale(area.Size());
    const std::array cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{Vec2(0), low / m_sprite.Size(), 1.0f - high / m_sprite.Size(), Vec2(1)};

    for (std::size_t row = 0; row < 3; ++row)
    {
        for (std::size_t column = 0; column < 3; ++column)
        {
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (!cell(cuts).IsEmpty() && !(m_hollow && row == 1 && column == 1))
                AddFilled(MakeQuad(cell(cuts), cell(uvs)), area);
        }
    }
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
        Polygon(quad).Cut(area.Center() + growth * area.Size() * (m_fillAmount - 0.5f), -growth).AppendTo(m_quads);
    }
}

} // namespace glimmerpot
