#pragma once

#include "app/payments/PurchaseGrant.hpp"

namespace glimmerpot
{
/// Credits a product's coins and shows them in the reward popup.
class CoinGrant : public PurchaseGrant
{
public:
    using PurchaseGrant::PurchaseGrant;

    Handed Hand() override;

protected:
    /// The product's value at the player's level, with its bonus.
    virtual std::int64_t Coins() const;
};
} // namespace glimmerpot
