#include "game/components/HighlightLine2.hpp"

#include "platform/render/Polyline.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Templates.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(HighlightLine2);

void HighlightLine2::AddLine(std::span<const Vec2> path, Color color, int sortingOrder)
{
    Node& line = *LinesList.emplace_back(&Templates::Instantiate("Prefabs/WinLine", GetNode()));
    line.SetSortingOrder(sortingOrder);
    line.RequireComponent<Polyline>().SetColor(color);

    const Affine toWorld = line.WorldTransform();
    std::vector<Vec2> points;
    for (const Vec2 point : path)
        points.push_back(toWorld.Unapply(point).value_or(point));
    for (Polyline* stroke : line.GetComponentsInChildren<Polyline>())
        stroke->SetPoints(points);
}

void HighlightLine2::ClearLines()
{
    for (Node* line : std::exchange(LinesList, {}))
        line->Destroy();
}
} // namespace glimmerpot
