#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// A new player's one gift of coins. The only way out is to take it.
class WelcomeBonusPopupView : public PopupView
{
public:
    void Init(const ViewParams& initParams) override;
    void RenderBackground(bool normal) override;
    void FadeIn() override;
    bool CanClose() override { return m_CanClose; }
    void NavigationBackClicked() override { CollectButtonClick(); }

private:
    void Awake() override;
    void CollectButtonClick();

    std::int64_t m_WinCredits = 0;
    bool m_CanClose = false;
};
} // namespace glimmerpot
