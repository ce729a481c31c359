#pragma once

#include <string>

namespace glimmerpot
{
/// The best balances for which a product is offered, in units of the best-deal table's value.
struct BestDealDefinition
{
    std::string GameProductId;
    float MultiplierMin = 0;
    float MultiplierMax = 0;
};
} // namespace glimmerpot
