#include "platform/host/services/SandboxStore.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/Random.hpp"
#include "platform/scene/Time.hpp"
#include "platform/services/StoreReceipt.hpp"
#include "platform/storage/DataDirectory.hpp"
#include "platform/storage/Encoding.hpp"
#include "platform/storage/Json.hpp"
#include "platform/storage/Rsa.hpp"
#include "platform/ui/SandboxSheet.hpp"

#include <algorithm>
#include <cmath>

namespace glimmerpot
{
namespace
{
using State = StoreLedger::State;

constexpr const char* LEDGER_FILE = "store.db";
constexpr const char* NAME_FILE = "store-name";

/// These modes choose which store this is. The choice outlasts the mode and the run.
constexpr std::pair<const char*, const char*> IDENTITIES[] = {
    {"first", StoreNames::FIRST}, {"second", StoreNames::SECOND}, {"another", "SandboxStore"}};

/// These modes sign a receipt that is genuine but for this field.
constexpr std::pair<const char*, std::string PurchaseData::*> MISMATCHES[] = {
    {"wrong-app", &PurchaseData::packageName},
    {"wrong-product", &PurchaseData::productId},
    {"wrong-transaction", &PurchaseData::orderId}};

std::vector<std::string> OwnModes()
{
    std::vector<std::string> modes{"defer", "sold-out", "tamper"};
    for (const auto& mismatch : MISMATCHES)
        modes.emplace_back(mismatch.first);
    for (const auto& identity : IDENTITIES)
        modes.emplace_back(identity.first);
    return modes;
}

/// To the game, trouble with the ledger is a store that did not answer.
template <class Work>
ServiceResult Guarded(Work work)
try
{
    work();
    return {};
}
catch (const StorageError& error)
{
    Log::Error("The store's ledger failed: {}", error.what());
    return ServiceResult::Fault(error.what());
}
} // namespace

SandboxStore::SandboxStore(ServiceSwitchboard& switchboard, const DataDirectory& directory)
    : m_directory(directory), m_channel(switchboard, "store", OwnModes()),
      m_name(directory.Read(NAME_FILE).value_or(StoreNames::FIRST))
{
    m_channel.onModeChanged = [this] { OnModeChanged(); };
}

StoreLedger& SandboxStore::Ledger()
{
    return m_ledger ? *m_ledger : m_ledger.emplace(m_directory.PathOf(LEDGER_FILE));
}

std::string SandboxStore::PublicKey()
{
    return Rsa::PublicKeyOf(Ledger().SigningKey());
}

void SandboxStore::OnModeChanged()
{
    for (const auto& [mode, name] : IDENTITIES)
        if (m_channel.InMode(mode))
            m_directory.Write(NAME_FILE, m_name = name);
    if (m_isStarted && m_channel.InMode("recover"))
        DeliverUnfinished();
}

void SandboxStore::Initialize(std::string applicationId, std::vector<StoreListing> listings, IStoreListener& listener,
                              Lifetime owner)
{
    m_applicationId = std::move(applicationId);
    m_listings = std::move(listings);
    m_listener = &listener;
    m_listenerLifetime = std::move(owner);
    m_channel.Serve([this] { return DeliverUnfinished(); },
                    [this](const ServiceResult& result) {
                        m_isStarted = result.Completed();
                        if (m_listenerLifetime.HasEnded())
                            return;
                        m_isStarted ? m_listener->OnInitialized()
                                    : m_listener->OnInitializeFailed("PurchasingUnavailable", result.error);
                    });
}

const StoreListing* SandboxStore::FindListing(const std::string& productId) const
{
    const auto found = std::ranges::find(m_listings, productId, &StoreListing::productId);
    return found == m_listings.end() ? nullptr : &*found;
}

std::optional<StoreProduct> SandboxStore::FindProduct(const std::string& productId) const
{
    const StoreListing* listing = FindListing(productId);
    if (!listing)
        return std::nullopt;
    const double price = std::round(listing->listPrice * 100) / 100;
    return StoreProduct{fmt::format("${:.2f}", price), price, "USD", !m_channel.InMode("sold-out")};
}

void SandboxStore::InitiatePurchase(const std::string& productId)
{
    const std::optional<StoreProduct> product = FindProduct(productId);
    if (m_channel.IsFailing() || !product)
        return Refuse(productId, "PurchasingUnavailable");
    if (m_sheet || IsPurchaseDeferred(productId))
        return Refuse(productId, "ExistingPurchasePending");

    const SandboxSheet::Content content{
        .title = "Confirm your purchase",
        .message = fmt::format("{}\nPrice: {}", FindListing(productId)->title, product->localizedPriceString),
        .choices = {{"SandboxBuy", "Buy for " + product->localizedPriceString}}};
    m_sheet = SandboxSheet::Show(content, [this, productId](std::optional<std::size_t> choice) {
        choice ? Charge(productId) : Refuse(productId, "UserCancelled");
    });
}

/// The player has paid the moment this entry is written, whatever becomes of the delivery.
void SandboxStore::Charge(const std::string& productId)
{
    const ServiceResult charged = Guarded([&] {
        Ledger().SigningKey();
        const std::string time = Time::UtcNow().ToIso();
        const StoreLedger::Transaction transaction{NewTransactionId(time), productId, time,
                                                   m_channel.InMode("defer") ? State::Deferred : State::Paid};
        Ledger().Add(transaction);
        Deliver(transaction);
    });
    if (!charged.Completed())
        Refuse(productId, "PaymentDeclined");
}

/// Profiles travel between devices, so a count alone would not do: no two ledgers may give out the same id.
std::string SandboxStore::NewTransactionId(const std::string& time)
{
    const std::string seed = fmt::format("{}/{}/{}", Random::Range(0, std::numeric_limits<int>::max()), time,
                                         Ledger().Count(State::Finished) + std::ssize(Ledger().Unfinished()));
    return "sandbox-" + Encoding::Md5Hex(seed);
}

void SandboxStore::Refuse(const std::string& productId, const std::string& reason)
{
    m_channel.Tell([=, this] {
        if (m_listener && !m_listenerLifetime.HasEnded())
            m_listener->OnPurchaseFailed(productId, reason);
    });
}

/// Deferred payments come through as soon as the store is no longer told to hold them.
ServiceResult SandboxStore::DeliverUnfinished()
{
    return Guarded([this] {
        if (!m_channel.InMode("defer"))
            Ledger().PayDeferred();
        for (const StoreLedger::Transaction& transaction : Ledger().Unfinished())
            Deliver(transaction);
    });
}

void SandboxStore::Deliver(const StoreLedger::Transaction& transaction)
{
    const bool isDeferred = transaction.state == State::Deferred;
    if (isDeferred && m_name != StoreNames::FIRST)
        return;
    // Reading the key may fail. That happens here, to the caller, and not in the middle of a frame.
    Ledger().SigningKey();
    m_channel.Tell([=, this] {
        if (m_channel.IsFailing() || m_listenerLifetime.HasEnded())
            return;
        const StorePurchase purchase{transaction.productId, transaction.id, ReceiptOf(transaction), isDeferred};
        if (m_listener->ProcessPurchase(purchase) == IStoreListener::Processing::Complete)
            ConfirmPendingPurchase(transaction.id);
    });
}

std::string SandboxStore::ReceiptOf(const StoreLedger::Transaction& transaction)
{
    const StoreListing* listing = FindListing(transaction.productId);
    PurchaseData data{.orderId = transaction.id,
                      .packageName = m_applicationId,
                      .productId = listing ? listing->IdIn(m_name) : transaction.productId,
                      .purchaseTime = transaction.time,
                      .purchaseToken = Encoding::Md5Hex(Ledger().SigningKey() + transaction.id)};
    for (const auto& [mode, field] : MISMATCHES)
        if (m_channel.InMode(mode))
            data.*field += ".other";

    const std::string signature = Rsa::Sign(Ledger().SigningKey(), Json::Write(data));
    if (m_channel.InMode("tamper"))
        data.purchaseToken += '0';
    return StoreReceipt::Pack(m_name, transaction.id, {Json::Write(data), signature});
}

void SandboxStore::ConfirmPendingPurchase(const std::string& transactionId)
{
    m_channel.Serve([=, this] { return Guarded([&] { Ledger().Finish(transactionId); }); },
                    [](const ServiceResult&) {});
}

bool SandboxStore::IsPurchaseDeferred(const std::string& productId)
{
    bool isDeferred = false;
    Guarded([&] {
        isDeferred = std::ranges::any_of(Ledger().Unfinished(), [&](const StoreLedger::Transaction& transaction) {
            return transaction.productId == productId && transaction.state == State::Deferred;
        });
    });
    return isDeferred;
}

/// Everything sold here is used up, so only what is unfinished can come back.
void SandboxStore::RestoreTransactions(ServiceCompletion onFinished)
{
    m_channel.Serve([this] { return DeliverUnfinished(); }, std::move(onFinished));
}
} // namespace glimmerpot
