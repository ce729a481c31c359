/*
 * Runs the Tigers machine on top of SlotMachine. A paid spin feeds the jackpot, counts down to the
 * next eye and is drawn; its result then schedules the eye, all line wins together and one closing
 * step: the bonus, the end of the bonus game, the jackpot window or the usual end. A chosen bonus
 * game fills m_spins, and ContinueFeature takes one outcome for each free spin, whose tigers turn
 * wild before its wins are shown. A won jackpot is flagged in m_isJackpotWon until it is paid, by
 * the window or on leaving.
 */
#include "game/engines/tigers/TigersEngine.hpp"

#include "app/model/CurrencyDispatcher.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "game/common/CellList.hpp"
#include "game/common/WinPrototypeVo.hpp"
#include "game/components/FreeSpinCounter.hpp"
#include "game/components/MachineSetup.hpp"
#include "game/components/OutcomeStore.hpp"
#include "game/engines/tigers/TigerEyeScript.hpp"
#include "game/engines/tigers/TigersFgWindowsScript.hpp"
#include "game/engines/tigers/TigersValecItemScript.hpp"
#include "game/engines/tigers/rules/TigersRules.hpp"
#include "game/engines/tigers/rules/TigersSymbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Random.hpp"
#include "platform/ui/Image.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(TigersEngine);

namespace
{
constexpr float EYE_SECONDS = 1.5f;
constexpr float BONUS_SECONDS = 1.5f;
constexpr float WINDOW_SECONDS = 4;
constexpr float HIGHEST_LOW_WIN = 9;

void RestartEyeCountdown()
{
    // The upper bound is left out, so the eye is due on the 7th to 11th draw from here.
    ProfileHelper::Profile().TigersEyeNextCounter = Random::Range(7, 12);
}

/// Every cell of the paying lines, once, with the sum of their pay.
WinLineVo CombineLines(const WinList& wins)
{
    WinLineVo all{._lineNumber = TigersRules::ALL_LINES, ._symbolType = TigersRules::ALL_LINES};
    for (const WinLineVo& win : wins)
    {
        // The eye and the bonus win carry no pay and stay out. If nothing pays, the sum stays 0,
        // which ScheduleWins takes as no win to show.
        if (win._betWinMultiplier <= 0)
            continue;
        all._betWinMultiplier += win._betWinMultiplier;
        for (const CellPosition cell : win._items)
            if (std::ranges::find(all._items, cell) == all._items.end())
                all._items.Add(cell);
    }
    return all;
}
} // namespace

TigersEngine::TigersEngine()
    : SlotMachine({SlotsFactory::SlotDefTigers, TigersRules::Get()},
                  {.cellTemplate = "ValecItems/TigersValecItem",
                   .itemWidth = 146,
                   .itemHeight = 130,
                   .speed = 12,
                   .landing = {TigersSymbols::Bonus, std::vector<Sound>(3, &SoundModel::TigersPadolBonus)},
                   .dimming = MachineSetup::Dimming::AllButShownWin,
                   .closingPause = 0.1f})
{
}

void TigersEngine::Init()
{
    TigerEye = &GetNode().Require<TigerEyeScript>("TigerEye");
    FeatureSpinsScript = &GetNode().Require<FreeSpinCounter>("Counter");
    FeatureGameScript = &GetNode().Require<TigersFgWindowsScript>("Windows");
    FeatureGameScript->SignalChosen.AddListener(this, [this](int type) { ShowBonusStartWindowComplete(type); });
    // Each visit begins a new countdown, whatever the profile held.
    RestartEyeCountdown();
    SlotMachine::Init();
}

void TigersEngine::OnDestroy()
{
    // When the whole game goes, an orderly quit has paid already, and the profile may be gone first.
    if (UserModel::Find())
        PayWonJackpot();
    SlotMachine::OnDestroy();
}

void TigersEngine::OnApplicationQuit()
{
    PayWonJackpot();
    SlotMachine::OnApplicationQuit();
}

// The spin

Prototype TigersEngine::DrawOutcome()
{
    TigerEye->AddToJackpot(_bet);
    // The draw shows the eye when it finds the countdown at 0. A stored count below it is due at once.
    int& stored = ProfileHelper::Profile().TigersEyeNextCounter;
    // A stored 1 becomes 0 and is due now; 0 or -3 are raised to 1 first and end the same. The new
    // value has to be in the profile before the base class draws, and the restart waits until
    // after.
    const int countdown = stored = std::max(stored, 1) - 1;
    Prototype outcome = SlotMachine::DrawOutcome();
    if (countdown == 0)
        RestartEyeCountdown();
    return outcome;
}

void TigersEngine::OnSpinComplete()
{
    IsFreeSpin() ? ReplaceFeatureTigers() : SlotMachine::OnSpinComplete();
}

void TigersEngine::ReplaceFeatureTigers()
{
    const CellList tigers = TigersRules::WildTigerCells(_valce.Screen(), *m_game);
    Sequence turning = NewSequence();
    float time = 0.1f;
    for (const CellPosition cell : tigers)
    {
        turning.InsertCallback(time, [this, cell] {
            PlaySound(&SoundModel::TigersWildSwitch);
            _valce.At<TigersValecItemScript>(cell).TurnWild();
        });
        time += 0.2f;
    }
    // Three tigers turn at 0.1, 0.3 and 0.5 seconds and the spin completes at 1.2; without any it
    // completes at 0.1. The base step waits because FindWins expects a screen whose tigers are
    // wild already.
    turning.InsertCallback(tigers.Count() > 0 ? time + 0.5f : time, [this] { SlotMachine::OnSpinComplete(); });
}

WinList TigersEngine::FindWins(const SymbolGrid& screen)
{
    return IsFreeSpin() ? TigersRules::Get().EvaluateBonusSpin(screen) : SlotMachine::FindWins(screen);
}

std::int64_t TigersEngine::WinOn(const SymbolGrid& screen)
{
    // Here the tigers are turned on a copy, so the pay doesn't depend on how far the cells on show
    // have got.
    return SlotMachine::WinOn(IsFreeSpin() ? TigersRules::TurnWildTigers(screen, *m_game) : screen);
}

void TigersEngine::ShowResult()
{
    if (IsFreeSpin())
        return ShowBasicResult();
    if (Shows(TigersRules::LINE_NUMBER_BONUS))
        BeginFeature();
    SlotMachine::ShowResult();
}

// The presentation

float TigersEngine::GetShowTime(const WinLineVo& win) const
{
    return win._lineNumber == TigersRules::ALL_LINES ? 2 : 1;
}

float TigersEngine::ScheduleWins(Sequence& presentation)
{
    float time = FIRST_WIN_TIME;
    if (Shows(TigersRules::LINE_NUMBER_TIGER_EYE))
    {
        presentation.InsertCallback(time, [this] { TigerEye->AddTigerEye(); });
        time += EYE_SECONDS;
    }
    const WinLineVo all = CombineLines(_vyherneKombinacie);
    if (all._betWinMultiplier <= 0)
        return time;
    const Sound tune = all._betWinMultiplier > HIGHEST_LOW_WIN ? &SoundModel::TigersWinHigh : &SoundModel::TigersWinLow;
    presentation.InsertCallback(time, [=, this] { ShowAtOnce(all, tune); });
    return time + GetShowTime(all);
}

void TigersEngine::ScheduleEnd(Sequence& presentation, float time)
{
    // The order of the cases matters. A bonus on the last free spin adds spins, so it has to be
    // tested before the empty list ends the game. It also goes before the jackpot, which then
    // waits for the next eye.
    const WinLineVo* bonus = FindWin(_vyherneKombinacie, TigersRules::LINE_NUMBER_BONUS);
    if (bonus)
        presentation.InsertCallback(time, [this, win = *bonus] { ShowAtOnce(win, &SoundModel::TigersBonusWin); })
            .InsertCallback(time + BONUS_SECONDS, [this] { ShowBonus(); });
    else if (IsFreeSpin() && m_spins.Count() == 0)
        presentation.InsertCallback(time + 0.2f, [this] { ShowBonusEndWindow(); });
    else if (Shows(TigersRules::LINE_NUMBER_TIGER_EYE) && TigerEyeScript::DoesNextEyeWin())
    {
        // Set while scheduling, so that leaving before the window opens pays as well. The window
        // comes at least 2.5 seconds after the eye, when the label, refreshed after 1.8, shows the
        // full count.
        m_isJackpotWon = true;
        presentation.InsertCallback(time + 1, [this] { ShowTigerEyeJackpotWindow(); });
    }
    else
        SlotMachine::ScheduleEnd(presentation, time);
}

void TigersEngine::ShowAtOnce(const WinLineVo& win, Sound sound)
{
    AnimateWinLine(win, 0, 1);
    PlaySound(sound);
}

void TigersEngine::ShowTigerEyeJackpotWindow()
{
    const std::int64_t jackpot = ProfileHelper::Profile().TigersJackpot;
    FeatureGameScript->ShowFinalWinWindow(
        "TigerEyeJackpotWindow", jackpot, WINDOW_SECONDS,
        [this] {
            // Cleared before paying, so that leaving afterwards doesn't pay again. The labels are
            // refreshed after TakeJackpot because they read what it left in the profile.
            m_isJackpotWon = false;
            PayOut(TigerEyeScript::TakeJackpot(), TigerEye->JackpotPosition());
            TigerEye->RefreshClear();
            ZobrazVyherneKombinacieComplete(false);
        },
        "TigerEyeJackpotWindowText");
}

void TigersEngine::PayWonJackpot()
{
    // Quitting can run this twice, from OnApplicationQuit and then from OnDestroy; the exchange
    // lets the first call alone pay.
    if (std::exchange(m_isJackpotWon, false))
        ProfileHelper::AddSoftCurrency(TigerEyeScript::TakeJackpot(), CurrencyDispatcher::DEFAULT);
}

// The bonus game

void TigersEngine::ShowBonus()
{
    // A bonus win inside the bonus game keeps the game chosen and adds its spins, with no new
    // choice.
    IsFreeSpin() ? AddBonusSpins() : FeatureGameScript->ShowBonusStartWindow();
}

void TigersEngine::ShowBonusStartWindowComplete(int type)
{
    m_game = TigersRules::FindBonusGame(type);
    // Drops leftovers of an earlier game, since AddBonusSpins appends.
    m_spins = {};
    FeatureSpinsScript->GetNode().Require<Image>("WildTigers").SetSprite("Tigers/game-" + std::to_string(type));
    FeatureSpinsScript->Show();
    AddBonusSpins();
}

void TigersEngine::AddBonusSpins()
{
    const bool isLow = !LastPrototype || RecordAs<TigersWinPrototypeVo>(*LastPrototype).IsLow;
    m_spins.VyGenerujBonusGamesList(OutcomeStore(), *m_game, isLow);
    FeatureSpinsScript->SetSpins(m_spins.Count());
    ZobrazVyherneKombinacieComplete(false);
}

void TigersEngine::ContinueFeature()
{
    if (m_spins.Count() == 0)
        return;
    // Taken before the spin runs, so during the last free spin the count is 0 already, which is
    // how ScheduleEnd knows it.
    SpinFree(m_spins.Take());
    FeatureSpinsScript->SetSpins(m_spins.Count());
}

void TigersEngine::ShowBonusEndWindow()
{
    FeatureGameScript->ShowFinalWinWindow(
        "FeatureGameEndWindow", _currentWin, WINDOW_SECONDS,
        [this] {
            FeatureSpinsScript->Hide();
            EndFeature();
            ZobrazVyherneKombinacieComplete(false);
        },
        "FeatureGameEndWindowText");
}
} // namespace glimmerpot
