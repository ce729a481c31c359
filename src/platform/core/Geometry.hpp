#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <optional>

namespace glimmerpot
{
using Vec2 = glm::vec2;

/// An axis-aligned rectangle, y up.
struct Rect
{
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Centered(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    /// Larger than anything on screen: "not clipped".
    static Rect Unbounded() { return {Vec2(-1e9f), Vec2(1e9f)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine transform. Scales may be zero or negative.
struct Affine
{
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine Compose(Vec2 position, float degrees, Vec2 scale);

    Vec2 ApplyToVector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    /// The point that `Apply` maps to `point`; none when the transform is flat.
    std::optional<Vec2> Unapply(Vec2 point) const;
    /// The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const
    {
        return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
    }
};
} // namespace glimmerpot
