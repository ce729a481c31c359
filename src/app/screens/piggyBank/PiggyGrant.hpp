#pragma once

#include "app/payments/PurchaseGrant.hpp"

namespace glimmerpot
{
/// Breaks the piggy bank with whatever it holds, and shows it bursting.
class PiggyGrant : public PurchaseGrant
{
public:
    using PurchaseGrant::PurchaseGrant;

    /// The popup shows the size of the piggy that was broken; by then the profile holds its successor.
    Handed Hand() override;
};
} // namespace glimmerpot
