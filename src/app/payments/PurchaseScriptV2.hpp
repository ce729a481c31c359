#pragma once

#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"
#include "platform/services/IStore.hpp"

namespace glimmerpot
{
/// The game's side of the store. It starts the store, asks it for purchases, checks what it delivers and hands that to
/// the grant queue. A valid transaction is finished only when its grant has been saved.
class PurchaseScriptV2 : public Component, public Singleton<PurchaseScriptV2>, public IStoreListener
{
public:
    Signal<> OnInitializationComplete;
    /// A purchase has passed validation and is about to be granted.
    Signal<const StorePurchase&> OnPurchaseValidation;

    /// The caller hears nothing back: a purchase that succeeds opens its own popup, and one that fails shows nothing.
    void BuyProductById(std::string_view gameProductId);
    void RestoreTransactions();

    bool IsInitialized() const { return m_isStarted; }
    /// Only the first store tells of a purchase that awaits payment.
    static bool IsPurchasedProductDeferred(const std::string& purchaseProductId);
    static bool IsGooglePlayStoreSelected();
    static bool IsAppleAppStoreSelected();
    static bool IsCurrentStoreSupportedByValidator()
    {
        return IsGooglePlayStoreSelected() || IsAppleAppStoreSelected();
    }

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason, const std::string& message) override;
    Processing ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

private:
    void Awake() override;
    void Start() override { InitializePurchasing(); }
    void Update() override;

    void InitializePurchasing();
    void Announce(const StorePurchase& purchase);

    bool m_isStarted = false;
    /// In real time, after a failed start.
    std::optional<double> m_retryAt;
};
} // namespace glimmerpot
