#pragma once

#include "platform/storage/JsonMapper.hpp"

namespace glimmerpot
{
/// What a store vouches for.
struct PurchaseData
{
    std::string orderId;
    std::string packageName;
    /// The product's id in that store.
    std::string productId;
    std::string purchaseTime;
    int purchaseState = 0;
    std::string purchaseToken;

    void MapJson(JsonMapper& mapper);
};

/// The JSON text of a `PurchaseData` and the store's signature of exactly that text.
struct SignedPurchase
{
    std::string json;
    std::string signature;

    void MapJson(JsonMapper& mapper);
};

/// The envelope in which a purchase is delivered. Nothing in it can be trusted before the signature is checked.
struct StoreReceipt
{
    std::string Store;
    std::string TransactionID;
    /// A `SignedPurchase` as JSON; the second store encodes that in base64.
    std::string Payload;

    /// The text of the receipt for a purchase.
    static std::string Pack(const std::string& store, const std::string& transactionId, const SignedPurchase& purchase);
    /// None for a text that is no receipt.
    static std::optional<SignedPurchase> Unpack(std::string_view receipt);

    void MapJson(JsonMapper& mapper);
};
} // namespace glimmerpot
