/*
 * Checks a receipt in a fixed order, signature first and then application, product and
 * transaction, and returns at the first mismatch with its reason.
 */
#include "app/payments/ReceiptValidator.hpp"

#include "platform/storage/Json.hpp"
#include "platform/storage/Rsa.hpp"

namespace glimmerpot
{
ReceiptValidator::Verdict ReceiptValidator::Validate(std::string_view receipt, std::string_view storeProductId,
                                                     std::string_view transactionId) const
{
    const std::optional<SignedPurchase> purchase = StoreReceipt::Unpack(receipt);
    if (!purchase)
        return {"it cannot be read"};
    // The signature covers the raw JSON text, so it is verified before any field is read.
    if (!Rsa::Verify(publicKey, purchase->json, purchase->signature))
        return {"the signature does not match"};

    // Unreadable JSON becomes empty data, which then faces the same comparisons.
    const PurchaseData data = Json::TryRead<PurchaseData>(purchase->json).value_or(PurchaseData());
    if (data.packageName != applicationId)
        return {"it belongs to another application"};
    if (data.productId != storeProductId)
        return {"it belongs to another product"};
    if (data.orderId != transactionId)
        return {"it belongs to another transaction"};
    return {.contents = data};
}
} // namespace glimmerpot
