#pragma once

#include "platform/scene/Component.hpp"
#include "platform/tween/Sequence.hpp"

#include <cstdint>
#include <string_view>

namespace glimmerpot
{
class AnimationBasic;
class BetPlusButtonScript;
class Button;
class ILevelEngine;
class Text;
class TextHelper;

/// The bottom bar of a machine: the bet, the current win and the buttons. It also carries out the collect.
class ListaBotScript : public Component
{
public:
    static constexpr std::string_view TweensId = "ListaBotTweensId";

    void RefreshBet();
    /// After a level-up: a small bet jumps to the new maximum, a large one is only told about it.
    void SetMaxBet();
    void RefreshWin(bool withAnimation, float timeAnim);

    /// The collect: pays the current win out at once and reports to the machine a second later.
    void ShowWinAnimation();
    /// The win has been credited and the machine has not been told yet.
    bool IsCollecting() const { return m_collect.IsActive(); }

    /// Cheers one shown win; the last of a rich spin sets the panel on fire.
    void AnimationWinPlay(int lineNumber, int lineTotal, float totalWinMultiplier);
    void AnimationWinStop();
    void AnimationMegaBigWinPlay();
    void AnimationMegaBigWinStop();

    /// False while the spin button is locked, and while a feature's window has put the bar away.
    bool CanPressSpin() const;
    /// One of `SpinButtonScript`'s states.
    void SetSpinState(int state);

    void ShowGamble();
    /// Lets the gamble button blink and call.
    void InviteToGamble();
    /// Locks the gamble and spin buttons for the card game.
    void LockForGamble();
    /// Silences and hides the gamble button.
    void WithdrawGamble();

    /// Set by the level screen. The bar lives and dies with that machine.
    ILevelEngine* LevelEngine = nullptr;
    Button* SpinButton = nullptr;
    BetPlusButtonScript* BetPlusButton = nullptr;
    Button* BetMinusButton = nullptr;
    Button* RiskButton = nullptr;
    Button* InfoButton = nullptr;

private:
    void Awake() override;
    void OnEnable() override { m_collect.SetPaused(false); }
    void OnDisable() override { m_collect.SetPaused(true); }

    void ConnectSpinButton();
    void AnimateFire();
    void SilenceGamble();

    TextHelper* WinText = nullptr;
    Node* WiningPanel = nullptr;
    Text* BetText = nullptr;
    AnimationBasic* Anim = nullptr;
    Sequence m_collect;
};
} // namespace glimmerpot
