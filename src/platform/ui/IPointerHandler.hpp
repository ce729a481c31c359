#pragma once

#include "platform/core/Geometry.hpp"

namespace glimmerpot
{
struct PointerEvent
{
    /// In world space.
    Vec2 position{0, 0};
    /// The pointer is on the collider that was pressed.
    bool inside = true;
    /// A scroll view has taken the press over.
    bool dragged = false;
};

/// A component that hears about presses on a `Collider` of its node.
class IPointerHandler
{
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Only during a press.
    virtual void OnPointerMove(const PointerEvent&) {}
    /// Reaches the pressed node wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
};
} // namespace glimmerpot
