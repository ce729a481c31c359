#include "app/screens/piggyBank/PiggyGrant.hpp"

#include "app/model/PiggyBankHelper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/screens/ScreenHolder.hpp"

namespace glimmerpot
{
std::int64_t PiggyGrant::Record()
{
    const std::int64_t credits = ProfileHelper::GetCreditsValueByGameProductId(Product().GameProductId);
    m_index = PiggyBankHelper::GetPiggyIndexDefinition();
    PiggyBankHelper::BreakPiggy(credits);
    return credits;
}

bool PiggyGrant::Present(std::int64_t credits)
{
    constexpr std::string_view POPUP = "PiggyCrashPopup";
    ScreenHolder::Instance().ShowScreen(POPUP, {credits, m_index});
    return ScreenHolder::Instance().IsPopupOpen(POPUP);
}
} // namespace glimmerpot
