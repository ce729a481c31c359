/*
 * Sizes an image to fill the window by undoing the canvas scale: the window's pixels are divided
 * by the pixels per design unit, and the node's own scale takes the picture from its natural size
 * to that area. It reads the results of the canvas's last fit, so a later fit shows only after
 * another refresh.
 */
#include "External_Assets/Utils/canvas/ScaleImageFullscreen.hpp"

#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ScaleImageFullscreen);

void ScaleImageFullscreen::Refresh() const
{
    const auto* image = GetNode().GetComponent<Image>();
    const auto* canvas = CanvasScalerCustom::Find();
    if (!image || !canvas)
        return;

    const Sprite& sprite = image->GetSprite();
    const float bands = EnabledCanvasShift && sprite ? canvas->_ShiftYBottom + canvas->_ShiftYTop : 0;
    // A window of 1920 by 1080 with 90 pixels of bands and a scale of 2 gives 960 by 495 units.
    const Vec2 area = Vec2(canvas->_ScreenWidth, canvas->_ScreenHeight - bands) / CanvasScalerCustom::CanvasScale();
    // It covers the window whatever the picture's proportions.
    GetNode().SetShape(Shape::Fill);
    GetNode().SetSize(sprite ? sprite.Size() : area);
    GetNode().SetScale(sprite ? area / sprite.Size() : Vec2(1));
    // The canvas is raised by `_ShiftY` pixels, so the image moves down by as much, in design
    // units, to stay centred on the window.
    GetNode().SetLocalPosition({0, EnabledCanvasShift ? 0 : -canvas->_ShiftY / canvas->_CanvasScaleY});
}

void ScaleImageFullscreen::Configure(const Attributes& attributes)
{
    attributes.Read("canvasShift", EnabledCanvasShift);
    attributes.Read("autoUpdate", AutoUpdate);
}

void ScaleImageFullscreen::Update()
{
    if (AutoUpdate)
        Refresh();
}
} // namespace glimmerpot
