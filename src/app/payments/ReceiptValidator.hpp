#pragma once

#include "platform/services/StoreReceipt.hpp"

namespace glimmerpot
{
/// Decides whether a receipt proves a purchase: signed by the store, and for this very application, product and
/// transaction. Every store is held to that.
struct ReceiptValidator
{
    struct Verdict
    {
        /// Empty for a valid receipt. It quotes nothing from the receipt, so it may be logged.
        std::string_view rejection{};
        PurchaseData contents{};
    };

    std::string publicKey;
    std::string applicationId;

    Verdict Validate(std::string_view receipt, std::string_view storeProductId, std::string_view transactionId) const;
};
} // namespace glimmerpot
