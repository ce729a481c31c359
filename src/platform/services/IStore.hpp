#pragma once

#include "platform/core/Object.hpp"
#include "platform/services/ServiceResult.hpp"
#include "platform/services/StoreProduct.hpp"

#include <map>
#include <optional>
#include <vector>

namespace glimmerpot
{
/// The names under which catalogues list a product's ids.
struct StoreNames
{
    static constexpr const char* FIRST = "GooglePlay";
    static constexpr const char* SECOND = "AppleAppStore";
    /// The second store's desktop branch. It shares the ids and the receipts.
    static constexpr const char* SECOND_DESKTOP = "MacAppStore";

    static bool IsSecond(std::string_view name) { return name == SECOND || name == SECOND_DESKTOP; }
};

/// A consumable as the game registers it.
struct StoreListing
{
    /// The game's own key, by which the store reports the product.
    std::string productId;
    std::map<std::string, std::string> storeIds;
    double listPrice = 0;
    /// What the player is told is bought, as a store's own page names it.
    std::string title;

    /// A store without an entry knows the product by its key.
    const std::string& IdIn(std::string_view storeName) const
    {
        const auto found = storeIds.find(std::string(StoreNames::IsSecond(storeName) ? StoreNames::SECOND : storeName));
        return found == storeIds.end() ? productId : found->second;
    }
};

struct StorePurchase
{
    std::string productId;
    std::string transactionId;
    /// See `StoreReceipt`. It holds a token: never log it.
    std::string receipt;
    /// Not paid for yet. It is delivered again when it is.
    bool isDeferred = false;
};

/// Hears the store's answers, on the main thread. Any of them may come twice.
class IStoreListener
{
public:
    enum class Processing
    {
        /// The transaction is finished and will not be delivered again.
        Complete,
        /// It comes again at every start until `IStore::ConfirmPendingPurchase`.
        Pending
    };

    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
    /// A purchase that is new, restored or left unfinished by an earlier run.
    virtual Processing ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

/// The billing service.
class IStore
{
public:
    virtual ~IStore() = default;

    /// One of `StoreNames`, or anything else for another store.
    virtual std::string Name() const = 0;
    /// The key of its receipts, for a deployment whose settings pin none.
    virtual std::string PublicKey() = 0;

    /// The listener is called for as long as `owner` lives.
    virtual void Initialize(std::string applicationId, std::vector<StoreListing> listings, IStoreListener& listener,
                            Lifetime owner) = 0;
    virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;

    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    /// Whether a purchase of that product awaits payment.
    virtual bool IsPurchaseDeferred(const std::string& productId) = 0;
    virtual void RestoreTransactions(ServiceCompletion onFinished) = 0;
};
} // namespace glimmerpot
