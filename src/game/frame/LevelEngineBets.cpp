/*
 * Changes the bet and decides which buttons the player may use. The plus and minus buttons, the
 * share of the balance and a new player level go through SelectBet, which stores the bet in the
 * engine and in the saved game state. RefreshButtons reads the engine's flags afresh, so it has to
 * be called after they change.
 */
#include "game/LevelEngine.hpp"

#include "app/components/ButtonBinding.hpp"
#include "app/model/BetInfoVo.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "game/components/BetPlusButtonScript.hpp"
#include "game/components/ListaBotScript.hpp"
#include "game/frame/BetSteps.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
namespace
{
// A button that is not offered is hidden as well as disabled.
void Offer(Button& button, bool offered)
{
    button.SetInteractable(offered);
    button.GetNode().SetActive(offered);
}
} // namespace

void LevelEngine::SelectBet(std::int64_t bet)
{
    _bet = bet;
    GameModel::Instance()._GameStateVo.CurrentSelectedBet = bet;
    GameModel::Instance().Save();
    RefreshButtons();
}

void LevelEngine::SetMaxBet()
{
    ListaBot->SetMaxBet();
    RefreshButtons();
}

// With onlyIncrease a bet of 200 stays when the nearest to the share is 100. The notice of a new
// bet is hidden even then.
void LevelEngine::SazkaAutoPercent(float creditPercent, bool onlyIncrease)
{
    ListaBot->BetPlusButton->HideNewBetUnlocked();
    const BetInfoVo& bets = ProfileHelper::BetInfo();
    const std::int64_t nearest = BetSteps::NearestToShare(bets, ProfileHelper::GetSoftCurrency(), creditPercent);
    if (onlyIncrease && _bet >= nearest)
        return;
    // Not even a rich player is started on the maximum: that falls back to the minimum.
    SelectBet(nearest < bets.MaxBet ? nearest : bets.MinBet);
}

void LevelEngine::SazkaMinusButtonClick()
{
    ReportClick(*this, "SazkaMinusButtonClick");
    // Autoplay ends before the bet changes, so the next spin at the new bet is the player's own
    // choice.
    StopAutoSpin(false);
    SelectBet(BetSteps::Lower(ProfileHelper::BetInfo(), _bet));
}

void LevelEngine::SazkaPlusButtonClick()
{
    ReportClick(*this, "SazkaPlusButtonClick");
    ListaBot->BetPlusButton->HideNewBetUnlocked();
    StopAutoSpin(false);
    SelectBet(BetSteps::Higher(ProfileHelper::BetInfo(), _bet));
}

void LevelEngine::FollowPlayerLevel()
{
    const int level = ProfileHelper::GetPlayerLevel();
    // The new level is noted even while the machine is busy, and the bet then stays as it is. A
    // later call sees no change of level and does not make up for it.
    if (std::exchange(m_playerLevel, level) != level && IsAtRest())
        SelectBet(ProfileHelper::GetLastUsedBet(SlotId()));
}

// A win that is not collected yet also locks the buttons, so the bet cannot change under it. A
// paused autoplay alone does not.
bool LevelEngine::GetIsButtonsDisabled() const
{
    return _isSpinning || _isAutoSpin || _isWin || m_feature != FeaturePhase::None;
}

void LevelEngine::RefreshButtons()
{
    const bool isFree = !GetIsButtonsDisabled();
    const BetInfoVo& bets = ProfileHelper::BetInfo();
    // At the top of the ladder the plus button disappears, although Higher would wrap round to the
    // minimum.
    const bool canRaise = isFree && BetSteps::CanRaise(bets, _bet);

    ListaBot->RefreshBet();
    ListaBot->BetPlusButton->SetInteractable(canRaise);
    ListaBot->BetPlusButton->SetActive(canRaise);
    Offer(*ListaBot->BetMinusButton, isFree && BetSteps::CanLower(bets, _bet));
    Offer(*ListaBot->InfoButton, isFree);
    Offer(*ListaTopScript::Instance().BackButton, isFree);
    Offer(*ListaTopScript::Instance().MenuButton, isFree);
}

// Works without a top bar too: Find may give null, and then there is nothing to release. Only the
// menu button is also made visible; the back button just becomes clickable.
void LevelEngine::ReleaseTopBar()
{
    const ListaTopScript* topBar = ListaTopScript::Find();
    if (!topBar || !topBar->BackButton || !topBar->MenuButton)
        return;
    topBar->BackButton->SetInteractable(true);
    Offer(*topBar->MenuButton, true);
}
} // namespace glimmerpot
