/*
 * Maps the receipt records to JSON and wraps a signed purchase in two layers of text. Pack writes
 * the inner record first and puts that text into the envelope as a string; Unpack goes the other
 * way and gives nothing if either layer fails to parse.
 */
#include "platform/services/StoreReceipt.hpp"

#include "platform/services/IStore.hpp"
#include "platform/storage/Encoding.hpp"
#include "platform/storage/Json.hpp"

namespace glimmerpot
{
void PurchaseData::MapJson(JsonMapper& mapper)
{
    mapper.Field("orderId", orderId);
    mapper.Field("packageName", packageName);
    mapper.Field("productId", productId);
    mapper.Field("purchaseTime", purchaseTime);
    mapper.Field("purchaseState", purchaseState);
    mapper.Field("purchaseToken", purchaseToken);
}

void SignedPurchase::MapJson(JsonMapper& mapper)
{
    // The signed text travels as a string, not as a nested object, so that the exact characters
    // covered by the signature survive the round trip.
    mapper.Field("json", json);
    mapper.Field("signature", signature);
}

void StoreReceipt::MapJson(JsonMapper& mapper)
{
    mapper.Field("Store", Store);
    mapper.Field("TransactionID", TransactionID);
    mapper.Field("Payload", Payload);
}

std::string StoreReceipt::Pack(const std::string& store, const std::string& transactionId,
                               const SignedPurchase& purchase)
{
    const std::string payload = Json::Write(purchase);
    return Json::Write(
        StoreReceipt{store, transactionId, StoreNames::IsSecond(store) ? Encoding::ToBase64(payload) : payload});
}

std::optional<SignedPurchase> StoreReceipt::Unpack(std::string_view receipt)
{
    const auto envelope = Json::TryRead<StoreReceipt>(receipt);
    if (!envelope)
        return std::nullopt;
    // A payload that is not base64 becomes an empty text, which is no JSON, so it ends as nullopt
    // like any other malformed payload.
    return Json::TryRead<SignedPurchase>(StoreNames::IsSecond(envelope->Store)
                                             ? Encoding::FromBase64(envelope->Payload).value_or("")
                                             : envelope->Payload);
}
} // namespace glimmerpot
