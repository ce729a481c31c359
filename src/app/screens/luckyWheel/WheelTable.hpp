#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

namespace glimmerpot
{
class WheelTableItem;
struct WheelDefinition;
struct WheelSpinVO;

/// The prizes beside a wheel, the greatest on top. Its rows hang from its node's origin.
class WheelTable : public Component
{
public:
    /// Lets the rows fly in, the bottom one first.
    void RefreshPositions(const std::vector<WheelDefinition>& sortedSegments, const WheelSpinVO& spin);
    /// Makes room for the row of that segment and puts the selector behind it.
    void Highlight(int id);

private:
    void Awake() override;
    void Select(Node& row, float y);

    Handle<Node> Selector;
    /// From the top; their order among the siblings is only that of drawing.
    std::vector<Handle<WheelTableItem>> _Items;
};
} // namespace glimmerpot
