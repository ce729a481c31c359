#include "app/payments/CoinGrant.hpp"

#include "app/model/ProfileHelper.hpp"
#include "app/screens/shop/purchaseRewardPopup/PurchaseRewardPopupView.hpp"

namespace glimmerpot
{
std::int64_t CoinGrant::Record()
{
    const std::int64_t credits = Coins();
    if (credits > 0)
        ProfileHelper::AddSoftCurrency(credits, CurrencyDispatcher::SHOP_CREDITS);
    return credits;
}

bool CoinGrant::Present(std::int64_t credits)
{
    return credits > 0 && PurchaseRewardPopupView::Show(credits);
}

std::int64_t CoinGrant::Coins() const
{
    return ProfileHelper::GetCreditsValueByGameProductId(Product().GameProductId);
}
} // namespace glimmerpot
