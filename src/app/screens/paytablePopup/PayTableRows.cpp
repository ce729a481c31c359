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
    for (float y = -m_pitch * (static_cast<float>(rows.size()) - 1) / 2; const Pay& pay : rows)
    {
        Node& row = Templates::Instantiate(m_rowTemplate, GetNode());
        row.SetLocalY(y);
        row.Require<Text>("Cells").SetText(std::to_string(pay.cells));
        row.Require<PayTableWinText>("CoinsText").SetValues(bet, pay.multiplier);
        y += m_pitch;
    }
}
} // namespace glimmerpot
