/*
 * Runs paid spins with held reels, and a free spin feature in which scatters are pinned and paid
 * by their number. A paid spin with enough scatters creates the free spins; PadliScatters then
 * saves the win so far and opens the window that leads to the first pinning. Each free spin adds
 * its new scatters to the pinned ones and replaces the running prize with a higher one or the
 * same. After the last spin the final prize is set, shown in a window, and the pinned layer is
 * cleared. The opening win stays apart in m_openingWin, because the prize is always reckoned
 * afresh on top of it.
 */
#include "game/engines/lucky/LuckyEngine.hpp"

#include "app/components/EffectHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "game/common/Coins.hpp"
#include "game/common/WinPrototypeVo.hpp"
#include "game/components/FeatureWindow.hpp"
#include "game/components/FreeSpinCounter.hpp"
#include "game/components/ListaBotScript.hpp"
#include "game/components/MachineSetup.hpp"
#include "game/components/ValecScript.hpp"
#include "game/components/WinSounds.hpp"
#include "game/engines/lucky/LuckyValecItemScript.hpp"
#include "game/engines/lucky/rules/LuckyRules.hpp"
#include "game/engines/lucky/rules/LuckySymbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(LuckyEngine);

namespace
{
constexpr float RESPIN_TIME = 2;
constexpr float SPEED_UP_PER_HOLD = 4;
constexpr float SECONDS_PER_PIN = 0.5f;
constexpr float FIRST_PIN_TIME = 0.4f;
constexpr float CLOSING_PAUSE = 0.1f;
} // namespace

LuckyEngine::LuckyEngine()
    : SlotMachine({SlotsFactory::SlotDefLucky, LuckyRules::Get()},
                  {.cellTemplate = "ValecItems/LuckyValecItem",
                   .itemWidth = 150,
                   .itemHeight = 97,
                   .pinsCells = true,
                   .speed = 13,
                   .landing = {LuckySymbols::Scatter, WinSounds::ScatterLandings()},
                   .dimming = MachineSetup::Dimming::Losers,
                   .closingPause = CLOSING_PAUSE})
{
}

void LuckyEngine::Init()
{
    LuckyFeautureGamesWindowsScript = &GetNode().Require<FeatureWindow>("Windows");
    LuckyFreeSpinScript = &GetNode().Require<FreeSpinCounter>("Counter");
    ValecFrame = &GetNode().Require("ValecFrame");
    SlotMachine::Init();
}

// The spin

bool LuckyEngine::IsHeld(int reel) const
{
    // ReelsToRespin counts reels from 1, hence reel + 1. The first reel is never held, and an
    // index past the last reel gives false, so OnReelStopped may ask about the reel after the
    // last.
    return !IsFreeSpin() && LastPrototype && reel > 0 && reel < _valce.Count() &&
           std::ranges::count(RecordAs<LuckyWinPrototypeVo>(*LastPrototype).ReelsToRespin, reel + 1) > 0;
}

float LuckyEngine::GetStopTime(int reel) const
{
    float time = SlotMachine::GetStopTime(reel);
    // Delays add up from left to right. If the reels with index 1 and 2 are held, reel 1 stops 2
    // seconds later than usual, and reel 2 and those after it 4 seconds later.
    for (int earlier = 0; earlier <= reel; ++earlier)
        time += IsHeld(earlier) ? RESPIN_TIME : 0;
    return time;
}

void LuckyEngine::OnReelStopped(int reel)
{
    // The frame leaves the stopped reel first, and comes back below if the next reel is held.
    ValecFrame->SetActive(false);
    SlotMachine::OnReelStopped(reel);
    if (!IsHeld(reel + 1))
        return;
    PlaySoundOn(_valce[reel + 1].GetNode(), &SoundModel::FennimarValecDotacanie);
    // The whole set speeds up, and a second held reel adds to the first: 4, then 8 above the
    // starting speed.
    for (ValecScript* each : _valce)
        each->_speed += SPEED_UP_PER_HOLD;
    ShowValecFrame(reel + 1);
}

void LuckyEngine::ShowValecFrame(int reel)
{
    ValecFrame->SetLocalX(_valce[reel].GetNode().LocalPosition().x);
    ValecFrame->SetActive(true);
}

WinList LuckyEngine::FindWins(const SymbolGrid& screen)
{
    // Free spins yield no wins here, since they are paid through the pinned scatters. In a paid
    // spin the scatter win keeps its place in the list, where ShowResult looks for it, but is
    // worth 0.
    WinList wins = IsFreeSpin() ? WinList() : SlotMachine::FindWins(screen);
    for (WinLineVo& win : wins)
        if (!win.IsOnPayLine())
            win._betWinMultiplier = 0;
    return wins;
}

std::int64_t LuckyEngine::WinOn(const SymbolGrid& screen)
{
    if (!IsFreeSpin())
        return SlotMachine::WinOn(screen);
    // Landed scatters are marked on the grid of pinned ones, so a cell holding both counts once.
    SymbolGrid pinned = PinnedScatters();
    for (int reel = 0; reel < screen.Reels(); ++reel)
        for (int row = 0; row < screen.Rows(); ++row)
            if (screen[{reel, row}] == LuckySymbols::Scatter)
                pinned[{reel, row}] = LuckySymbols::Scatter;
    // The bar shows the running prize after every free spin but the last, and the feature's prize after that.
    const int scatters = pinned.Count(LuckySymbols::Scatter);
    const LuckyRules& rules = LuckyRules::Get();
    const float bets = m_freeSpins.SpinsLeft() > 0 ? rules.RunningPrize(scatters) : rules.ScatterPrize(scatters);
    // This is the step from the amount in the bar to the new total, not the prize itself. With an
    // opening win of 50, a prize of 300 and 250 in the bar, the spin wins 100. An unchanged prize
    // gives 0, and a negative step is cut to 0.
    return std::max<std::int64_t>(CoinsFor(bets, _bet) + m_openingWin - _currentWin, 0);
}

void LuckyEngine::ShowResult()
{
    // No scatter win, or too few scatters for a free spin, gives 0 and leaves the feature closed.
    const WinLineVo* scatters = FindWin(_vyherneKombinacie, LuckyRules::LINE_NUMBER_SCATTER);
    if (const int spins = scatters ? LuckyRules::FreeSpinsFor(scatters->_items.Count()) : 0)
    {
        // The free spins are drawn before the result is shown, because the end of that
        // presentation leads to PadliScatters, which reads their number.
        m_freeSpins = LuckyFreeSpins(spins, Random::Source());
        BeginFeature();
    }
    SlotMachine::ShowResult();
}

// The presentation

float LuckyEngine::ScheduleWins(Sequence& presentation)
{
    // Two new scatters take 0.4 + 2 - 0.1 = 2.3 seconds. The closing pause taken off is the same
    // one that the constructor hands to SlotMachine.
    if (IsFreeSpin())
        return FIRST_PIN_TIME + PinScatters(presentation, FIRST_PIN_TIME) - CLOSING_PAUSE;
    const auto count = static_cast<int>(_vyherneKombinacie.size());
    return WinSounds::ScheduleFlourish(presentation, SlotMachine::ScheduleWins(presentation), count);
}

void LuckyEngine::ScheduleEnd(Sequence& presentation, float time)
{
    // The feature is running but no free spin has been made yet, so this is the end of the opening
    // spin.
    if (IsFeatureRunning() && !IsFreeSpin())
        presentation.InsertCallback(time, [this] { PadliScatters(); });
    else if (IsFreeSpin() && m_freeSpins.SpinsLeft() == 0)
        presentation.InsertCallback(time, [this] { SpocitajFeatureWin(); });
    else
        SlotMachine::ScheduleEnd(presentation, time);
}

// The free spins

void LuckyEngine::PadliScatters()
{
    // Saved before any prize is added; ShowFeatureWin starts from this amount each time.
    m_openingWin = _currentWin;
    ListaBot->WithdrawGamble();
    ClearWinlines();
    _valce.SetAllDisabled(false);
    GetNode().Require<Text>("FeatureSpinsWindowText").SetText(std::to_string(m_freeSpins.SpinsLeft()));
    LuckyFreeSpinScript->SetSpins(m_freeSpins.SpinsLeft());
    LuckyFeautureGamesWindowsScript->ShowPanelFor("FeatureSpinsWindow", 2,
                                                  [this] { ShowFeatureSpinsWindowComplete(); });
}

void LuckyEngine::ShowFeatureSpinsWindowComplete()
{
    LuckyFreeSpinScript->Show();
    PlayMusic(&SoundModel::FeatureGameSoundtrack);
    _winAnimationSequence = NewSequence();
    // Calls the base version on purpose: no free spin has started yet, so this class's own would
    // schedule PadliScatters and open the window again.
    SlotMachine::ScheduleEnd(_winAnimationSequence, PinScatters(_winAnimationSequence, 0));
}

void LuckyEngine::ContinueFeature()
{
    // The last free spin ends in SpocitajFeatureWin, so there is nothing left to continue.
    if (m_freeSpins.SpinsLeft() == 0)
        return;
    // The next screen is chosen with the scatters already pinned in view, and the counter is
    // updated after the spin has been taken.
    SpinFree(m_freeSpins.GetFeatureGameWinPrototype(PinnedScatters(), Random::Source()));
    LuckyFreeSpinScript->SetSpins(m_freeSpins.SpinsLeft());
}

SymbolGrid LuckyEngine::PinnedScatters() const
{
    SymbolGrid pinned(_valce.Count(), Rules().Info().rows);
    for (int reel = 0; reel < pinned.Reels(); ++reel)
        for (int row = 0; row < pinned.Rows(); ++row)
            pinned[{reel, row}] = _valce[reel]._staticItems[row]->_type;
    return pinned;
}

int LuckyEngine::PinnedCount() const
{
    return PinnedScatters().Count(LuckySymbols::Scatter);
}

float LuckyEngine::PinScatters(Sequence& timeline, float delay)
{
    const SymbolGrid screen = _valce.Screen();
    float pinning = 0;
    for (int reel = 0; reel < screen.Reels(); ++reel)
        for (int row = 0; row < screen.Rows(); ++row)
            if (screen[{reel, row}] == LuckySymbols::Scatter)
            {
                // Scatters are pinned one at a time, reel by reel, half a second apart. The
                // position is copied into the callback, as the loop has moved on by the time it
                // runs.
                timeline.InsertCallback(delay + pinning, [=, this] { PinScatter({reel, row}); });
                pinning += SECONDS_PER_PIN;
            }
    // Without a new scatter the prize can't have changed, so no refresh is scheduled.
    if (pinning == 0)
        return 0;
    timeline.InsertCallback(delay + pinning, [this] { RefreshFeatureWin(); });
    // Leaves a second after the refresh. Three scatters give 1.5 + 1 = 2.5 seconds, not counting
    // the delay, which the caller adds.
    return pinning + 1;
}

void LuckyEngine::PinScatter(CellPosition position)
{
    // The moving symbol shrinks away, then the pinned one grows in its place. The moving one gets
    // its size back at 0.4 seconds, before the next pin at 0.5, so the cell can be used in the
    // next spin.
    Node& moving = _valce.At(position).Item();
    Node& pinned = _valce[position.reel].PinItemToStatic(_valce.At(position))->Item();
    // Hidden at once, or both copies would show while the moving one shrinks.
    pinned.SetScale(0);
    NewSequence()
        .Insert(0, Tweens::Scale(moving, 0, 0.2f))
        .Insert(0.2f, Tweens::Scale(pinned, 1, 0.1f))
        .InsertCallback(0.3f,
                        [&moving] {
                            PlaySound(&SoundModel::BooksAnimFeatureDoplnSymbol);
                            EffectHelper::Instance().ShowParticlesStarsSmall(moving.WorldPosition());
                        })
        .InsertCallback(0.4f, [&moving] { moving.SetScale(1); });
}

void LuckyEngine::RefreshFeatureWin()
{
    // The pinned scatters are counted when the callback runs, after those of this spin have been
    // added.
    ShowFeatureWin(CoinsFor(AddPinnedWin(LuckyRules::Get().RunningPrize(PinnedCount())), _bet));
}

float LuckyEngine::AddPinnedWin(float bets)
{
    // The spin has been paid already: the record only tells what the pinned scatters are worth.
    LuckyRules::AddPinnedScatterWin(_vyherneKombinacie, PinnedScatters(), bets);
    // Handed back unchanged, so callers can record the win and use its value in one expression.
    return bets;
}

void LuckyEngine::ShowFeatureWin(std::int64_t coins)
{
    // Going back to the opening win first makes a new prize replace the last one. With an opening
    // win of 50, prizes of 200 and then 300 bring the bar to 250 and then 350, not 550.
    _currentWin = m_openingWin;
    AddToCurrentWin(coins, COUNT_TIME);
}

void LuckyEngine::SpocitajFeatureWin()
{
    // The last spin is settled with ScatterPrize, not the running prize shown until now.
    _totalWinMultiplier = AddPinnedWin(LuckyRules::Get().ScatterPrize(PinnedCount()));
    _totalWin = CoinsFor(_totalWinMultiplier, _bet);
    ShowFeatureWin(_totalWin);
    LuckyFreeSpinScript->Hide();
    LevelScreenView::PlaySoundTrack();
    // Opened after ShowFeatureWin, because the window is given _currentWin, which includes the
    // opening win.
    LuckyFeautureGamesWindowsScript->ShowFinalWinWindow("FinalWinWindow", _currentWin, 4,
                                                        [this] { ShowFinalWinWindowComplete(); });
}

void LuckyEngine::ShowFinalWinWindowComplete()
{
    m_openingWin = 0;
    EndFeature();
    ZobrazVyherneKombinacieComplete(false);

    // The pinned layer is read into a grid before any reel is cleared.
    const SymbolGrid pinned = PinnedScatters();
    for (int reel = 0; reel < pinned.Reels(); ++reel)
    {
        // The moving cells take over their pinned scatters before ClearStaticItems empties the
        // reel's layer.
        for (int row = 0; row < pinned.Rows(); ++row)
            if (pinned[{reel, row}] == LuckySymbols::Scatter)
                _valce.At<LuckyValecItemScript>({reel, row}).KeepPinnedScatter();
        _valce[reel].ClearStaticItems();
    }
}
} // namespace glimmerpot
