/*
 * Builds a line afresh at each draw as strips of quads along both sides of every segment, fading
 * outward by vertex alpha. Neighbouring segments take the same offset from `SideAt` at their
 * common point, so they join without a gap.
 */
#include "platform/render/Polyline.hpp"

#include "platform/render/Painter.hpp"
#include "platform/render/RenderAttributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(Polyline);

namespace
{

/// A sharper corner than this allows is drawn thinner, not as a spike.
constexpr float LONGEST_MITRE = 2.5f;

/// A place on the way from the line's middle outward.
struct Step
{
    float distance;
    float alpha;
};

Vec2 LeftOf(Vec2 from, Vec2 to)
{
    // Equal points have no direction. The zero vector lets `SideAt` use the other neighbour alone,
    // which also serves the two ends of the line.
    return from == to ? Vec2(0, 0) : glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

} // namespace

void Polyline::Draw(Painter& painter, const Placement& placement)
{
    m_quads.clear();
    for (std::size_t start = 0; start + 1 < m_points.size(); ++start)
        AddSegment(start);

    Placement space = placement;
    if (m_worldSpace)
        space.transform = Affine();
    painter.Add(m_quads, PaintWith(Sprite::White()), space);
}

void Polyline::Configure(const Attributes& attributes)
{
    MaterialGraphic::Configure(attributes);
    ReadPoints(attributes, "points", m_points);
    attributes.Read("width", m_width);
    attributes.Read("glow", m_glow);
    attributes.Read("worldSpace", m_worldSpace);
}

Vec2 Polyline::SideAt(std::size_t point) const
{
    const Vec2 before = LeftOf(m_points[point == 0 ? 0 : point - 1], m_points[point]);
    const Vec2 after = LeftOf(m_points[point], m_points[std::min(point + 1, m_points.size() - 1)]);
    // On a straight run this is 2n / 2 = n, and at a right angle its length is 1.41, which keeps
    // the width constant. The lower bound on the divisor limits the length to 2.5; in sharper
    // corners the sum shrinks further, down to zero where the line turns straight back.
    return (before + after) / std::max(1 + glm::dot(before, after), 2 / (LONGEST_MITRE * LONGEST_MITRE));
}

void Polyline::AddSegment(std::size_t start)
{
    // A width of 4 without a halo is solid up to 1.5 from the middle and fades out at 2.5, so it
    // is half transparent at its true edge, 2.
    const float edge = m_width / 2 + 0.5f;
    const float halo = m_glow > 0 ? 0.5f : 0;
    const std::array<Step, 5> steps{
        {{0, 1}, {std::max(edge - 1, 0.0f), 1}, {edge, halo}, {edge + m_glow / 3, halo / 3}, {edge + m_glow, 0}}};

    for (const float sign : {1.0f, -1.0f})
    {
        const auto corner = [&](std::size_t point, const Step& step) {
            return Vertex{m_points[point] + SideAt(point) * (sign * step.distance), Vec2(0.5f),
                          Color::White().WithAlpha(step.alpha)};
        };
        // Nothing follows a step with zero alpha, so without a halo each side ends after two
        // quads, and with one it has four.
        for (std::size_t i = 0; i + 1 < steps.size() && steps[i].alpha > 0; ++i)
            m_quads.push_back({corner(start, steps[i]), corner(start + 1, steps[i]), corner(start + 1, steps[i + 1]),
                               corner(start, steps[i + 1])});
    }
}

} // namespace glimmerpot
