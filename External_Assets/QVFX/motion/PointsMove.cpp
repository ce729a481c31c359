/*
 * Walks a node through a list of points, with `m_TargetPoint` as the goal and `m_Index` as the one
 * queued behind it. Reset() picks the start, and Update2() steps toward the goal and calls
 * TakeNextPoint() on arrival.
 */
#include "External_Assets/QVFX/motion/PointsMove.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(PointsMove);

void PointsMove::Reset()
{
    // A start outside the list leaves the state as it was, so a node that has never set off stays
    // put.
    if (_IndexStart < 0 || _IndexStart >= std::ssize(_Positions))
        return;
    m_Finished = false;
    m_TargetPoint = 0;
    m_Index = _IndexStart;
    if (!_FistPositionSet || _Positions.size() < 2)
        return;

    Target().SetLocalPosition(PlaceOf(m_Index++).value_or(Target().LocalPosition()));
    TakeNextPoint();
}

void PointsMove::Configure(const Attributes& attributes)
{
    Motion::Configure(attributes);
    attributes.Read("loop", _Loop);
    attributes.Read("firstPositionSet", _FistPositionSet);
    attributes.Read("speed", _Speed);
    attributes.Read("positions", _Positions);
    attributes.Read("indexStart", _IndexStart);
}

void PointsMove::Update2()
{
    const std::optional<Vec2> goal = m_Finished ? std::nullopt : PlaceOf(m_TargetPoint);
    if (!goal)
        return;
    const Vec2 position = Target().LocalPosition();
    const float distance = glm::distance(position, *goal);
    const float step = _Speed * GetDeltaTime();
    // Less than one unit left counts as arrival. The goal was read before this call, so this frame
    // still heads for the old point.
    if (distance - step < 1)
        TakeNextPoint();
    // At the end of the path the node lands exactly on the last point. Otherwise a step as long as
    // the distance lands there too, which avoids overshooting and dividing by a distance of 0.
    Target().SetLocalPosition(m_Finished || step >= distance ? *goal : glm::mix(position, *goal, step / distance));
}

void PointsMove::TakeNextPoint()
{
    if (_Loop && m_Index >= std::ssize(_Positions))
        m_Index = 0;
    m_Finished = m_Index >= std::ssize(_Positions);
    m_TargetPoint = m_Index++;
}

// An empty handle gives no place, and Update2() then waits without moving on. The moved node must
// have a parent.
std::optional<Vec2> PointsMove::PlaceOf(int point) const
{
    if (point >= std::ssize(_Positions) || !_Positions[point])
        return std::nullopt;
    return Target().Parent()->WorldTransform().Unapply(_Positions[point]->WorldPosition());
}
} // namespace glimmerpot
