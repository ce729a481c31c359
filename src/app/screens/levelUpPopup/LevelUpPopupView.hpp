#pragma once

#include "app/screens/PopupView.hpp"

#include <cstdint>

namespace glimmerpot
{
class Button;

/// Shows the new level and pays its reward once: as it is, or fourfold for a video.
class LevelUpPopupView : public PopupView
{
public:
    void Init(const ViewParams& initParams) override;
    void FadeIn() override;
    bool CanClose() override { return !m_offer; }
    void NavigationBackClicked() override { NormalButtonClick(); }

private:
    void Awake() override;
    /// A reward still on offer is not lost.
    void OnApplicationQuit() override;

    void ShowAmounts();
    void ScheduleAutomaticCollect();
    void NormalButtonClick();
    void DoubleButtonClick();
    void GetReward(bool doubleReward);
    void Leave(bool doubleReward);
    std::int64_t RaisedReward() const;

    Button* CloseButton = nullptr;
    Button* DoubleButton = nullptr;
    std::int64_t m_reward = 0;
    /// Exists until the reward is taken; the timer and a video's answer end with it.
    std::unique_ptr<Object> m_offer;
};
} // namespace glimmerpot
