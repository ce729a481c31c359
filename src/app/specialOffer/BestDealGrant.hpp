#pragma once

#include "app/payments/CoinGrant.hpp"

namespace glimmerpot
{
/// Pays a best deal what its popup showed. Its value follows the best balance reached, which may have been reset by the
/// time the store delivers, be that at once, days later or after a restart.
class BestDealGrant : public CoinGrant
{
public:
    using CoinGrant::CoinGrant;

    /// Writes the amount to the disk. Call it before the store is asked.
    static void Promise(const std::string& gameProductId, std::int64_t coins);

private:
    std::int64_t Coins() const override;
};
} // namespace glimmerpot
