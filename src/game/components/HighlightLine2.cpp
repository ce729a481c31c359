#include "game/components/HighlightLine2.hpp"

#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "platform/render/Polyline.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(HighlightLine2);

namespace
{
/// In design units of the canvas.
constexpr float LINE_WIDTH = 2;
} // namespace

void HighlightLine2::AddLine(std::span<const Vec2> path, Color color, int sortingOrder)
{
    Node& line = *LinesList.emplace_back(&GetNode().CreateChild("Line"));
    line.SetSortingOrder(sortingOrder);
    Polyline& stroke = line.AddComponent<Polyline>();
    stroke.SetColor(color);
    stroke.SetAdditive(true);

    // The points are kept in the line's own space, so that it stays with the machine when that shakes or is resized;
    // its width is two design units of the canvas on screen, whatever the scale of the machine.
    const Affine toWorld = line.WorldTransform();
    const float worldPerLocal = glm::length(toWorld.y);
    stroke.SetWidth(worldPerLocal > 0 ? LINE_WIDTH * CanvasScalerCustom::CanvasScale().y / worldPerLocal : LINE_WIDTH);
    std::vector<Vec2> points;
    for (const Vec2 point : path)
        points.push_back(toWorld.Unapply(point).value_or(point));
    stroke.SetPoints(std::move(points));
}

void HighlightLine2::ClearLines()
{
    for (Node* line : std::exchange(LinesList, {}))
        line->Destroy();
}
} // namespace glimmerpot
