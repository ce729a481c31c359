#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
class Painter;

/// Where a node ends up in this frame.
struct Placement
{
    Affine transform;
    /// The node's rectangle in its own space.
    Rect rect;
    /// In world space.
    Rect clip = Rect::Unbounded();
    float alpha = 1;
};

/// A component that draws.
class Graphic : public Component
{
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    virtual void Draw(Painter& painter, const Placement& placement) = 0;
    /// Whether its node, unless told otherwise, undoes an uneven stretch of the canvas.
    virtual bool KeepsShape() const { return false; }

protected:
    /// Reads "color".
    void Configure(const Attributes& attributes) override;

private:
    Color m_color;
};
} // namespace glimmerpot
