#include "app/model/user/ProfileCarryOver.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
/// A purchase is the same one when it was bought of the same product at the same moment in the same session.
bool IsSamePurchase(const BoughtGameProductVO& a, const BoughtGameProductVO& b)
{
    return a.GameProductId == b.GameProductId && a.DateTimeBought == b.DateTimeBought && a.Session == b.Session &&
           a.CreditsPurchased == b.CreditsPurchased;
}
} // namespace

void ProfileCarryOver::Into(UserProfileVo& newer, const UserProfileVo& local)
{
    CarryPurchases(newer, local);
    CarryTransactionIds(newer, local);
    newer.OwedWin = local.OwedWin;
    newer.OwedLevelUpReward = local.OwedLevelUpReward;
    newer.OwedWheelSpin = local.OwedWheelSpin;
}

/// Each purchase of `newer` accounts for one equal purchase of `local`, so that two alike are both kept.
void ProfileCarryOver::CarryPurchases(UserProfileVo& newer, const UserProfileVo& local)
{
    std::vector<BoughtGameProductVO> unmatched = newer.ProductsOwnedList;
    for (const BoughtGameProductVO& purchase : local.ProductsOwnedList)
    {
        const auto same =
            std::ranges::find_if(unmatched, [&](const auto& other) { return IsSamePurchase(other, purchase); });
        if (same == unmatched.end())
        {
            Credit(newer, purchase);
            continue;
        }
        // The newer profile has the purchase from before its wheel paid here.
        if (same->WheelCredits == 0 && purchase.WheelCredits > 0)
            CreditWheelWin(newer, *same, purchase.WheelCredits);
        unmatched.erase(same);
    }
    std::ranges::stable_sort(newer.ProductsOwnedList, {}, &BoughtGameProductVO::DateTimeBought);
}

/// A wheel's purchase grants no coins itself; those that its wheel paid are carried with it.
void ProfileCarryOver::Credit(UserProfileVo& newer, const BoughtGameProductVO& purchase)
{
    newer.SoftCurrency = MathHelper::SaturatingAdd(newer.SoftCurrency, purchase.CreditsPurchased);
    newer.SoftCurrency = MathHelper::SaturatingAdd(newer.SoftCurrency, purchase.WheelCredits);
    newer.ProductsOwnedList.push_back(purchase);
}

void ProfileCarryOver::CreditWheelWin(UserProfileVo& newer, const BoughtGameProductVO& same, std::int64_t credits)
{
    const auto held = std::ranges::find_if(newer.ProductsOwnedList, [&](const BoughtGameProductVO& purchase) {
        return IsSamePurchase(purchase, same) && purchase.WheelCredits == 0;
    });
    if (held == newer.ProductsOwnedList.end())
        return;
    held->WheelCredits = credits;
    newer.SoftCurrency = MathHelper::SaturatingAdd(newer.SoftCurrency, credits);
}

/// Without its id a purchase that the store delivers again would be granted again.
void ProfileCarryOver::CarryTransactionIds(UserProfileVo& newer, const UserProfileVo& local)
{
    for (const std::string& id : local.GrantedTransactionIds)
        if (std::ranges::find(newer.GrantedTransactionIds, id) == newer.GrantedTransactionIds.end())
            newer.GrantedTransactionIds.push_back(id);
}
} // namespace glimmerpot
