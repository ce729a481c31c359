/*
 * Shrinks a list of nodes and lifts them, so that a strip stays free at the bottom of the screen.
 * The screen's height is read once on waking, and each refresh works from that height and the
 * current strip, so repeated calls do not add up.
 */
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
/// The height up to which the items rise by the whole half band.
constexpr int LOW_SCREEN = 480;
} // namespace

void CanvasScalerShiftY::Refresh()
{
    if (!_CanvasScaler || m_Height <= 0)
        return;
    const auto height = static_cast<float>(m_Height);
    _ScaleFactor = (height - _ShiftYBottom) / height;
    // At a height of 1080 a strip of 90 gives a rise of 480 / 1080 * 90 / 2 = 20; at 480 or less
    // it gives 45.
    const float rise = m_Height <= LOW_SCREEN ? _ShiftYBottom / 2 : LOW_SCREEN / height * _ShiftYBottom / 2;
    for (const Handle<Node>& item : _ScrollItems)
        if (item)
        {
            item->SetLocalPosition({0, rise});
            item->SetScale(_ScaleFactor);
        }
}

void CanvasScalerShiftY::Configure(const Attributes& attributes)
{
    attributes.Read("shiftBottom", _ShiftYBottom);
    attributes.Read("scrollItems", _ScrollItems);
}

void CanvasScalerShiftY::Awake()
{
    _CanvasScaler = GetNode().GetComponent<CanvasScalerCustom>();
    m_Height = static_cast<int>(Application::ScreenSize().y);
}
} // namespace glimmerpot
