#pragma once

#include "platform/core/Signal.hpp"
#include "platform/ui/Collider.hpp"

namespace glimmerpot
{
/// A window onto a larger content node, moved along one axis by drag, inertia and wheel. Past its ends it stretches
/// and springs back. Content that fits stays where it is.
class ScrollView : public Collider
{
public:
    Node& Content() const { return *m_content; }
    /// 0 shows the content's start (left or top), 1 its end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// How large a unit of the content is along the axis in the view's units: below 1 where the content keeps its
    /// shape on a canvas stretched along the axis.
    float ContentScale() const;
    void StopMovement();
    bool IsTapTarget() const override { return false; }

    // From the pointer, in world space.
    void BeginDrag(Vec2 position);
    void Drag(Vec2 position);
    void EndDrag() { m_dragging = false; }
    void Wheel(float notches);

    Signal<> SignalScrolled;

protected:
    void Configure(const Attributes& attributes) override;
    void OnDisable() override;

private:
    /// The content's local positions that show its start and its end.
    struct Travel
    {
        float start;
        float end;

        float Clamp(float position) const;
    };

    void Update() override;
    void Coast();
    void PlaceThumb();
    Travel GetTravel() const;
    float Position() const;
    void MoveTo(float position);
    float AlongAxis(Vec2 worldPosition) const;

    Handle<Node> m_content;
    Handle<Node> m_thumb;
    int m_axis = 0;
    bool m_dragging = false;
    float m_grabOffset = 0;
    float m_lastPosition = 0;
    float m_velocity = 0;
};
} // namespace glimmerpot
