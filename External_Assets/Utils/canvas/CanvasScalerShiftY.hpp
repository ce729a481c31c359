#pragma once

#include "platform/scene/Node.hpp"

#include <vector>

namespace glimmerpot
{
class CanvasScalerCustom;

/// Makes room for a banner at the bottom by shrinking the scroll items and raising them by half its height; on a
/// screen higher than 480 pixels the rise is scaled down to what it would be on one of 480.
class CanvasScalerShiftY : public Component
{
public:
    /// Needs a `CanvasScalerCustom` on the same node; without one it does nothing.
    void Refresh();

    /// Pixels kept free at the bottom.
    float _ShiftYBottom = 0;
    /// The scale that `Refresh` gave the items last.
    float _ScaleFactor = 1;
    std::vector<Handle<Node>> _ScrollItems;

private:
    /// Reads "shiftBottom" and "scrollItems".
    void Configure(const Attributes& attributes) override;
    void Awake() override;

    Handle<CanvasScalerCustom> _CanvasScaler;
    /// The screen's height when this was made.
    int m_Height = 0;
};
} // namespace glimmerpot
