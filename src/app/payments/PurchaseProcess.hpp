#pragma once

#include "app/payments/PurchaseProductFactory.hpp"

#include <functional>

namespace glimmerpot
{
struct GameProductVo;

/// The meeting point of the store and the economy.
class PurchaseProcess
{
public:
    PurchaseProcess() = delete;

    /// The store catalogue of this run, made on first use.
    static PurchaseProductFactory& ProductFactory();
    static void InitProducts() { ProductFactory(); }

    static const GameProductVo* GetProductById(std::string_view id);
    /// The first game product sold through that catalogue key: for a big offer's key, the ordinary offer.
    static const GameProductVo* GetGameProductByPurchaseProductId(std::string_view purchaseProductId);

    /// `onSaved` runs once the grant is on the disk.
    static void ProcessValidPurchase(const GameProductVo& gameProduct, const std::string& transactionId,
                                     std::function<void()> onSaved);
    static void ProcessFailedPurchase(const GameProductVo* gameProduct);

    /// The key that receipts are checked with: the deployment's, or else the one that the store publishes.
    static std::string StorePublicKey();
};
} // namespace glimmerpot
