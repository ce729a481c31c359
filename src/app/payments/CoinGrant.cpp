#include "app/payments/CoinGrant.hpp"

#include "app/model/ProfileHelper.hpp"
#include "app/screens/shop/purchaseRewardPopup/PurchaseRewardPopupView.hpp"

namespace glimmerpot
{
/// The popup opens before the coins are credited, so that its opening reports the balance the player had.
PurchaseGrant::Handed CoinGrant::Hand()
{
    const std::int64_t credits = Coins();
    if (credits <= 0)
        return {};
    const bool isPresenting = PurchaseRewardPopupView::Show(credits);
    ProfileHelper::AddSoftCurrency(credits, CurrencyDispatcher::SHOP_CREDITS);
    return {credits, isPresenting};
}

std::int64_t CoinGrant::Coins() const
{
    return ProfileHelper::GetCreditsValueByGameProductId(Product().GameProductId);
}
} // namespace glimmerpot
