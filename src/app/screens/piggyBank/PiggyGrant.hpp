#pragma once

#include "app/payments/PurchaseGrant.hpp"

namespace glimmerpot
{
/// Breaks the piggy bank with whatever it holds, and shows it bursting.
class PiggyGrant : public PurchaseGrant
{
public:
    using PurchaseGrant::PurchaseGrant;

    std::int64_t Record() override;
    bool Present(std::int64_t credits) override;

private:
    /// The size of the piggy that was broken; the profile has its successor by the time it is shown.
    int m_index = 0;
};
} // namespace glimmerpot
