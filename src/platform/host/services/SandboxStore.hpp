#pragma once

#include "platform/host/services/ServiceChannel.hpp"
#include "platform/host/services/StoreLedger.hpp"
#include "platform/services/IStore.hpp"

namespace glimmerpot
{
class DataDirectory;
class SandboxSheet;

/// The service "store": sells at the list prices on a sheet, signs its receipts, and delivers a purchase at every start
/// until the game has finished it.
class SandboxStore final : public IStore
{
public:
    SandboxStore(ServiceSwitchboard& switchboard, const DataDirectory& directory);

    std::string Name() const override { return m_name; }
    std::string PublicKey() override;
    void Initialize(std::string applicationId, std::vector<StoreListing> listings, IStoreListener& listener,
                    Lifetime owner) override;
    std::optional<StoreProduct> FindProduct(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    bool IsPurchaseDeferred(const std::string& productId) override;
    void RestoreTransactions(ServiceCompletion onFinished) override;

    /// Opened on first use.
    StoreLedger& Ledger();

private:
    void OnModeChanged();
    void Charge(const std::string& productId);
    void Refuse(const std::string& productId, const std::string& reason);
    ServiceResult DeliverUnfinished();
    void Deliver(const StoreLedger::Transaction& transaction);
    std::string ReceiptOf(const StoreLedger::Transaction& transaction);
    std::string NewTransactionId(const std::string& time);
    const StoreListing* FindListing(const std::string& productId) const;

    const DataDirectory& m_directory;
    ServiceChannel m_channel;
    std::optional<StoreLedger> m_ledger;
    std::string m_name;
    std::string m_applicationId;
    std::vector<StoreListing> m_listings;
    IStoreListener* m_listener = nullptr;
    Lifetime m_listenerLifetime;
    Handle<SandboxSheet> m_sheet;
    bool m_isStarted = false;
};
} // namespace glimmerpot
