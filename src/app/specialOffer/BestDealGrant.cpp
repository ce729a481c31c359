/*
 * Keeps the coins a best deal's popup showed in the profile, by product id, and pays that amount
 * on delivery; a product without a promise is paid what CoinGrant works out.
 */
#include "app/specialOffer/BestDealGrant.hpp"

#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserModel.hpp"
#include "platform/core/Log.hpp"

namespace glimmerpot
{
void BestDealGrant::Promise(const std::string& gameProductId, std::int64_t coins)
{
    // A later promise for the same product replaces the earlier one.
    ProfileHelper::Profile().PromisedBestDeals[gameProductId] = coins;
    ProfileHelper::Profile().Save();
    if (!UserModel::Instance().SaveDurably())
        Log::Warning("The best deal's amount is not on the disk yet");
}

std::int64_t BestDealGrant::Coins() const
{
    const auto& promised = ProfileHelper::Profile().PromisedBestDeals;
    const auto found = promised.find(Product().GameProductId);
    return found == promised.end() ? CoinGrant::Coins() : found->second;
}
} // namespace glimmerpot
