#pragma once

#include "platform/render/MaterialGraphic.hpp"
#include "platform/render/Quad.hpp"
#include "platform/render/Sprite.hpp"

namespace glimmerpot
{

/// A sprite drawn over its node's rectangle, in nine slices when it has a border.
/// A node without a size takes that of the sprite, and of each later one.
class Image : public MaterialGraphic
{
public:
    /// How the part that `FillAmount` shows grows.
    enum class Fill
    {
        Horizontal, ///< From the left.
        Vertical,   ///< From the bottom.
        Radial,     ///< Clockwise from the top.
    };

    const Sprite& GetSprite() const { return m_sprite; }
    /// An empty sprite draws nothing, `Sprite::White()` a flat colour.
    void SetSprite(Sprite sprite);
    void SetSprite(std::string_view name) { SetSprite(Sprite::Load(name)); }
    /// Gives the node the sprite's size.
    void SetNativeSize();
    /// Draws the sprite as large as fits the rectangle without distortion.
    void SetKeepAspect(bool keepAspect) { m_keepAspect = keepAspect; }

    float FillAmount() const { return m_fillAmount; }
    /// Clamped to 0 to 1.
    void SetFillAmount(float amount);
    void SetFill(Fill fill, bool reversed = false);

    void Draw(Painter& painter, const Placement& placement) override;
    /// A picture keeps its shape; a sliced or stretched one, or a flat colour, fills its rectangle.
    bool KeepsShape() const override;

protected:
    void Configure(const Attributes& attributes) override;

private:
    bool FollowsSpriteSize() const;
    Rect AreaWithin(const Rect& rect) const;
    bool IsSliced() const;
    /// The factors that, applied along the axes of `toWorld`, make its scales equal.
    static Vec2 EvenOut(const Affine& toWorld);
    /// On a stretched canvas the corners keep their shape: `even` shrinks the borders along the stretched axis.
    float BorderScale(Vec2 size, Vec2 even) const;
    void AddSlices(const Rect& area, Vec2 even);
    /// Continues the picture past each edge as its own mirror image, so that it covers a window of any shape.
    void AddMirrors(const Rect& area);
    /// Adds `part`, beyond an edge of `area`, as the mirror image of what lies inside; `fading` darkens it outward.
    void AddMirrored(const Rect& area, const Rect& part, bool fading);
    /// Adds the part of a quad that the fill of `area` shows.
    void AddFilled(const Quad& quad, const Rect& area);

    Sprite m_sprite;
    Fill m_fill = Fill::Horizontal;
    float m_fillAmount = 1;
    float m_borderScale = 1;
    bool m_fillReversed = false;
    bool m_keepAspect = false;
    bool m_hollow = false;
    bool m_mirrored = false;
    bool m_sizedBySprite = false;
    std::vector<Quad> m_quads;
};

} // namespace glimmerpot
