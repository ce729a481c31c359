#pragma once

#include "app/model/user/WheelSpinVO.hpp"
#include "app/payments/PurchaseGrant.hpp"

namespace glimmerpot
{
/// Hands over a bought re-spin or deal of fun.
class WheelGrant : public PurchaseGrant
{
public:
    using PurchaseGrant::PurchaseGrant;

    bool MustWait() const override;
    Handed Hand() override;

private:
    WheelType Type() const;
    /// Opens the wheel and turns it. True when it is open.
    bool Spin() const;
};
} // namespace glimmerpot
