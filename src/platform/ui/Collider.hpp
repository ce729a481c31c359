#pragma once

#include "platform/scene/Graphic.hpp"

namespace glimmerpot
{
/// Makes its node's rectangle take taps, and so keeps them from everything behind it.
class Collider : public Component
{
public:
    /// Adds to the node's sorting order, for taps only.
    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    virtual bool Covers(Vec2 worldPoint, const Placement& placement) const;
    /// Whether a tap here does anything, as against being swallowed.
    virtual bool IsTapTarget() const;

protected:
    void Configure(const Attributes& attributes) override;

private:
    Vec2 m_padding{0, 0};
    int m_depth = 0;
};
} // namespace glimmerpot
