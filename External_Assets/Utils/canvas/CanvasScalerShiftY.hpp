#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

namespace glimmerpot
{
class CanvasScalerCustom;

/// Makes room for a band at the bottom of the screen: shrinks the scroll items so that they fit above it and raises
/// them by half of it. Works only beside a `CanvasScalerCustom`.
/// In templates: `<Add.CanvasScalerShiftY shiftYBottom="50" scrollItems="List Grid"/>`.
class CanvasScalerShiftY : public Component
{
public:
    void Refresh();

    /// The band's height, in pixels.
    float _ShiftYBottom = 0;
    /// The last scale given to the items.
    float _ScaleFactor = 1;
    std::vector<Handle<Node>> _ScrollItems;

private:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

    Handle<CanvasScalerCustom> _CanvasScaler;
    /// The window's height when the component woke, in pixels.
    int m_Height = 0;
};
} // namespace glimmerpot
