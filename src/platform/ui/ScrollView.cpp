/*
 * Moves a content node along one axis behind a clipping window. The limits come from GetTravel,
 * worked out afresh from the current sizes, and changes of position go through MoveTo. During a
 * drag, Drag sets the position and Update measures the speed; after EndDrag, Coast spends that
 * speed and pulls any overshoot back. BeginDrag must come before Drag, because it records the grab
 * offset.
 */
#include "platform/ui/ScrollView.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <algorithm>
#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(ScrollView);

namespace
{
// Speeds are in units per frame, and shares are of one frame.
constexpr float FRICTION = 0.94f;
constexpr float EDGE_FRICTION = 0.6f;
constexpr float SPRING = 0.2f;
constexpr float STRETCH = 0.35f;
constexpr float WHEEL_SPEED = 8;
constexpr float AT_REST = 0.05f;
} // namespace

float ScrollView::Travel::Clamp(float position) const
{
    // Along x the start is the larger value, so the bounds are put in order first; std::clamp
    // needs the lower one first.
    return std::clamp(position, std::min(start, end), std::max(start, end));
}

float ScrollView::NormalizedPosition() const
{
    const Travel travel = GetTravel();
    return travel.start == travel.end ? 0 : (Position() - travel.start) / (travel.end - travel.start);
}

void ScrollView::SetNormalizedPosition(float position)
{
    const Travel travel = GetTravel();
    StopMovement();
    MoveTo(travel.Clamp(std::lerp(travel.start, travel.end, position)));
}

void ScrollView::StopMovement()
{
    m_velocity = 0;
}

void ScrollView::BeginDrag(Vec2 position)
{
    m_dragging = true;
    m_lastPosition = Position();
    m_grabOffset = Position() - AlongAxis(position);
}

void ScrollView::Drag(Vec2 position)
{
    const Travel travel = GetTravel();
    const float wanted = AlongAxis(position) + m_grabOffset;
    // Inside the travel both ends of the lerp are equal and the content follows the pointer. Past
    // a limit of 100, a wanted 140 gives 100 + 0.35 * 40 = 114.
    if (m_dragging && travel.start != travel.end)
        MoveTo(std::lerp(travel.Clamp(wanted), wanted, STRETCH));
}

void ScrollView::Wheel(float notches)
{
    // The signs make a positive notch lead towards the start on either axis: left by a larger x,
    // top by a smaller y.
    m_velocity += (m_axis == 0 ? notches : -notches) * WHEEL_SPEED;
}

void ScrollView::Configure(const Attributes& attributes)
{
    Collider::Configure(attributes);
    m_content = attributes.Require<Handle<Node>>("content");
    attributes.Read("thumb", m_thumb);
    attributes.Read("axis", m_axis, {{"x", 0}, {"y", 1}});
    GetNode().SetClips(true);
}

void ScrollView::OnDisable()
{
    m_dragging = false;
    StopMovement();
}

void ScrollView::Update()
{
    if (m_dragging)
    {
        // Averaging smooths the speed and halves it with each frame the pointer rests, so a drag
        // held still before release ends without a fling.
        m_velocity = std::lerp(m_velocity, Position() - m_lastPosition, 0.5f);
        m_lastPosition = Position();
    }
    else
        Coast();
    PlaceThumb();
}

void ScrollView::Coast()
{
    const Travel travel = GetTravel();
    if (travel.start == travel.end)
        return StopMovement();
    const float moved = Position() + m_velocity;
    const float excess = moved - travel.Clamp(moved);
    m_velocity *= excess == 0 ? FRICTION : EDGE_FRICTION;
    if (std::abs(m_velocity) < AT_REST)
        StopMovement();
    // With the limit at 100, content resting at 120 has an excess of 20 and goes to 116, then
    // 112.8, until less than 0.05 is left and it is set on the limit.
    MoveTo(std::abs(excess) < AT_REST ? moved - excess : moved - excess * SPRING);
}

void ScrollView::PlaceThumb()
{
    if (!m_thumb)
        return;
    const float room = (m_thumb->Parent()->Size() - m_thumb->Size())[m_axis];
    const float share = std::clamp(NormalizedPosition(), 0.0f, 1.0f) - 0.5f;
    Vec2 position = m_thumb->AnchoredPosition();
    position[m_axis] = room * (m_axis == 0 ? share : -share);
    m_thumb->SetAnchoredPosition(position);
}

ScrollView::Travel ScrollView::GetTravel() const
{
    const Rect window = GetNode().LocalRect();
    const float scale = ContentScale();
    const Rect content{m_content->LocalRect().min * scale, m_content->LocalRect().max * scale};
    if (content.Size()[m_axis] <= window.Size()[m_axis])
        return {Position(), Position()};
    const float low = (window.min - content.min)[m_axis];
    const float high = (window.max - content.max)[m_axis];
    // A window of -50 to 50 over content of -150 to 150 gives low 100 and high -100: x starts at
    // 100, showing the left edge, and y at -100, showing the top.
    return m_axis == 0 ? Travel{low, high} : Travel{high, low};
}

float ScrollView::ContentScale() const
{
    const Affine placed = m_content->LocalTransform(GetNode().LocalRect(), GetNode().WorldTransform());
    return glm::length(m_axis == 0 ? placed.x : placed.y);
}

float ScrollView::Position() const
{
    return m_content->LocalPosition()[m_axis];
}

void ScrollView::MoveTo(float position)
{
    Vec2 local = m_content->LocalPosition();
    if (position == std::exchange(local[m_axis], position))
        return;
    m_content->SetLocalPosition(local);
    SignalScrolled.Dispatch();
}

float ScrollView::AlongAxis(Vec2 worldPosition) const
{
    return GetNode().WorldTransform().Unapply(worldPosition).value_or(Vec2(0))[m_axis];
}
} // namespace glimmerpot
