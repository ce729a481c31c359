/*
 * Runs autoplay on two flags: _isAutoSpin while it plays, and _isWaitingToStartAutoSpin while it
 * is paused for a popup. The Complete methods are where closed popups lead back to, and they start
 * a waiting autoplay again. The face of the spin button and the time scale are worked out from
 * these flags, so the flags are set first.
 */
#include "game/LevelEngine.hpp"

#include "app/components/AnalyticsWrapper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "game/LevelEngineBoss.hpp"
#include "game/components/ListaBotScript.hpp"
#include "game/components/SpinButtonScript.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/scene/Time.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
constexpr float FAST_SPEED = 3;
constexpr float AUTOPLAY_SPEED = 1.5f;
} // namespace

void LevelEngine::StartAutoSpin()
{
    if (!IsRunning())
    {
        AnalyticsWrapper::TrackException(
            fmt::format("{}/StartAutoSpin/ spin na neaktivnom objekte: {}", TypeName(typeid(*this)), LevelId()));
        // Clears both flags, so that no autoplay is left waiting on a machine that does not run.
        return StopAutoSpin(false);
    }

    _isWaitingToStartAutoSpin = false;
    _isAutoSpin = true;
    ShowIdleSpinFace();
    if (ListaBot->CanPressSpin())
        SpinButtonClick();
}

// With true this is a pause: autoplay stops but stays marked as waiting, and the button keeps its
// autoplay face unless there is a win to collect.
void LevelEngine::StopAutoSpin(bool autoStartAfterAction)
{
    // An autoplay that only waited for a popup ends too, and its button must stop saying that autoplay is active.
    const bool wasPaused = std::exchange(_isWaitingToStartAutoSpin, autoStartAfterAction);
    // The exchange has to stand left of `||`. On the right it would be skipped for a paused
    // autoplay, and _isAutoSpin would not be cleared.
    if (std::exchange(_isAutoSpin, false) || wasPaused)
    {
        if (GetStopAutoSpinStateCollectCondition())
            ListaBot->SetSpinState(SpinButtonScript::STATE_COLLECT);
        else
            ShowIdleSpinFace();
        RefreshButtons();
    }
    RefreshTimeScale(false);
}

// Unlike StartAutoSpin this presses nothing; the next spin comes from CollectWin, which sees
// _isAutoSpin set.
void LevelEngine::ResumeAutoSpin()
{
    if (!std::exchange(_isWaitingToStartAutoSpin, false))
        return;
    _isAutoSpin = true;
    ShowIdleSpinFace();
    RefreshTimeScale(false);
}

void LevelEngine::StartAutoSpinIfWaiting()
{
    // Until the machine runs, the call repeats itself through a new sequence.
    if (!IsRunning())
        NewSequence().InsertCallback(0, [this] { StartAutoSpinIfWaiting(); });
    else if (_isWaitingToStartAutoSpin)
        StartAutoSpin();
}

void LevelEngine::ShowIdleSpinFace()
{
    const bool isAutoplay = _isAutoSpin || _isWaitingToStartAutoSpin;
    ListaBot->SetSpinState(isAutoplay ? SpinButtonScript::STATE_AUTO_SPIN : SpinButtonScript::STATE_SPIN);
}

void LevelEngine::RefreshTimeScale(bool isFastMode)
{
    // Fast mode outranks autoplay, and the two speeds are not multiplied: with a
    // _timeScaleMultiplier of 2 the scale is 6 in fast mode and 3 in autoplay.
    const float speed = isFastMode ? FAST_SPEED : _isAutoSpin ? AUTOPLAY_SPEED : 1;
    Time::SetScale(LevelEngineBoss::Instance()._timeScaleMultiplier * speed);
}

void LevelEngine::LevelUpComplete()
{
    if (LevelEngineBoss::Instance().IS_AUTO_TEST_MODE)
        return StartAutoSpin();

    const auto unlocked = SlotsFactory::GetUnlockedSlotsByLevel(ProfileHelper::GetPlayerLevel());
    if (unlocked.empty())
        return StartAutoSpinIfWaiting();

    // Passing the flag back in keeps a waiting autoplay waiting behind the second popup;
    // LevelUpUnlockSlotComplete then starts it.
    StopAutoSpin(_isWaitingToStartAutoSpin);
    ScreenHolder::Instance().ShowScreen("LevelUpUnlockSlotPopup", {unlocked});
}

void LevelEngine::LevelUpUnlockSlotComplete()
{
    if (_isWaitingToStartAutoSpin)
        StartAutoSpinIfWaiting();
    else
        StopAutoSpin(false);
}

void LevelEngine::RateUsComplete()
{
    PiggyClosedComplete();
}

void LevelEngine::NoticeComplete()
{
    PiggyClosedComplete();
}

void LevelEngine::PiggyClosedComplete()
{
    // With a win still to collect the button is left alone, or it would lose its collect face.
    if (_isWaitingToStartAutoSpin)
        StartAutoSpinIfWaiting();
    else if (!_isWin)
        ShowIdleSpinFace();
}
} // namespace glimmerpot
