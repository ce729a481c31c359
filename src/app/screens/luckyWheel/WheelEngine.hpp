#pragma once

#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"
#include "platform/tween/Sequence.hpp"

#include <vector>

namespace glimmerpot
{
/// Turns the node "BodyWheel" until a drawn segment rests under the pointer at the top.
class WheelEngine : public Component
{
public:
    virtual void Spin();
    /// Ends a spin where it is, without a result.
    virtual void Halt();

    /// With the id of the segment that won.
    Signal<int> _SIGNAL_COMPLETED;
    bool _isSpining = false;
    /// The segments' ids, counter-clockwise from the top of the wheel at rest.
    std::vector<int> _Ids{1, 5, 8, 3, 6, 9, 2, 7, 4, 10};

protected:
    void Awake() override;
    /// One of `_Ids`, all equally likely.
    virtual int GetRandomId();
    virtual void SpinCompleted();

    Handle<Node> BodyWheel;

private:
    static constexpr float m_RotationTimeCoef = 0.0025f; ///< Seconds to a degree.
    static constexpr int m_timesRotation = 6;

    int m_SelectedIdByIndex = 0;
    int m_AngleOfPart = 0;
    Sequence m_turn;
};
} // namespace glimmerpot
