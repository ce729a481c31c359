#pragma once

#include "app/payments/PurchaseProductVo.hpp"

#include <string_view>
#include <vector>

namespace glimmerpot
{
/// The store catalogue: every consumable with its list price and its ids in the stores.
class PurchaseProductFactory
{
public:
    PurchaseProductFactory();

    /// The entry with exactly this catalogue key, or null.
    PurchaseProductVo* GetPurchaseProductById(std::string_view productId);

    std::vector<PurchaseProductVo> ProductList;
};
} // namespace glimmerpot
