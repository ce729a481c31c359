/*
 * Drives the store from start to finished purchase. Awake fills the product list, Start sends it
 * to the store as listings, and Update starts again after a failure. Once OnInitialized has set
 * m_isStarted, BuyProductById may ask for a purchase, and the store delivers the result to
 * ProcessPurchase or OnPurchaseFailed. ProcessPurchase checks the receipt, hands the grant to
 * PurchaseProcess together with a callback, and leaves the transaction pending until that callback
 * confirms it.
 */
#include "app/payments/PurchaseScriptV2.hpp"

#include "app/SettingsConstants.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/payments/PurchaseProcess.hpp"
#include "app/payments/ReceiptValidator.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Time.hpp"

namespace glimmerpot
{
namespace
{
constexpr double START_RETRY_SECONDS = 5;

IStore& Store()
{
    return Services::Get<IStore>();
}

StoreListing ListingOf(const PurchaseProductVo& entry)
{
    return {entry.ProductId, entry.StoreIds, entry.BasePriceDynamic, entry.Title};
}

bool IsPurchaseValid(const StorePurchase& purchase, const PurchaseProductVo& entry)
{
    // The receipt is held against the id that the product has in the current store, which IdIn
    // picks from the listing, and not simply against the game's own ProductId.
    const ReceiptValidator validator{PurchaseProcess::StorePublicKey(), SettingsConstants::PackageName};
    const auto [rejection, contents] =
        validator.Validate(purchase.receipt, ListingOf(entry).IdIn(Store().Name()), purchase.transactionId);
    if (!rejection.empty())
    {
        Log::Warning("Invalid receipt: {}", rejection);
        return false;
    }
    Log::Info("Receipt is valid. Contents:");
    Log::Info("product id: {}", contents.productId);
    Log::Info("purchase date: {}", contents.purchaseTime);
    Log::Info("transaction id: {}", contents.orderId);
    if (Store().Name() == StoreNames::FIRST)
    {
        Log::Info("purchase state: {}", contents.purchaseState);
        // The token redeems the purchase at the store, and a log gets passed around.
        Log::Info("purchase token: withheld, {} characters", contents.purchaseToken.size());
    }
    return true;
}
} // namespace

void PurchaseScriptV2::Awake()
{
    PurchaseProcess::InitProducts();
}

void PurchaseScriptV2::Update()
{
    // An empty m_retryAt means that no retry is due. After a failure at 100 s it holds 105, and
    // the first frame at or past 105 starts the store again.
    if (m_retryAt && Time::Real() >= *m_retryAt)
        InitializePurchasing();
}

void PurchaseScriptV2::InitializePurchasing()
{
    // Cleared before anything else, so that Update makes one attempt for each failure instead of
    // one in every frame.
    m_retryAt.reset();
    if (m_isStarted)
        return;
    std::vector<StoreListing> listings;
    for (const PurchaseProductVo& entry : PurchaseProcess::ProductFactory().ProductList)
        listings.push_back(ListingOf(entry));
    // This object is passed twice because it fills two roles for the store.
    Store().Initialize(SettingsConstants::PackageName, std::move(listings), *this, *this);
}

void PurchaseScriptV2::OnInitialized()
{
    // A repeated success call ends here, so the products are not looked up again and listeners
    // hear of the start once.
    if (std::exchange(m_isStarted, true))
        return;
    Log::Info("In-App Purchasing successfully initialized");
    // The store's products are filled in before the signal goes out, so its listeners already find
    // them in the list.
    for (PurchaseProductVo& entry : PurchaseProcess::ProductFactory().ProductList)
        entry.StoreProduct = Store().FindProduct(entry.ProductId);
    // An unsupported store is only logged here and the start still counts, but RestoreTransactions
    // will do nothing on it.
    if (!IsCurrentStoreSupportedByValidator())
        Log::Warning("Purchase script InitializeValidator - invalid store {}", Store().Name());
    OnInitializationComplete.Dispatch();
}

void PurchaseScriptV2::OnInitializeFailed(const std::string& reason, const std::string& message)
{
    if (!message.empty())
        Log::Info("OnInitializeFailed: {}", message);
    Log::Warning("In-App Purchasing initialize failed: {}", reason);
    m_retryAt = Time::Real() + START_RETRY_SECONDS;
}

void PurchaseScriptV2::BuyProductById(std::string_view gameProductId)
{
    // Reports the reason and returns nothing, so a check can report and leave in one statement.
    const auto refuse = [&](std::string_view why) {
        AnalyticsWrapper::TrackException(
            fmt::format("PurchaseScriptV2/BuyProductById/ error: {}. gameProductId: {}", why, gameProductId));
    };
    // The definition is checked before the store's state, so an undefined id is reported as such
    // even while the store is not started.
    const GameProductVo* product = PurchaseProcess::GetProductById(gameProductId);
    if (!product)
        return refuse("Produkt kotry chces kupit nie je spravne definovany v AllDefinitions.GetAllGameProducts()");
    if (!m_isStarted)
        return refuse("Not initialized");
    // A product that the store does not return is judged as a default StoreProduct, which spares a
    // separate branch for it.
    if (!Store().FindProduct(product->PurchaseProductId).value_or(StoreProduct()).availableToPurchase)
        return refuse("Produkt nie je difinovany v PurchaseProductFactory alebo v developer console alebo nie je "
                      "available for purchase");
    Store().InitiatePurchase(product->PurchaseProductId);
}

IStoreListener::Processing PurchaseScriptV2::ProcessPurchase(const StorePurchase& purchase)
{
    // Both lookups must succeed: the entry gives the id for the receipt check, and the game
    // product says what to grant.
    const PurchaseProductVo* entry = PurchaseProcess::ProductFactory().GetPurchaseProductById(purchase.productId);
    const GameProductVo* product = PurchaseProcess::GetGameProductByPurchaseProductId(purchase.productId);
    // A product that this version does not know is left to one that does.
    if (purchase.isDeferred || !entry || !product)
        return Processing::Pending;
    // A rejected receipt is answered with Complete, which finishes the transaction without a
    // grant. Pending would leave it open.
    if (!IsPurchaseValid(purchase, *entry))
    {
        Log::Warning("Invalid receipt, not unlocking content.");
        return Processing::Complete;
    }

    // A pending transaction can be delivered more than once. One that the profile already knows is
    // not announced again, but still goes to the grant queue.
    if (!ProfileHelper::IsPurchaseKnown(purchase.transactionId))
        Announce(purchase);
    // The callback owns a copy of the id, because it may run after this call, when the purchase
    // reference is no longer valid.
    PurchaseProcess::ProcessValidPurchase(*product, purchase.transactionId,
                                          [id = purchase.transactionId] { Store().ConfirmPendingPurchase(id); });
    Log::Info("Valid receipt, unlocking content.");
    return Processing::Pending;
}

/// The player has paid, so no listener's trouble may stand between them and the grant.
void PurchaseScriptV2::Announce(const StorePurchase& purchase)
try
{
    // Both reports share one try block, so an exception in the first also skips the signal.
    // ProcessPurchase goes on to the grant either way.
    AnalyticsWrapper::TrackTransactionId(purchase.transactionId);
    OnPurchaseValidation.Dispatch(purchase);
}
catch (const std::exception& error)
{
    Log::Error("The purchase could not be reported: {}", error.what());
}

void PurchaseScriptV2::OnPurchaseFailed(const std::string& productId, const std::string& reason)
{
    Log::Info("Purchase failed - Product: '{}', PurchaseFailureReason: {}", productId, reason);
    PurchaseProcess::ProcessFailedPurchase(PurchaseProcess::GetGameProductByPurchaseProductId(productId));
}

void PurchaseScriptV2::RestoreTransactions()
{
    if (!m_isStarted || !IsCurrentStoreSupportedByValidator())
        return;
    Store().RestoreTransactions(
        [](const ServiceResult& result) { Log::Info("Restore {}", result.Completed() ? "Successful" : "Failed"); });
}

bool PurchaseScriptV2::IsPurchasedProductDeferred(const std::string& purchaseProductId)
{
    // On other stores the first test already answers false and the store is not asked.
    return IsGooglePlayStoreSelected() && Store().IsPurchaseDeferred(purchaseProductId);
}

bool PurchaseScriptV2::IsGooglePlayStoreSelected()
{
    return Store().Name() == StoreNames::FIRST;
}

bool PurchaseScriptV2::IsAppleAppStoreSelected()
{
    return StoreNames::IsSecond(Store().Name());
}
} // namespace glimmerpot
