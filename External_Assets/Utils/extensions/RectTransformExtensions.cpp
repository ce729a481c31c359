/*
 * Turns presets into anchor and pivot coordinates, with x running rightward and y upward. The
 * first nine values of either enum index a grid of points, and the later anchor presets index a
 * table of rectangles, so the order of the enums must match both.
 */
#include "External_Assets/Utils/extensions/RectTransformExtensions.hpp"

#include "platform/scene/Node.hpp"

namespace glimmerpot
{
namespace
{
/// The nine points that both kinds of preset begin with, row by row from the top left.
Vec2 GridPoint(int index)
{
    // Index 5 is column 2 of row 1, which gives (1, 0.5).
    const Vec2 cell(index % 3, index / 3);
    return {cell.x / 2, 1 - cell.y / 2};
}

/// From `VertStretchLeft` on.
constexpr Rect STRETCHES[] = {{{0, 0}, {0, 1}},       {{1, 0}, {1, 1}}, {{0.5f, 0}, {0.5f, 1}}, {{0, 1}, {1, 1}},
                              {{0, 0.5f}, {1, 0.5f}}, {{0, 0}, {1, 0}}, {{0, 0}, {1, 1}}};
} // namespace

void RectTransformExtensions::SetAnchor(Node& node, AnchorPresets preset, int offsetX, int offsetY)
{
    node.SetSizeDelta({0, 0});
    node.SetAnchoredPosition(Vec2(offsetX, offsetY));

    const int index = static_cast<int>(preset);
    // `BottomStretch` gives -1 here and matches neither branch below.
    const int stretch = index - static_cast<int>(AnchorPresets::VertStretchLeft);
    if (preset <= AnchorPresets::BottomRight)
        node.SetAnchors(GridPoint(index), GridPoint(index));
    else if (stretch >= 0 && stretch < std::ssize(STRETCHES))
        node.SetAnchors(STRETCHES[stretch].min, STRETCHES[stretch].max);
}

void RectTransformExtensions::SetPivot(Node& node, PivotPresets preset)
{
    if (preset <= PivotPresets::BottomRight)
        node.SetPivot(GridPoint(static_cast<int>(preset)));
}
} // namespace glimmerpot
