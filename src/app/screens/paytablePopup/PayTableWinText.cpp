/*
 * Turns a multiplier and a bet into a formatted amount of coins. Fill looks the multiplier up by
 * the configured symbol and cells, while PayTableRows calls SetValues directly with a multiplier
 * of its own, so "factor" has no effect there.
 */
#include "app/screens/paytablePopup/PayTableWinText.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "game/common/Coins.hpp"
#include "game/common/PayTable.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(PayTableWinText);

void PayTableWinText::Configure(const Attributes& attributes)
{
    attributes.Read("symbol", m_symbol);
    attributes.Read("cells", m_cells);
    attributes.Read("factor", m_factor);
}

void PayTableWinText::Fill(const PayTable& pays, std::int64_t bet)
{
    // A multiplier of 2.5 with a factor of 2 is shown as a pay of 5 times the bet.
    SetValues(bet, pays.Multiplier(m_symbol, m_cells) * m_factor);
}

void PayTableWinText::SetValues(std::int64_t bet, float multiplier)
{
    GetNode().RequireComponent<Text>().SetText(StringHelper::FormatCurrency(CoinsFor(multiplier, bet), true));
}
} // namespace glimmerpot
