#pragma once

#include "platform/services/IStore.hpp"

#include <map>
#include <optional>
#include <string>

namespace glimmerpot
{
enum class StoreProductType
{
    Consumable
};

/// One entry of the store catalogue.
struct PurchaseProductVo
{
    std::string ProductId; ///< The catalogue key.
    StoreProductType ProductType = StoreProductType::Consumable;
    double BasePriceDynamic = 0;                          ///< The list price in dollars.
    std::string Title;                                    ///< What the store calls it to the player.
    std::map<std::string, std::string> StoreIds;          ///< The product's id in each store, by store name.
    std::optional<glimmerpot::StoreProduct> StoreProduct; ///< Absent until the store has started.
};
} // namespace glimmerpot
