#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
struct SlotsDefinition;

/// Announces the machines that the new level has unlocked. Its parameter is a `std::vector<SlotsDefinition*>`.
class LevelUpUnlockSlotView : public PopupView
{
public:
    void Init(const ViewParams& initParams) override;
    void FadeIn() override { DropIn(); }
    bool CanClose() override { return false; }
    void NavigationBackClicked() override { CloseButtonClick(); }

private:
    void Awake() override;
    void ShowIcons();
    void CloseButtonClick();
    void PlayGameButtonClick();

    std::vector<SlotsDefinition*> m_Definitions;
};
} // namespace glimmerpot
