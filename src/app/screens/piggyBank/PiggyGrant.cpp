/*
 * Pays out the piggy bank for a purchase and reports the coins along with whether the crash popup
 * is really open. Credits and index are read before BreakPiggy, which changes the piggy they
 * describe.
 */
#include "app/screens/piggyBank/PiggyGrant.hpp"

#include "app/model/PiggyBankHelper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/screens/ScreenHolder.hpp"

namespace glimmerpot
{
PurchaseGrant::Handed PiggyGrant::Hand()
{
    constexpr std::string_view POPUP = "PiggyCrashPopup";
    const std::int64_t credits = ProfileHelper::GetCreditsValueByGameProductId(Product().GameProductId);
    const int index = PiggyBankHelper::GetPiggyIndexDefinition();
    PiggyBankHelper::BreakPiggy(credits);
    ScreenHolder::Instance().ShowScreen(POPUP, {credits, index});
    return {credits, ScreenHolder::Instance().IsPopupOpen(POPUP)};
}
} // namespace glimmerpot
