/*
 * Fills a paytable template with the figures of the current machine. Init looks up the rules by
 * the level's prefab id, settles one bet, and hands both to the components below its node, so that
 * all amounts on the table agree. A level must be selected before the call, because the slot
 * definition is used without a null check.
 */
#include "app/screens/paytablePopup/MachinePayTable.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsDefinition.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/screens/paytablePopup/PayLineChart.hpp"
#include "app/screens/paytablePopup/PayTableRows.hpp"
#include "app/screens/paytablePopup/PayTableWinText.hpp"
#include "game/LevelEngine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(MachinePayTable);

void MachinePayTable::Init()
{
    const SlotsDefinition& slot = *LevelScreenView::Instance()._CurrentSlotsDefinition;
    const MachineRules& rules = MachineRules::Of(FindMachine(slot._LevelPrefabId).value());
    const std::int64_t bet = ShownBet();

    // The single amounts come before the rows: filling the rows creates further PayTableWinText
    // components, which this loop would overwrite with the pay of their own symbol and cells.
    for (PayTableWinText* amount : GetNode().GetComponentsInChildren<PayTableWinText>())
        amount->Fill(rules.Pays(), bet);
    for (PayTableRows* rows : GetNode().GetComponentsInChildren<PayTableRows>())
        rows->Fill(rules.Pays(), bet);
    for (PayLineChart* chart : GetNode().GetComponentsInChildren<PayLineChart>())
        chart->Fill(rules);
    GetNode().Require<Text>("Bet").SetText("AT A BET OF " + StringHelper::FormatCurrency(bet));
}

// Without a level engine there is no bet to read, so the player's level and the selected slot
// decide.
std::int64_t MachinePayTable::ShownBet()
{
    if (const LevelEngine* machine = LevelEngine::Find())
        return machine->_bet;
    return ProfileHelper::GetMaxBetByPlayerLevel(ProfileHelper::GetPlayerLevel(),
                                                 LevelScreenView::Instance()._CurrentSlotsDefinition->_SlotId);
}
} // namespace glimmerpot
