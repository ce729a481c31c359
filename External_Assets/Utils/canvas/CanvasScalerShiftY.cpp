#include "External_Assets/Utils/canvas/CanvasScalerShiftY.hpp"

#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(CanvasScalerShiftY);

namespace
{
/// A window up to this many pixels high raises the items by half the band; a taller one by as much in this scale.
constexpr int DESIGN_HEIGHT = 480;
} // namespace

void CanvasScalerShiftY::Refresh()
{
    if (!_CanvasScaler || m_Height <= 0)
        return;
    const auto height = static_cast<float>(m_Height);
    for (const Handle<Node>& item : _ScrollItems)
    {
        if (!item)
            continue;
        _ScaleFactor = (height - _ShiftYBottom) / height;
        const float pixelsPerUnit = m_Height <= DESIGN_HEIGHT ? 1 : DESIGN_HEIGHT / height;
        item->SetLocalPosition({0, pixelsPerUnit * _ShiftYBottom * 0.5f});
        item->SetScale(_ScaleFactor);
    }
}

void CanvasScalerShiftY::Configure(const Attributes& attributes)
{
    attributes.Read("shiftYBottom", _ShiftYBottom);
    attributes.Read("scrollItems", _ScrollItems);
}

void CanvasScalerShiftY::Awake()
{
    _CanvasScaler = GetNode().GetComponent<CanvasScalerCustom>();
    m_Height = static_cast<int>(Application::ScreenSize().y);
}
} // namespace glimmerpot
