/*
 * Builds one row for each pay of a symbol, centred on the node, and shrinks the rows when they
 * would not fit its height. "symbol" is required, while "pitch" and "row" have defaults.
 */
#include "app/screens/paytablePopup/PayTableRows.hpp"

#include "app/screens/paytablePopup/PayTableWinText.hpp"
#include "game/common/PayTable.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(PayTableRows);

void PayTableRows::Configure(const Attributes& attributes)
{
    m_symbol = attributes.Require<int>("symbol");
    attributes.Read("pitch", m_pitch);
    attributes.Read("row", m_rowTemplate);
}

void PayTableRows::Fill(const PayTable& pays, std::int64_t bet)
{
    const std::vector<Pay>& rows = pays.PaysOf(m_symbol);
    GetNode().DestroyChildren();
    // A long list is set smaller, to stay on its card.
    constexpr float MARGINS = 18;
    const auto count = static_cast<float>(rows.size());
    const float room = GetNode().Size().y - MARGINS;
    // With a height of 138 the room is 120: 4 rows keep the pitch of 23, but 8 rows get 15 and a
    // scale of 15 / 23, and run from y = -52.5 to 52.5. A node without height sets no limit.
    const float pitch = room > 0 ? std::min(m_pitch, room / count) : m_pitch;
    for (float y = -pitch * (count - 1) / 2; const Pay& pay : rows)
    {
        Node& row = Templates::Instantiate(m_rowTemplate, GetNode());
        row.SetLocalY(y);
        row.SetScale(pitch / m_pitch);
        row.Require<Text>("Cells").SetText(std::to_string(pay.cells));
        row.Require<PayTableWinText>("CoinsText").SetValues(bet, pay.multiplier);
        y += pitch;
    }
}
} // namespace glimmerpot
