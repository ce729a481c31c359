#pragma once

#include <string>

namespace glimmerpot
{
/// What the store says about one of its products, in the player's own currency.
struct StoreProduct
{
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
};
} // namespace glimmerpot
