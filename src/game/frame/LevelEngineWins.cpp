/*
 * Carries a win from its grading through counting, the big win popup and the gamble to its
 * collection, and then tries the popups that were held back. _isWin stands for a win not collected
 * yet, _currentWin for the coins counted so far and m_uncountedWin for those still to come. A spin
 * ends in FinishSpin and a collected win in ShowWinAnimationComplete; both try the level-up first,
 * and a popup pauses autoplay.
 */
#include "game/LevelEngine.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/EffectHelper.hpp"
#include "app/components/RateUsMediator.hpp"
#include "app/definitions/AllDefinitions.hpp"
#include "app/model/LevelUpVo.hpp"
#include "app/model/PiggyBankHelper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/notices/NoticePopupView.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "game/LevelEngineBoss.hpp"
#include "game/components/ListaBotScript.hpp"
#include "game/components/SpinButtonScript.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
namespace
{
constexpr float BIG_WIN_POPUP_DELAY = 2.1f;
constexpr float BIG_WIN_COUNT_TIME = 2;
constexpr float AUTO_TEST_RESTART_DELAY = 2;

/// False if the popup could not be opened, so that no completion will come from it.
bool OpenPopup(std::string_view popupId)
{
    ScreenHolder::Instance().ShowScreen(popupId);
    return ScreenHolder::Instance().IsPopupOpen(popupId);
}
} // namespace

void LevelEngine::RefreshWinType()
{
    LevelEngineBoss::Instance().AddSpinLog(_bet, _totalWin);
    if (_totalWinMultiplier >= AllDefinitions::MEGA_WIN_MULTIPLIER_MIN)
        _winType = WIN_TYPE_MEGA_WIN;
    else if (_totalWinMultiplier >= AllDefinitions::BIG_WIN_MULTIPLIER_MIN)
        _winType = WIN_TYPE_BIG_WIN;
    else
        _winType = WIN_TYPE_BASIC;
}

void LevelEngine::AddToCurrentWin(std::int64_t coins, float countSeconds)
{
    _currentWin += coins;
    // The rest stops at 0: adding 500 when 300 are uncounted leaves 0, not -200.
    m_uncountedWin = std::max<std::int64_t>(m_uncountedWin - coins, 0);
    // Comes after both sums have changed, so that it works with the new ones.
    KeepOwedWin();
    ListaBot->RefreshWin(true, countSeconds);
}

void LevelEngine::AnnounceBigWin()
{
    m_awaitsBigWinPopup = true;
    // Remembered so that TakeBigWin can tell what was added to the total while the popup was
    // awaited.
    m_announcedWin = _totalWin;
    PauseAutoSpin();
    NewSequence().InsertCallback(BIG_WIN_POPUP_DELAY, [this] {
        if (!OpenPopup(_winType == WIN_TYPE_MEGA_WIN ? "MegaWinPopup" : "BigWinPopup"))
            BigWinComplete();
    });
}

/// What a video has raised the total by is owed on top of what the spin has still to count after the popup.
void LevelEngine::TakeBigWin()
{
    // Announced at 1000 and grown to 1500, the total adds 500 here. With 1000 uncounted that makes
    // 1500, which AddToCurrentWin then brings down to 0. The sum saturates instead of overflowing.
    m_uncountedWin = MathHelper::SaturatingAdd(m_uncountedWin, std::max<std::int64_t>(_totalWin - m_announcedWin, 0));
    AddToCurrentWin(_totalWin, BIG_WIN_COUNT_TIME);
}

void LevelEngine::BigWinComplete()
{
    // Only the first completion after an announcement gets through, so the win is not added twice.
    if (!std::exchange(m_awaitsBigWinPopup, false))
        return;

    TakeBigWin();
    _isCountingWin = false;
    PrepareRiskButton();
    if (_isWin && !IsFeatureRunning())
        ListaBot->InviteToGamble();
    ZobrazVyherneKombinacie();

    // Resuming comes after the offer of the win, because it puts the autoplay face over the
    // collect face that OfferWin may have set.
    if (LevelEngineBoss::Instance().IS_AUTO_TEST_MODE)
        CallBackManager::AddCallBack(AUTO_TEST_RESTART_DELAY, *this, [this] { StartAutoSpin(); });
    else
        ResumeAutoSpin();
}

// A big win outside a feature is left out, because BigWinComplete gives the invitation for it.
bool LevelEngine::IsBasicWinWaiting() const
{
    return _isWin &&
           (m_feature == FeaturePhase::Ended || (m_feature == FeaturePhase::None && _winType == WIN_TYPE_BASIC));
}

void LevelEngine::PrepareRiskButton()
{
    if (!IsFeatureRunning())
        OfferWin();
}

void LevelEngine::OfferWin()
{
    if (!_isWin)
        return;
    // In autoplay the button keeps its face, as it is still the way to stop.
    if (!_isAutoSpin)
        ListaBot->SetSpinState(SpinButtonScript::STATE_COLLECT);
    ListaBot->ShowGamble();
}

void LevelEngine::RiskButtonClick()
{
    StopAutoSpin(false);
    // While the win is still being counted, the click counts as one on the spin button and opens
    // no gamble.
    if (_isCountingWin)
        return SpinButtonClick();
    if (!_isWin || IsFeatureRunning())
        return;

    ListaBot->LockForGamble();
    // The bar is locked by now. If the popup does not open, nobody would report back, so the
    // gamble is ended here.
    if (!OpenPopup("DoubleWinCardsPopup"))
        DoubleUpComplete();
}

void LevelEngine::SetCurrentWin(std::int64_t coins)
{
    _currentWin = coins;
    KeepOwedWin();
}

void LevelEngine::DoubleUpComplete()
{
    ListaBot->RefreshWin(false, 0);
    // Without a win, or with the collect already under way, only the shown amount is refreshed.
    if (!_isWin || ListaBot->IsCollecting())
        return;
    ListaBot->SpinButton->SetInteractable(true);
    ListaBot->ShowWinAnimation();
}

void LevelEngine::FinishSpin(bool winAnimationSequenceWasKilled)
{
    m_uncountedWin = 0;
    // Read before the reset below, so that AfterEverySpinActions still learns that a feature has
    // ended. With a win the phase stays Ended until CollectWin, and IsBasicWinWaiting relies on
    // that.
    const FeaturePhase feature = m_feature;
    if (feature == FeaturePhase::Ended && !_isWin)
        m_feature = FeaturePhase::None;

    AfterEverySpinActions(feature != FeaturePhase::None, feature == FeaturePhase::Ended, winAnimationSequenceWasKilled);
    if (IsBasicWinWaiting())
        ListaBot->InviteToGamble();
}

void LevelEngine::AfterEverySpinActions(bool isFeatureSpin, bool featuregameEnd, bool winAnimationSequenceWasKilled)
{
    // The spins inside a feature are not reported one by one; its end makes one report.
    if (!isFeatureSpin || featuregameEnd)
    {
        // When the win animation was cut short, the balance is taken to hold the win already: 5000
        // with a win of 300 is reported as 4700.
        const std::int64_t credited = winAnimationSequenceWasKilled ? _totalWin : 0;
        AnalyticsWrapper::ReportSpinEnd(ProfileHelper::GetSoftCurrency() - credited, _totalWin, _totalWinMultiplier,
                                        featuregameEnd || CountsAsFeatureSpin());
    }
    // After a win it is the collect that shows the popups; a second one on top would end a paused autoplay.
    if (_currentWin > 0 || _isWin || winAnimationSequenceWasKilled || IsFeatureRunning())
        return;
    // Each popup is tried only if the one before did not open. TryShowLevelUp pauses autoplay
    // itself, so there is nothing left to do when it returns true.
    if (!TryShowLevelUp() && (TryShowPiggyBankFull() || NoticePopupView::TellOwed()))
        PauseAutoSpin();
}

void LevelEngine::PayOut(std::int64_t coins, Vec2 from)
{
    m_totalPaidOut += coins;
    KeepOwedWin();
    EffectHelper::Instance().FlyToTopBar(coins, from);
}

void LevelEngine::ShowWinAnimationComplete(std::int64_t lastWinCredits)
{
    // Popups go first, so that one of them can pause autoplay before CollectWin looks at
    // _isAutoSpin and starts the next spin.
    AfterWinSpinActions(lastWinCredits);
    CollectWin();
}

void LevelEngine::AfterWinSpinActions(std::int64_t lastWinCredits)
{
    if (TryShowLevelUp())
        return;
    // The rating dialog is considered only after a collect that brought coins.
    if (TryShowPiggyBankFull() || (lastWinCredits > 0 && RateUsMediator::Instance().TryShowRateDialog()) ||
        NoticePopupView::TellOwed())
        PauseAutoSpin();
}

void LevelEngine::CollectWin()
{
    _isWin = false;
    ListaBot->SpinButton->SetInteractable(true);
    if (_winAnimationSequence.IsActive())
        ZobrazVyherneKombinacieComplete(true);
    // _isWin and the phase have to be cleared before RefreshButtons, which would otherwise keep
    // the buttons locked.
    m_feature = FeaturePhase::None;

    RefreshButtons();
    ShowIdleSpinFace();
    // Last, because the click begins a new spin and the old win must be cleared away by then.
    if (_isAutoSpin)
        SpinButtonClick();
}

bool LevelEngine::TryShowLevelUp()
{
    LevelUpVo& levelUp = ProfileHelper::LastLevelUpInfo();
    // While coins are still in _currentWin the level-up is put off: its flag stays set, and a
    // later call shows it.
    if (!levelUp.IsLevelUp || _currentWin > 0)
        return false;

    // A quiet level-up gets a popup only if it is the first of the session. Otherwise the top bar
    // shows it and false is returned, which leaves room for another popup.
    const bool needsPopup = !levelUp.IsQuietLevelUp || levelUp.IsFirstLevelUpThisSession;
    if (needsPopup)
    {
        PauseAutoSpin();
        ScreenHolder::Instance().ShowScreen("LevelUpPopup");
    }
    else
        ListaTopScript::Instance().AnimateLevelUpReward();
    levelUp.IsLevelUp = false;
    return needsPopup;
}

bool LevelEngine::TryShowPiggyBankFull()
{
    if (!PiggyBankHelper::IsWaitingToShowOffer() || !SpecialOfferManager::Instance().ActionPigyFull())
        return false;
    // Cleared only once the offer has come up, so a failed attempt is repeated after a later spin
    // or collect.
    PiggyBankHelper::IsWaitingToShowOffer() = false;
    return true;
}
} // namespace glimmerpot
