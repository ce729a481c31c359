#include "External_Assets/Utils/canvas/ScaleConstantRatio.hpp"

#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(ScaleConstantRatio);

void ScaleConstantRatio::Configure(const Attributes& attributes)
{
    attributes.Read("keepRatio", Enabled);
}

void ScaleConstantRatio::Update()
{
    const Vec2 canvas = CanvasScalerCustom::CanvasScale();
    // Its own scale does the evening out; the node's graphic must not do it a second time.
    GetNode().SetShape(Shape::Fill);
    GetNode().SetScale(Enabled ? std::min(canvas.x, canvas.y) / canvas : Vec2(1));
}
} // namespace glimmerpot
