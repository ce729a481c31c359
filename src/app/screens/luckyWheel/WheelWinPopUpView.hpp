#pragma once

#include "app/model/user/WheelSpinVO.hpp"
#include "app/screens/luckyWheel/WheelScreenView.hpp"

namespace glimmerpot
{
/// Shows a wheel's win and pays it. Its parameters are the win (`std::int64_t`) and the `WheelType`.
class WheelWinPopUpView : public WheelScreenView
{
public:
    void Init(const ViewParams& initParams) override;
    void FadeIn() override;
    bool CanClose() override { return m_CanClose; }
    void NavigationBackClicked() override { CollectButtonClick(); }

private:
    void Awake() override;
    void CollectButtonClick();

    std::int64_t m_WinCredits = 0;
    WheelType m_WheelType = WheelType::SPIN;
    /// Set by the one click that collects.
    bool m_CanClose = false;
};
} // namespace glimmerpot
