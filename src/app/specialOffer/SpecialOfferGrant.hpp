#pragma once

#include "app/payments/CoinGrant.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"

namespace glimmerpot
{
/// Pays a time-limited offer's coins and ends the offer.
class SpecialOfferGrant : public CoinGrant
{
public:
    using CoinGrant::CoinGrant;

    std::int64_t Record() override
    {
        const std::int64_t credits = CoinGrant::Record();
        SpecialOfferManager::Instance().BuySpecialOfferComplete(Product().GameProductId);
        return credits;
    }
};
} // namespace glimmerpot
