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

    Handed Hand() override
    {
        const Handed handed = CoinGrant::Hand();
        SpecialOfferManager::Instance().BuySpecialOfferComplete(Product().GameProductId);
        return handed;
    }
};
} // namespace glimmerpot
