#include "app/model/ProfileHelper.hpp"

#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/payments/ProductCategoryIds.hpp"
#include "app/payments/PurchaseProcess.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Random.hpp"

#include <deque>

namespace glimmerpot
{
namespace
{
using Category = ProductCategoryIds;

struct Purchases
{
    /// The head is being granted, or waits for the popups of its grant to close.
    std::deque<GameProductVo> toProcess;
    Signal<> granted;
};

/// A random GUID in its 36-character form.
std::string NewTransactionId()
{
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& c : id)
        if (c == 'x')
            c = DIGITS[Random::Range(0, static_cast<int>(DIGITS.size()))];
    return id;
}

/// Hands over what was bought, and returns the coins that went straight to the balance.
std::int64_t Deliver(const GameProductVo& product)
{
    // A wheel pays its prize itself, once it has turned.
    if (product.CategoryId == Category::CATEGORY_OFFER_DEAL_OF_FUN || product.CategoryId == Category::CATEGORY_RESPIN)
        return 0;

    const std::int64_t credits = ProfileHelper::GetCreditsValueByGameProductId(product.GameProductId);
    if (credits > 0)
        ProfileHelper::AddSoftCurrency(credits, CurrencyDispatcher::SHOP_CREDITS);
    return credits;
}

void RecordPurchase(const GameProductVo& product, std::int64_t credits)
{
    UserProfileVo& profile = ProfileHelper::Profile();
    profile.ProductsOwnedList.push_back({
        .GameProductId = product.GameProductId,
        .CategoryId = product.CategoryId,
        .PurchaseProductId = product.PurchaseProductId,
        .BasePrice = ProfileHelper::GetBasePriceDynamicByGameProductId(product.GameProductId),
        .PurchaseTier = product.PurchaseTier,
        .DateTimeBought = TimeManager::Instance().GetCurrentTime(),
        .Session = profile.SessionCounter,
        .CreditsPurchased = credits,
        .ImpressionBuySomethingNumber = profile.ImpressionBuySomethingCounter,
    });
    profile.ImpressionsToDecreasePurchaseTier = AllDefinitions::IMPRESSSIONS_PURCHASE_TIER_DECREASE;
    profile.SpinsAfterPurchaseCounter = AllDefinitions::LOOSE_BRAIN_OFF_SPINS_AFTER_PURCHASE;
    profile.Save();
}

/// Reports name the first store, whichever one sold; a price that the store has not told is reported as 0.
void ReportPayment(const GameProductVo& product, const std::string& token, std::int64_t balanceBefore)
{
    const PurchaseProductVo* entry =
        PurchaseProcess::ProductFactory().GetPurchaseProductById(product.PurchaseProductId);
    const StoreProduct paid = entry ? entry->StoreProduct.value_or(StoreProduct{}) : StoreProduct{};
    AnalyticsWrapper::TrackRealPayment(PurchaseProductVo::FIRST_STORE, token, product.PurchaseProductId,
                                       product.GameProductId, paid.isoCurrencyCode, paid.localizedPrice,
                                       entry ? entry->BasePriceDynamic : 0, balanceBefore);
}
} // namespace

Signal<>& ProfileHelper::SIGNAL_PURCHASE_SUCCESS()
{
    return PerRun<Purchases>().granted;
}

void ProfileHelper::ProcessValidPurchase(const GameProductVo& gameProduct, const std::string& transactionId)
{
    auto& queue = PerRun<Purchases>().toProcess;
    queue.emplace_back(gameProduct).TransactionId = transactionId.empty() ? NewTransactionId() : transactionId;
    if (queue.size() == 1)
        ProcessNextPurchase();
}

void ProfileHelper::ProcessFailedPurchase(const GameProductVo* gameProduct)
{
    if (!gameProduct)
        AnalyticsWrapper::TrackException("ProfileScript/ProcessFailedPurchase/ GameProductVo je NULL! ");
}

void ProfileHelper::PurchaseSuccessComplete()
{
    auto& queue = PerRun<Purchases>().toProcess;
    if (!queue.empty())
        queue.pop_front();
    ProcessNextPurchase();
}

void ProfileHelper::ProcessNextPurchase()
{
    const auto& queue = PerRun<Purchases>().toProcess;
    if (queue.empty())
        return;
    // A copy, because a popup that closes during the grant takes the head off the queue.
    const GameProductVo head = queue.front();
    ProcessValidPurchase2(head, head.TransactionId);
}

void ProfileHelper::ProcessValidPurchase2(const GameProductVo& gameProduct, const std::string& purchaseToken)
{
    const std::int64_t balanceBefore = GetSoftCurrency();
    RecordPurchase(gameProduct, Deliver(gameProduct));
    ReportPayment(gameProduct, purchaseToken, balanceBefore);
    RefreshPurchaseTier(gameProduct);
    SIGNAL_PURCHASE_SUCCESS().Dispatch();
}
} // namespace glimmerpot
