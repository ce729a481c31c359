/*
 * Builds, inverts and bounds 2D transforms whose columns are the images of the two axes.
 */
#include "platform/core/Geometry.hpp"

#include <cmath>
#include <numbers>

namespace glimmerpot
{
Affine Affine::Compose(Vec2 position, float degrees, Vec2 scale)
{
    // Skips sine and cosine, so unturned transforms stay exact.
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

std::optional<Vec2> Affine::Unapply(Vec2 point) const
{
    const float determinant = x.x * y.y - y.x * x.y;
    if (std::abs(determinant) < 1e-12f)
        return std::nullopt;
    const Vec2 d = point - origin;
    return Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / determinant;
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    // Absolute columns add up the extents: a 4 by 2 rectangle turned by 90 degrees gets 2 by 4.
    return Rect::Centered(Apply(rect.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}
} // namespace glimmerpot
