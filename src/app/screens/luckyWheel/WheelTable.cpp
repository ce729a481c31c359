/*
 * Lays out a column of prize rows by walking down from FIRST_ROW_Y. RefreshPositions pairs each
 * row with the definition at the same index, so the list must be sorted and no shorter than the
 * rows, or at() throws. Highlight finds the winner by the ids that this left in the rows, so it
 * has to come second.
 */
#include "app/screens/luckyWheel/WheelTable.hpp"

#include "app/definitions/WheelDefinition.hpp"
#include "app/model/user/WheelSpinVO.hpp"
#include "app/screens/luckyWheel/WheelTableItem.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(WheelTable);

namespace
{
constexpr float FIRST_ROW_Y = -30;
constexpr float LOSER_STEP = 40;
constexpr float WINNER_STEP = 115;
constexpr float SELECTOR_SHIFT = 50;
} // namespace

void WheelTable::Awake()
{
    Selector = GetNode().Require("Selector");
    for (WheelTableItem* item : GetNode().GetComponentsInChildren<WheelTableItem>())
        _Items.emplace_back(item);
}

void WheelTable::RefreshPositions(const std::vector<WheelDefinition>& sortedSegments, const WheelSpinVO& spin)
{
    Selector->SetActive(false);
    float y = FIRST_ROW_Y;
    for (std::size_t row = 0; row < _Items.size(); ++row)
    {
        const int id = sortedSegments.at(row)._Id;
        _Items[row]->Enter(id, spin.PrizeOf(id), y, static_cast<int>(_Items.size() - row));
        y -= _Items[row]->_height;
    }
}

void WheelTable::Highlight(int id)
{
    float top = FIRST_ROW_Y;
    for (const Handle<WheelTableItem>& item : _Items)
    {
        const bool won = item->_Id == id;
        // If the second row wins, the tops run -30, -70, -185: the winner drops to -110, with 80
        // above it and 75 below.
        const float y = won ? top - LOSER_STEP : top;
        item->ShowResult(won, y);
        if (won)
            Select(item->GetNode(), y);
        top -= won ? WINNER_STEP : LOSER_STEP;
    }
}

void WheelTable::Select(Node& row, float y)
{
    Selector->SetActive(true);
    Selector->SetLocalPosition({row.LocalPosition().x + SELECTOR_SHIFT, y});
    // The row is raised after the selector, so that it is drawn over it.
    Selector->SetAsLastSibling();
    row.SetAsLastSibling();
}
} // namespace glimmerpot
