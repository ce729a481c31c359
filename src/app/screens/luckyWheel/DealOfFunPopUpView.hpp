#pragma once

#include "app/screens/luckyWheel/LuckyWheelPopUpView.hpp"

namespace glimmerpot
{
/// The dearer paid wheel, whose prizes are multiples of the coins of the product that suits the player's tier.
class DealOfFunPopUpView : public LuckyWheelPopUpView
{
public:
    void Init(const ViewParams& initParams) override;
    /// The product is chosen anew at every opening, so there is nothing to change by hand; nothing calls this.
    void TestChangeProduct() {}

private:
    void Awake() override;
    void SetSettings() override;
    WheelType PaidType() const override { return WheelType::DEAL_OF_FUN; }
    const std::vector<WheelDefinition>& Segments() const override;
    void SpinCompleted(int id) override;
};
} // namespace glimmerpot
