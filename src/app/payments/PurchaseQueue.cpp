#include "app/payments/PurchaseQueue.hpp"

#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/ads/AdsManager.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/payments/PurchaseProcess.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Time.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
constexpr double SAVE_RETRY_SECONDS = 5;

bool IsGranted(const std::string& transactionId)
{
    const auto& granted = ProfileHelper::Profile().GrantedTransactionIds;
    return std::ranges::find(granted, transactionId) != granted.end();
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
        .DateTimeBought = TimeManager::Instance()->GetCurrentTime(),
        .Session = profile.SessionCounter,
        .CreditsPurchased = credits,
        .ImpressionBuySomethingNumber = profile.ImpressionBuySomethingCounter,
    });
    profile.ImpressionsToDecreasePurchaseTier = AllDefinitions::IMPRESSSIONS_PURCHASE_TIER_DECREASE;
    profile.SpinsAfterPurchaseCounter = AllDefinitions::LOOSE_BRAIN_OFF_SPINS_AFTER_PURCHASE;
    profile.Save();
}

/// Reports name the first store, whichever one sold; a price that the store has not told is reported as 0.
void ReportPayment(const GameProductVo& product, std::int64_t balanceBefore)
{
    const PurchaseProductVo* entry =
        PurchaseProcess::ProductFactory().GetPurchaseProductById(product.PurchaseProductId);
    const StoreProduct paid = entry ? entry->StoreProduct.value_or(StoreProduct{}) : StoreProduct{};
    AnalyticsWrapper::TrackRealPayment(StoreNames::FIRST, product.TransactionId, product.PurchaseProductId,
                                       product.GameProductId, paid.isoCurrencyCode, paid.localizedPrice,
                                       entry ? entry->BasePriceDynamic : 0, balanceBefore);
}
} // namespace

void PurchaseQueue::Add(const GameProductVo& product, Confirmation onSaved)
{
    CallBackManager::AddUpdate(*this, "Update", [this] { Update(); });
    if (IsGranted(product.TransactionId))
        return ConfirmOnceSaved(std::move(onSaved));
    if (Knows(product.TransactionId))
        return;
    _purchaseProductsToProcess.push_back({PurchaseGrant::For(product), std::move(onSaved)});
    ProcessNextPurchase();
}

bool PurchaseQueue::Knows(const std::string& transactionId) const
{
    return IsGranted(transactionId) || std::ranges::any_of(_purchaseProductsToProcess, [&](const Entry& entry) {
               return entry.grant->Product().TransactionId == transactionId;
           });
}

void PurchaseQueue::Update()
{
    if (!m_unconfirmed.empty() && Time::Real() >= m_nextSaveAttempt)
        SaveAndConfirm();
    ProcessNextPurchase();
}

void PurchaseQueue::OnPopupsClosed()
{
    // Closed while the grant is still being handed over: the queue moves on once it is.
    if (m_isGranting)
    {
        m_isPresenting = false;
        return;
    }
    if (std::exchange(m_isPresenting, false))
        _purchaseProductsToProcess.pop_front();
    ProcessNextPurchase();
}

void PurchaseQueue::ProcessNextPurchase()
{
    while (!m_isGranting && !m_isPresenting && !_purchaseProductsToProcess.empty() &&
           !_purchaseProductsToProcess.front().grant->MustWait())
    {
        ProcessValidPurchase2(_purchaseProductsToProcess.front());
        // A grant that shows nothing has no popup whose closing would end it, and would hold up the queue.
        if (!m_isPresenting)
            _purchaseProductsToProcess.pop_front();
    }
}

void PurchaseQueue::ProcessValidPurchase2(Entry& entry)
{
    m_isGranting = true;
    const GameProductVo& product = entry.grant->Product();
    const std::int64_t balanceBefore = ProfileHelper::GetSoftCurrency();
    {
        // Whatever the goods save on their own, such as a wheel's spin, waits for the write below, so that no kill
        // finds the goods or the id stored without the record of the purchase.
        const UserModel::SaveHold hold;
        ProfileHelper::Profile().GrantedTransactionIds.push_back(product.TransactionId);
        const PurchaseGrant::Handed handed = entry.grant->Hand();
        m_isPresenting = handed.isPresenting;
        RecordPurchase(product, handed.credits);
        // The popup has opened, and the payment is reported, with the tier at which the purchase was made.
        ReportPayment(product, balanceBefore);
        if (AdsManager* ads = AdsManager::Find())
            ads->Banner().HideBanner();
        ProfileHelper::RefreshPurchaseTier(product);
    }
    // In the frame of the popup: a game that dies before this write has saved nothing of the purchase, or the goods
    // together with the id, so the store's next delivery is granted or finished.
    ConfirmOnceSaved(std::move(entry.onSaved));
    SignalGranted.Dispatch();
    m_isGranting = false;
}

void PurchaseQueue::ConfirmOnceSaved(Confirmation onSaved)
{
    m_unconfirmed.push_back(std::move(onSaved));
    SaveAndConfirm();
}

void PurchaseQueue::SaveAndConfirm()
{
    m_nextSaveAttempt = Time::Real() + SAVE_RETRY_SECONDS;
    if (!UserModel::Instance().SaveDurably())
        return Log::Error("A purchase could not be saved, so its transaction stays open");
    for (const Confirmation& confirm : std::exchange(m_unconfirmed, {}))
        if (confirm)
            confirm();
}
} // namespace glimmerpot
