/*
 * Spreads a configured path over the strokes below the node, one leg each, in the order in which
 * the node lists them.
 */
#include "game/components/HighlightLine.hpp"

#include "platform/render/Polyline.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(HighlightLine);

void HighlightLine::Configure(const Attributes& attributes)
{
    attributes.Read("path", _path);
}

void HighlightLine::Start()
{
    constexpr int FIRST_SORTING_ORDER = 5;
    for (Polyline* stroke : GetNode().GetComponentsInChildren<Polyline>())
        stroke->GetNode().SetSortingOrder(FIRST_SORTING_ORDER);
}

void HighlightLine::DrawLines(Color color, int sortingOrder)
{
    // Leg 1 takes numbers 2 and 3 as its start and 4 and 5 as its end. Three legs thus need eight
    // numbers; with fewer, at() throws std::out_of_range.
    const auto point = [this](std::size_t index) { return Vec2(_path.at(2 * index), _path.at(2 * index + 1)); };
    for (std::size_t leg = 0; Polyline * stroke : GetNode().GetComponentsInChildren<Polyline>())
    {
        stroke->SetPoints({point(leg), point(leg + 1)});
        stroke->SetColor(color);
        stroke->GetNode().SetSortingOrder(sortingOrder);
        ++leg;
    }
    SetVisible(true);
}

void HighlightLine::SetVisible(bool visible)
{
    // Points and colour are left alone, so hiding does not discard them.
    for (Polyline* stroke : GetNode().GetComponentsInChildren<Polyline>())
        stroke->SetEnabled(visible);
}
} // namespace glimmerpot
