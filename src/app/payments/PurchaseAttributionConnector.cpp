#include "app/payments/PurchaseAttributionConnector.hpp"

#include "app/payments/PurchaseProcess.hpp"
#include "app/payments/PurchaseScriptV2.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/IAttribution.hpp"
#include "platform/services/StoreReceipt.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
void PurchaseAttributionConnector::Start()
{
    PurchaseScriptV2::Instance().OnPurchaseValidation.AddListener(*this, ValidatePurchase);
}

void PurchaseAttributionConnector::ValidatePurchase(const StorePurchase& purchase)
{
    const StoreProduct product = Services::Get<IStore>().FindProduct(purchase.productId).value();
    const SignedPurchase proof = StoreReceipt::Unpack(purchase.receipt).value();
    Services::Get<IAttribution>().ValidateAndSendInAppPurchase({
        .publicKey = PurchaseProcess::StorePublicKey(),
        .signature = proof.signature,
        .purchaseData = proof.json,
        .price = fmt::format("{}", product.localizedPrice),
        .currency = product.isoCurrencyCode,
    });
}
} // namespace glimmerpot
