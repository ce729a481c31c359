/*
 * Listens for validated purchases from PurchaseScriptV2 and forwards each to the attribution
 * service. The report joins the signed data from the receipt with the price and currency that the
 * store lists for the product.
 */
#include "app/payments/PurchaseAttributionConnector.hpp"

#include "app/payments/PurchaseProcess.hpp"
#include "app/payments/PurchaseScriptV2.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/IAttribution.hpp"
#include "platform/services/IDevice.hpp"
#include "platform/services/StoreReceipt.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
/// The price as the device writes numbers, with no grouping and no currency: "0.99", or "0,99" in Slovak.
std::string PriceText(double price)
{
    std::string text = fmt::format("{}", price);
    // A price without a decimal point is left as it is.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, Services::Get<IDevice>().DecimalSeparator());
    return text;
}
} // namespace

void PurchaseAttributionConnector::Start()
{
    PurchaseScriptV2::Instance().OnPurchaseValidation.AddListener(*this, ValidatePurchase);
}

void PurchaseAttributionConnector::ValidatePurchase(const StorePurchase& purchase)
{
    // The store must list the product and the receipt must unpack, because both results are read
    // with value() and there is no fallback for an empty one.
    const StoreProduct product = Services::Get<IStore>().FindProduct(purchase.productId).value();
    const SignedPurchase proof = StoreReceipt::Unpack(purchase.receipt).value();
    Services::Get<IAttribution>().ValidateAndSendInAppPurchase({
        .publicKey = PurchaseProcess::StorePublicKey(),
        .signature = proof.signature,
        .purchaseData = proof.json,
        .price = PriceText(product.localizedPrice),
        .currency = product.isoCurrencyCode,
    });
}
} // namespace glimmerpot
