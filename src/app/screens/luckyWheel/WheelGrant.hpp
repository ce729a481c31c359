#pragma once

#include "app/model/user/WheelSpinVO.hpp"
#include "app/payments/PurchaseGrant.hpp"

namespace glimmerpot
{
/// Hands over a bought re-spin or deal of fun. It credits nothing: the coins are the wheel's win.
class WheelGrant : public PurchaseGrant
{
public:
    using PurchaseGrant::PurchaseGrant;

    bool MustWait() const override;
    std::int64_t Record() override;
    bool Present(std::int64_t credits) override;

private:
    WheelType Type() const;
};
} // namespace glimmerpot
