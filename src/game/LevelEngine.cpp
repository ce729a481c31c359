/*
 * Runs the life of an open machine and guards the player's uncollected winnings through it. `Init`
 * sets the bet, defines the pay lines, wires the buttons and builds the reels. While the machine
 * is current, each frame copies what is owed into the profile, and quitting turns that debt into
 * credits. A machine that has been replaced leaves the tweens, game speed and top bar to its
 * successor when it is hidden or destroyed.
 */
#include "game/LevelEngine.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/definitions/AllDefinitions.hpp"
#include "app/model/CurrencyDispatcher.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/LevelUpVo.hpp"
#include "app/model/ProfileHelper.hpp"
#include "game/LevelEngineBoss.hpp"
#include "game/components/BetPlusButtonScript.hpp"
#include "game/components/ListaBotScript.hpp"
#include "platform/scene/Time.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"

#include <stdexcept>

namespace glimmerpot
{
void LevelEngine::Init()
{
    _bet = ProfileHelper::GetLastUsedBet(SlotId());
    // Taking the flag also clears it, so the next machine opened keeps its last used bet unless
    // the flag is set again.
    if (std::exchange(GameModel::Instance()._GameStateVo.CanAutoSetbetOnStart, false))
        SazkaAutoPercent(AllDefinitions::BET_PERCENT_ON_START, false);
    DefineLines();

    ListaBot->BetPlusButton->SIGNAL_CLICK.AddListener(this, [this] { SazkaPlusButtonClick(); });
    ListaBot->BetMinusButton->SignalClick.AddListener(this, [this] { SazkaMinusButtonClick(); });
    ListaBot->RiskButton->SignalClick.AddListener(this, [this] { RiskButtonClick(); });
    NaplnValce();
    InitValce(false);
    m_playerLevel = ProfileHelper::GetPlayerLevel();
    ProfileHelper::SIGNAL_USER_PROFILE_CHANGED().AddListener(this, [this] { FollowPlayerLevel(); });
    ListaBot->RefreshWin(false, 0);
    RefreshButtons();
}

void LevelEngine::DefineLines()
{
    // Reached when a machine lacks its own override: the hook is not pure virtual, so the omission
    // shows when `Init` runs, not at build time.
    throw std::logic_error("Musis nadefinovat vyherne linie automatu");
}

void LevelEngine::NaplnValce()
{
    throw std::logic_error("LevelEngine/NaplnValce is not implemented");
}

void LevelEngine::InitValce(bool /*isGeneratorMode*/)
{
    throw std::logic_error("LevelEngine/InitValce is not implemented");
}

Sequence LevelEngine::NewSequence()
{
    Sequence sequence(*this);
    // Starts paused on a hidden machine, whose `OnDisable` has already run; `OnEnable` resumes it
    // through the shared id.
    sequence.SetId(TweensId).SetPaused(!IsRunning());
    return sequence;
}

bool LevelEngine::IsAtRest() const
{
    return !_isSpinning && !_isCountingWin && !_isWin && m_feature == FeaturePhase::None;
}

bool LevelEngine::AwaitsPress() const
{
    return !_isAutoSpin && !_isSpinning && !_isCountingWin && (_isWin || IsFeatureRunning()) &&
           ListaBot->CanPressSpin();
}

void LevelEngine::OnEnable()
{
    Tweens::SetPaused(TweensId, false);
}

void LevelEngine::OnDisable()
{
    // Machines share one tween id, so a replaced one would freeze its successor's tweens here.
    if (IsCurrent())
        Tweens::SetPaused(TweensId, true);
}

void LevelEngine::OnDestroy()
{
    if (!IsCurrent())
        return;
    Time::SetScale(LevelEngineBoss::Instance()._timeScaleMultiplier);
    ReleaseTopBar();
}

void LevelEngine::Update()
{
    if (IsCurrent())
        KeepOwedWin();
}

void LevelEngine::OnApplicationQuit()
{
    // Read before the fields are zeroed. The profile's debt is then cleared before the credit, or
    // the next launch would pay the win again. With 300 in the bar and 200 uncounted, 500 is
    // credited.
    const std::int64_t owed = OwedWin();
    _currentWin = m_uncountedWin = 0;
    KeepOwedWin();
    if (owed > 0)
        ProfileHelper::AddSoftCurrency(owed, CurrencyDispatcher::DEFAULT);
    if (LevelUpVo& levelUp = ProfileHelper::LastLevelUpInfo(); std::exchange(levelUp.IsLevelUp, false))
    {
        ProfileHelper::ClearOwedLevelUpReward(levelUp.LevelUpReward);
        ProfileHelper::AddSoftCurrency(levelUp.LevelUpReward, CurrencyDispatcher::DEFAULT);
    }
}

std::int64_t LevelEngine::OwedWin() const
{
    // The collect has credited the bar's win already, and the spin has been counted into it.
    return ListaBot->IsCollecting() ? 0 : MathHelper::SaturatingAdd(_currentWin, m_uncountedWin);
}

void LevelEngine::KeepOwedWin()
{
    ProfileHelper::KeepOwedWin(OwedWin());
}

void LevelEngine::OweUncountedWin(std::int64_t coins)
{
    m_uncountedWin = coins;
    KeepOwedWin();
}

void LevelEngine::BeginFeature()
{
    m_feature = FeaturePhase::Running;
    ListaBot->WithdrawGamble();
    RefreshButtons();
}

void LevelEngine::EndFeature()
{
    // Leaves `Running` first, because `PrepareRiskButton` makes no offer while a feature runs.
    m_feature = FeaturePhase::Ended;
    _isWin = _currentWin > 0;
    PrepareRiskButton();
}
} // namespace glimmerpot
