#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
class LevelBarScript;

/// The top bar's level number and progress bar, and the header that covers the bar while a level-up waits.
class LevelDisplay : public Component
{
private:
    void Awake() override;
    void RefreshLevelUp();
    void ShowLevelUpHeaderAnimation();
    void HideLevelUpHeaderAnimation();

    Handle<LevelBarScript> LevelBarScrip;
    Handle<Node> LevelUpHeader;
    bool _LevelUpHeaderActive = false;
};
} // namespace glimmerpot
