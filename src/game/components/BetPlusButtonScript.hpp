#pragma once

#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
class Button;
class InfoBoxBetPlusScript;

/// The button that raises the bet, which lights up where the next step is a super bet.
class BetPlusButtonScript : public Component
{
public:
    static constexpr int TYPE_NORMAL_BET = 0;
    /// The next step is a super bet.
    static constexpr int TYPE_OVER_BET_ENABLE = 1;
    /// A super bet is selected.
    static constexpr int TYPE_OVER_BET_ACTIVE = 2;

    void SetBetButtonStyle(int type);
    void SetInteractable(bool interactable);
    void SetActive(bool active);
    void ShowNewBetUnlocked();
    void HideNewBetUnlocked();

    Signal<> SIGNAL_CLICK;

private:
    void Awake() override;

    Button* BlusBetBonusButton = nullptr;
    Button* BlusSpecialBetButton = nullptr;
    InfoBoxBetPlusScript* InfoBoxBet = nullptr;
};
} // namespace glimmerpot
