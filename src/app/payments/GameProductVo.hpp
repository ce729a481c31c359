#pragma once

#include <string>

namespace glimmerpot
{
/// Something a shop or an offer sells. Several game products may share one store product.
struct GameProductVo
{
    std::string GameProductId;
    std::string PurchaseProductId; ///< The store catalogue key it is bought through.
    std::string CategoryId;
    int PurchaseTier = 0;
    int BaseValue = 0;    ///< Multiplies the level table's value.
    double PercBonus = 0; ///< The extra share of coins; for a best deal, the share of the best balance.
    float PercBonusFirstTime = 0;
    std::string SaleProductId{}; ///< The catalogue key whose price is shown crossed out, or empty.
    std::string TransactionId{}; ///< Set only on the copy that a purchase queues.
};
} // namespace glimmerpot
