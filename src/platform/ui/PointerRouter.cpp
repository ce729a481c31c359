/*
 * Turns raw pointer events into calls on the node under the pointer and on the scroll view around
 * it. A press picks both targets and they stay fixed until the release, so moves and the release
 * reach the pressed node even when the pointer has left it. Hit tests build a fresh front-to-back
 * list of running colliders each time. The wheel does its own hit test and needs no press.
 */
#include "platform/ui/PointerRouter.hpp"

#include "platform/scene/Application.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/ScrollView.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
/// How far a press must travel to become a drag, as a share of the window's height.
constexpr float DRAG_THRESHOLD = 0.02f;
} // namespace

PointerRouter::PointerRouter()
{
    Input::Current().SignalEvent.AddListener(this, [this](const InputEvent& event) { OnEvent(event); });
}

PointerRouter& PointerRouter::Current()
{
    return PerRun<PointerRouter>();
}

Collider* PointerRouter::HitTest(Vec2 position)
{
    return FirstAt(AreasFrontToBack(), position);
}

std::vector<PointerRouter::Target> PointerRouter::Targets()
{
    std::vector<Target> targets;
    for (const auto areas = AreasFrontToBack(); const Area& area : areas)
        if (area.collider->IsTapTarget())
            if (const auto spot = FreeSpot(areas, area))
                targets.push_back({area.entry.node, *spot});
    return targets;
}

std::vector<PointerRouter::Area> PointerRouter::AreasFrontToBack()
{
    std::vector<Area> areas;
    for (const DrawOrder::Entry& entry : m_order.InputNodes(Scene::Current().Root()))
        if (auto* collider = entry.node->GetComponent<Collider>(); collider && collider->IsRunning())
            areas.push_back({collider, entry});
    // The sort runs from back to front and is then reversed, so among equal keys the node that
    // came later in the walk ends up in front. Depth shifts a collider only within its layer.
    std::ranges::stable_sort(areas, {}, [](const Area& area) {
        return std::pair(area.entry.layer, area.entry.order + area.collider->Depth());
    });
    std::ranges::reverse(areas);
    return areas;
}

Collider* PointerRouter::FirstAt(const std::vector<Area>& areas, Vec2 position)
{
    for (const Area& area : areas)
        if (area.collider->Covers(position, area.entry.placement))
            return area.collider;
    return nullptr;
}

std::optional<Vec2> PointerRouter::FreeSpot(const std::vector<Area>& areas, const Area& area)
{
    const Placement& placement = area.entry.placement;
    const Rect window = Rect::Centered({0, 0}, Application::ScreenSize());
    const Rect visible = placement.transform.Bounds(placement.rect).Intersection(placement.clip).Intersection(window);
    if (visible.IsEmpty())
        return std::nullopt;
    // The centre is tried first, then points at 20% and 80%. For a visible area from (-50, -50) to
    // (50, 50) the tries begin (0, 0), (-30, 0), (30, 0), (0, -30), and the first one where this
    // collider is frontmost wins.
    for (const float y : {0.5f, 0.2f, 0.8f})
        for (const float x : {0.5f, 0.2f, 0.8f})
            if (const Vec2 spot = visible.min + visible.Size() * Vec2(x, y); FirstAt(areas, spot) == area.collider)
                return spot;
    return std::nullopt;
}

void PointerRouter::OnEvent(const InputEvent& event)
{
    switch (event.kind)
    {
    case InputEvent::Kind::PointerDown: return Press(event.position);
    case InputEvent::Kind::PointerMove: return Move(event.position);
    case InputEvent::Kind::PointerUp: return Release(event.position);
    case InputEvent::Kind::Wheel: return Wheel(event.position, event.wheel);
    default: return;
    }
}

void PointerRouter::Press(Vec2 position)
{
    m_pressed = HitTest(position);
    m_scroller = m_pressed ? m_pressed->GetNode().GetComponentInParents<ScrollView>() : nullptr;
    m_pressPosition = position;
    m_dragging = false;
    if (m_scroller)
        m_scroller->StopMovement();
    Notify(&IPointerHandler::OnPointerDown, position);
}

void PointerRouter::Move(Vec2 position)
{
    const float threshold = DRAG_THRESHOLD * Application::ScreenSize().y;
    if (m_scroller && !m_dragging && glm::distance(position, m_pressPosition) > threshold)
    {
        m_dragging = true;
        // The drag starts where the press was, so the content catches up the distance spent below
        // the threshold: in a window 1000 high, just over 20 units.
        m_scroller->BeginDrag(m_pressPosition);
    }
    if (m_scroller && m_dragging)
        m_scroller->Drag(position);
    Notify(&IPointerHandler::OnPointerMove, position);
}

void PointerRouter::Release(Vec2 position)
{
    if (m_scroller && m_dragging)
        m_scroller->EndDrag();
    // Handlers hear of the release while m_pressed is still set, since Notify does nothing without
    // it. m_dragging keeps its value too, so they can tell a drag from a tap.
    Notify(&IPointerHandler::OnPointerUp, position);
    m_pressed = nullptr;
    m_scroller = nullptr;
}

void PointerRouter::Wheel(Vec2 position, float notches)
{
    if (const Collider* collider = HitTest(position))
        if (auto* scroller = collider->GetNode().GetComponentInParents<ScrollView>())
            scroller->Wheel(notches);
}

void PointerRouter::Notify(void (IPointerHandler::*hook)(const PointerEvent&), Vec2 position)
{
    if (!m_pressed)
        return;
    // The hit test runs again, so the event says whether the pressed collider is still the
    // frontmost one under the pointer.
    const PointerEvent event{position, m_pressed == HitTest(position), m_dragging};
    const auto& components = m_pressed->GetNode().Components();
    // By index: a handler may add components.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (auto* handler = dynamic_cast<IPointerHandler*>(components[i].get()); handler && components[i]->IsRunning())
            (handler->*hook)(event);
}
} // namespace glimmerpot
