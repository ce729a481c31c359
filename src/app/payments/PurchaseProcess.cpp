/*
 * Joins the store's side of a purchase to the profile's. Product lookups and purchase results pass
 * through to ProfileHelper, while the store catalogue is a PurchaseProductFactory kept for the
 * run. The decisions made here are to hold back failures of deferred purchases and to choose the
 * public key.
 */
#include "app/payments/PurchaseProcess.hpp"

#include "app/model/ProfileHelper.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/payments/PurchaseScriptV2.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/DeploymentSettings.hpp"

namespace glimmerpot
{
PurchaseProductFactory& PurchaseProcess::ProductFactory()
{
    return PerRun<PurchaseProductFactory>();
}

const GameProductVo* PurchaseProcess::GetProductById(std::string_view id)
{
    return ProfileHelper::GetGameProductById(id);
}

const GameProductVo* PurchaseProcess::GetGameProductByPurchaseProductId(std::string_view purchaseProductId)
{
    return ProfileHelper::GetGameProductByPurchaseProductId(purchaseProductId);
}

void PurchaseProcess::ProcessValidPurchase(const GameProductVo& gameProduct, const std::string& transactionId,
                                           std::function<void()> onSaved)
{
    ProfileHelper::ProcessValidPurchase(gameProduct, transactionId, std::move(onSaved));
}

void PurchaseProcess::ProcessFailedPurchase(const GameProductVo* gameProduct)
{
    // A deferred purchase is only logged, so the profile does not treat it as failed. A null
    // product skips this check and is still passed on below.
    if (gameProduct && PurchaseScriptV2::IsPurchasedProductDeferred(gameProduct->PurchaseProductId))
        return Log::Error("ProcessFailedPurchase - PurchasedProductDeferred");
    ProfileHelper::ProcessFailedPurchase(gameProduct);
}

std::string PurchaseProcess::StorePublicKey()
{
    auto& store = Services::Get<IStore>();
    // Each store has its own setting; an empty one means that the store's published key is used.
    const std::string& pinned = Services::Get<DeploymentSettings>().Text(
        StoreNames::IsSecond(store.Name()) ? "secondStorePublicKey" : "storePublicKey");
    return pinned.empty() ? store.PublicKey() : pinned;
}
} // namespace glimmerpot
