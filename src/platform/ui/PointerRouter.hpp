#pragma once

#include "platform/scene/DrawOrder.hpp"
#include "platform/scene/Input.hpp"
#include "platform/ui/IPointerHandler.hpp"

namespace glimmerpot
{
class Collider;
class ScrollView;

/// Finds the collider under the pointer and tells its node about the press, or a scroll view around it about the drag.
class PointerRouter : public Object
{
public:
    /// A node that a tap would reach now, and a place where it would.
    struct Target
    {
        Node* node;
        Vec2 position;
    };

    PointerRouter();
    static PointerRouter& Current();

    /// The frontmost collider at a world position, or null.
    Collider* HitTest(Vec2 position);
    /// Front to back. Blockers and disabled buttons are left out.
    std::vector<Target> Targets();

private:
    struct Area
    {
        Collider* collider;
        DrawOrder::Entry entry;
    };

    std::vector<Area> AreasFrontToBack();
    static Collider* FirstAt(const std::vector<Area>& areas, Vec2 position);
    static std::optional<Vec2> FreeSpot(const std::vector<Area>& areas, const Area& area);

    void OnEvent(const InputEvent& event);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Wheel(Vec2 position, float notches);
    void Notify(void (IPointerHandler::*hook)(const PointerEvent&), Vec2 position);

    DrawOrder m_order;
    Handle<Collider> m_pressed;
    Handle<ScrollView> m_scroller;
    Vec2 m_pressPosition{0, 0};
    bool m_dragging = false;
};
} // namespace glimmerpot
