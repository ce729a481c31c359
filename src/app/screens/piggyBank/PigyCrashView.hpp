#pragma once

#include "app/screens/ScreenView.hpp"

namespace glimmerpot
{
/// Smashes a piggy whose coins have been credited already, then hands over to the reward popup.
/// Parameters: the coins (`std::int64_t`) and the piggy's size (`int`).
class PigyCrashView : public ScreenView
{
public:
    void Init(const ViewParams& initParams) override;
    void FadeIn() override;
    void FadeOut() override;
    bool CanClose() override { return false; }

private:
    void Awake() override;
    void ShowReward() const;

    std::int64_t m_Credits = 0;
};
} // namespace glimmerpot
