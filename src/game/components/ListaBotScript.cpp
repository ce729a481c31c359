/*
 * Connects the bar's buttons, texts and win panel to the machine behind LevelEngine, whose bet and
 * current win it displays. Presses on the spin button go to the machine as spin or autoplay calls,
 * and the machine calls the bar to play win effects and to collect. ShowWinAnimation locks the
 * spin button, withdraws the gamble and runs a sequence whose completion reports back to the
 * machine. Awake must have looked up the nodes, and LevelEngine must be set, before the bet or the
 * win is refreshed.
 */
#include "game/components/ListaBotScript.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "External_Assets/Utils/TextHelper.hpp"
#include "External_Assets/Utils/animation/AnimationBasic.hpp"
#include "External_Assets/Utils/input/SaveMouseDown.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/definitions/AllDefinitions.hpp"
#include "app/model/BetInfoVo.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "game/ILevelEngine.hpp"
#include "game/components/BetPlusButtonScript.hpp"
#include "game/components/GambleButtonScript.hpp"
#include "game/components/SpinButtonScript.hpp"
#include "game/components/WinPanelScript.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(ListaBotScript);

namespace
{
constexpr float AUTOPLAY_HOLD_TIME = 1.25f;

// The steps of the collect.
constexpr float WIN_CLEARED_TIME = 0.1f;
constexpr float COUNT_DOWN_START = 0.2f;
constexpr float COUNT_DOWN_TIME = 0.4f;
constexpr float COLLECT_TIME = 1;

// The win panel's clips.
constexpr int LINE_CLIP = 0;
constexpr int FIRE_CLIP = 1;

constexpr std::array FIRES{"FireLeft", "FireRight"};
constexpr std::array COIN_FALLS{"CoinsFallLeft", "CoinsFallRight"};

// Picks the plus button's style from the bet's place in the lists. With super bets present and a
// level list of 10, 20 and 50, a bet of 20 is normal, 50 enables the over bet, and 100, which is
// not in the list, makes it active. The binary search needs the level list in ascending order.
int StyleOf(std::int64_t bet)
{
    const BetInfoVo& bets = ProfileHelper::BetInfo();
    if (bets.BetListSuperBet.empty())
        return BetPlusButtonScript::TYPE_NORMAL_BET;
    if (!std::ranges::binary_search(bets.BetListByLevel, bet))
        return BetPlusButtonScript::TYPE_OVER_BET_ACTIVE;
    // The list cannot be empty here, because the search has just found the bet in it.
    return bet == bets.BetListByLevel.back() ? BetPlusButtonScript::TYPE_OVER_BET_ENABLE
                                             : BetPlusButtonScript::TYPE_NORMAL_BET;
}
} // namespace

void ListaBotScript::Awake()
{
    const Node& bar = GetNode();
    WinText = &bar.Require<TextHelper>("WinText");
    WiningPanel = &bar.Require<WinPanelScript>("WiningPanel").GetNode();
    Anim = &WiningPanel->RequireComponent<AnimationBasic>();
    BetText = &bar.Require<Text>("BetText");
    SpinButton = &bar.Require<Button>("Spin");
    BetPlusButton = &bar.Require<BetPlusButtonScript>("BetPlusButton");
    BetMinusButton = &bar.Require<Button>("BetMinus");
    RiskButton = &bar.Require<Button>("Gamble");
    InfoButton =
        &BindButton(*this, "Info", "PaytableButtonClick", [] { ScreenHolder::Instance().ShowScreen("PayTablePopup"); });
    ConnectSpinButton();
}

void ListaBotScript::ConnectSpinButton()
{
    auto& detector = SpinButton->GetNode().RequireComponent<SaveMouseDown>();
    detector.SetHoldTime(AUTOPLAY_HOLD_TIME);
    // The press alone ends autoplay. What follows, a click or a hold of 1.25 s, decides between
    // SpinButtonClick and a new autoplay.
    detector.DOWN.AddListener(this, [this] { LevelEngine->StopAutoSpin(false); });
    detector.CLICK.AddListener(this, [this] { LevelEngine->SpinButtonClick(); });
    detector.HOLD.AddListener(this, [this] { LevelEngine->StartAutoSpin(); });
}

void ListaBotScript::RefreshBet()
{
    BetText->SetText(StringHelper::FormatCurrency(LevelEngine->_bet));
    const int style = StyleOf(LevelEngine->_bet);
    BetPlusButton->SetBetButtonStyle(style);
    GetNode().Require("SpecialBetActive").SetActive(style == BetPlusButtonScript::TYPE_OVER_BET_ACTIVE);
}

void ListaBotScript::SetMaxBet()
{
    const std::int64_t maxBet = ProfileHelper::BetInfo().MaxBet;
    const std::int64_t bet = LevelEngine->_bet;
    // The bet is raised only while the maximum is within the autoset limit. A bet already at or
    // above the maximum is never lowered.
    if (maxBet <= AllDefinitions::AUTOSET_MAX_BET_LITMIT && bet < maxBet)
        return LevelEngine->SelectBet(maxBet);

    const std::int64_t balance = ProfileHelper::GetSoftCurrency();
    // The hint appears only if the bet is at most the BET_RECOMEDATION share of the balance.
    // Testing the balance first also keeps zero out of the division.
    if (bet != maxBet && balance > 0 &&
        static_cast<float>(bet) / static_cast<float>(balance) <= AllDefinitions::BET_RECOMEDATION)
        BetPlusButton->ShowNewBetUnlocked();
}

void ListaBotScript::RefreshWin(bool withAnimation, float timeAnim)
{
    if (withAnimation)
        return WinText->SetNumberWithAnimation(LevelEngine->_currentWin, timeAnim);
    // A count still running would write over the number set below.
    WinText->StopTweeen();
    WinText->SetNumber(LevelEngine->_currentWin);
}

void ListaBotScript::ShowWinAnimation()
{
    // The spin button's lock is also the guard against a second collect: it is set just below, and
    // further calls return here until the button is unlocked.
    if (!SpinButton->IsInteractable())
        return;
    SpinButton->SetInteractable(false);
    WithdrawGamble();

    // Kept as a copy, because _currentWin is zeroed during the sequence while the completion still
    // has to report the amount.
    const std::int64_t win = LevelEngine->_currentWin;
    m_collect = Sequence(*this);
    m_collect.SetId(TweensId).OnComplete([this, win] { LevelEngine->ShowWinAnimationComplete(win); });
    // Without a win the sequence gets none of the steps below, but it still has its completion
    // call, so the machine is told in this case too.
    if (win <= 0)
        return;

    // The win is zeroed at 0.1 s and the text counts down from 0.2 s to 0.6 s. The interval of 1 -
    // 0.2 = 0.8 s follows the callback at 0.2 s, so the sequence ends at 1 s. The zeroing must
    // come before the countdown, because RefreshWin takes _currentWin as the number to count to.
    m_collect.InsertCallback(WIN_CLEARED_TIME, [this] { LevelEngine->_currentWin = 0; })
        .InsertCallback(COUNT_DOWN_START, [this] { RefreshWin(true, COUNT_DOWN_TIME); })
        .AppendInterval(COLLECT_TIME - COUNT_DOWN_START);
    LevelEngine->PayOut(win, WinText->GetNode().WorldPosition());
}

void ListaBotScript::AnimationWinPlay(int lineNumber, int lineTotal, float totalWinMultiplier)
{
    // Wins are numbered from zero, so of three wins only number 2 can be on fire, as 2 + 1 == 3.
    const bool isOnFire = totalWinMultiplier >= AllDefinitions::FIRE_WIN_MULTIPLIER_MIN && lineNumber + 1 == lineTotal;
    if (isOnFire)
        AnimateFire();
    Anim->StopCurrentAnimation();
    Anim->PlayOnIndex(isOnFire ? FIRE_CLIP : LINE_CLIP, true);
}

void ListaBotScript::AnimateFire()
{
    PlaySound(&SoundModel::FireWin);
    for (const char* fire : FIRES)
        GetNode().Require<ParticleSystem>(fire).Play();
}

void ListaBotScript::AnimationWinStop()
{
    Anim->StopCurrentAnimation();
    // A clip stopped midway can leave the panel at any scale and glow, so both are reset by hand.
    WiningPanel->SetScale(1);
    WiningPanel->Require("WinGlow").SetAlpha(0);
}

void ListaBotScript::AnimationMegaBigWinPlay()
{
    for (const char* coins : COIN_FALLS)
        GetNode().Require<ParticleSystem>(coins).Play();
}

void ListaBotScript::AnimationMegaBigWinStop()
{
    for (const char* coins : COIN_FALLS)
        GetNode().Require<ParticleSystem>(coins).Stop();
}

bool ListaBotScript::CanPressSpin() const
{
    return SpinButton->IsInteractable() && GetNode().IsActive();
}

void ListaBotScript::SetSpinState(int state)
{
    SpinButton->GetNode().RequireComponent<SpinButtonScript>().SetState(state);
}

void ListaBotScript::ShowGamble()
{
    RiskButton->GetNode().SetActive(true);
}

void ListaBotScript::InviteToGamble()
{
    Node& button = RiskButton->GetNode();
    ShowGamble();
    // Ends a call that is still sounding, so that repeated invitations do not pile up loops on the
    // button.
    StopSoundsOn(button);
    PlayLoopOn(button, &SoundModel::CollectOrGamble);
    button.RequireComponent<GambleButtonScript>().SetCanBlink(true);
}

void ListaBotScript::LockForGamble()
{
    SilenceGamble();
    RiskButton->SetInteractable(false);
    SpinButton->SetInteractable(false);
}

void ListaBotScript::WithdrawGamble()
{
    SilenceGamble();
    RiskButton->GetNode().SetActive(false);
    // Lifts the lock of LockForGamble while the button is hidden, so that the next ShowGamble
    // brings up one that can be pressed. The spin button stays as it is, which ShowWinAnimation
    // relies on: it has locked that button just before calling this.
    RiskButton->SetInteractable(true);
}

void ListaBotScript::SilenceGamble()
{
    StopSoundsOn(RiskButton->GetNode());
    RiskButton->GetNode().RequireComponent<GambleButtonScript>().SetCanBlink(false);
}
} // namespace glimmerpot
