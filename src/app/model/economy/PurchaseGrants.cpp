/*
 * Passes purchases on to the per-run PurchaseQueue, which holds the known transactions and the
 * signal for granted ones. ProcessValidPurchase makes sure that each purchase has a transaction id
 * before it is queued.
 */
#include "app/model/ProfileHelper.hpp"

#include "app/components/AnalyticsWrapper.hpp"
#include "app/payments/PurchaseQueue.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Random.hpp"

namespace glimmerpot
{
namespace
{
/// A random GUID in its 36-character form.
std::string NewTransactionId()
{
    constexpr std::string_view DIGITS = "0123456789abcdef";
    // Only the x places are drawn. The fixed 4 and 8 mark the version and the variant of a random
    // GUID.
    std::string id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& c : id)
        if (c == 'x')
            c = DIGITS[Random::Range(0, static_cast<int>(DIGITS.size()))];
    return id;
}
} // namespace

Signal<>& ProfileHelper::SIGNAL_PURCHASE_SUCCESS()
{
    return PerRun<PurchaseQueue>().SignalGranted;
}

void ProfileHelper::ProcessValidPurchase(const GameProductVo& gameProduct, const std::string& transactionId,
                                         std::function<void()> onSaved)
{
    GameProductVo bought = gameProduct;
    // An id from the caller is kept even if it is already known. Only an id made up here is drawn
    // again until the queue does not know it.
    bought.TransactionId = transactionId;
    // A run with the seed of an earlier one draws the same ids again.
    while (bought.TransactionId.empty() || (transactionId.empty() && IsPurchaseKnown(bought.TransactionId)))
        bought.TransactionId = NewTransactionId();
    PerRun<PurchaseQueue>().Add(bought, std::move(onSaved));
}

bool ProfileHelper::IsPurchaseKnown(const std::string& transactionId)
{
    return PerRun<PurchaseQueue>().Knows(transactionId);
}

void ProfileHelper::ProcessFailedPurchase(const GameProductVo* gameProduct)
{
    // A failed purchase changes nothing; just a missing product is reported.
    if (!gameProduct)
        AnalyticsWrapper::TrackException("ProfileScript/ProcessFailedPurchase/ GameProductVo je NULL! ");
}

void ProfileHelper::PurchaseSuccessComplete()
{
    PerRun<PurchaseQueue>().OnPopupsClosed();
}
} // namespace glimmerpot
