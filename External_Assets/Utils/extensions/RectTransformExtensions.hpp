#pragma once

namespace glimmerpot
{
class Node;

enum class AnchorPresets
{
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    /// Leaves the anchors as they are.
    BottomStretch,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll
};

enum class PivotPresets
{
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

namespace RectTransformExtensions
{
/// Makes the node exactly as large as the span of the anchors, and moves it by the offset.
void SetAnchor(Node& node, AnchorPresets preset, int offsetX = 0, int offsetY = 0);
void SetPivot(Node& node, PivotPresets preset);
} // namespace RectTransformExtensions
} // namespace glimmerpot
