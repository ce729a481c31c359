#pragma once

#include "External_Assets/QVFX/motion/Motion.hpp"

#include <vector>

namespace glimmerpot
{
/// Leads a node along a path of other nodes at an even speed, anew whenever it is enabled.
class PointsMove : public Motion
{
public:
    void Reset();

    bool _Loop = false;
    /// Begin on the point `_IndexStart` instead of travelling to the first one.
    bool _FistPositionSet = false;
    /// Design units a second.
    float _Speed = 0;
    std::vector<Handle<Node>> _Positions;
    int _IndexStart = 0;

private:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override { Reset(); }
    void Update2() override;
    void TakeNextPoint();
    /// In the space of the moved node's parent, so that the path holds when the canvas is scaled or refitted.
    std::optional<Vec2> PlaceOf(int point) const;

    /// The point being travelled to, and the one that comes after it.
    int m_TargetPoint = 0;
    int m_Index = 0;
    bool m_Finished = true;
};
} // namespace glimmerpot
