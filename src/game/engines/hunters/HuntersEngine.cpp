/*
 * Runs the paid spins and the bonus game of Hunters on top of SlotMachine. A scatter win prepares
 * the bonus game, the start window fills its list of spins, and ContinueFeature then plays them
 * one by one. After a bonus spin, ShowResult either pins the winning cells and spins again, or
 * shows the result and lets ScheduleEnd go on to the next spin or the final window. Pinned symbols
 * lie in a separate static layer, so they are merged into the screen both for working out a win
 * and when the reels have stopped.
 */
#include "game/engines/hunters/HuntersEngine.hpp"

#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "game/LevelEngineBoss.hpp"
#include "game/components/FeatureWindow.hpp"
#include "game/components/FreeSpinCounter.hpp"
#include "game/components/ListaBotScript.hpp"
#include "game/components/OutcomeStore.hpp"
#include "game/engines/hunters/HuntersWinShow.hpp"
#include "game/engines/hunters/rules/HuntersRules.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(HuntersEngine);

namespace
{
constexpr Sound SCATTER_LANDING = &SoundModel::DudodAzev2PadolJoker;
constexpr float PAUSE_AFTER_SCATTERS = 1;
constexpr float PAUSE_BEFORE_FINAL_WINDOW = 0.2f;
constexpr float WINDOW_TIME = 3;
} // namespace

HuntersEngine::HuntersEngine()
    : SlotMachine({SlotsFactory::SlotDefHunters, HuntersRules::Get()},
                  {.cellTemplate = "ValecItems/HuntersValecItem",
                   .itemWidth = 148,
                   .itemHeight = 130,
                   .pinsCells = true,
                   .landing = {HuntersSymbols::Scatter, {nullptr, SCATTER_LANDING, SCATTER_LANDING, SCATTER_LANDING}},
                   .dimming = MachineSetup::Dimming::Losers,
                   .closingPause = 0.1f})
{
}

void HuntersEngine::Init()
{
    HuntersFGWindow = &GetNode().Require<FeatureWindow>("Windows");
    FreeSpinScript = &GetNode().Require<FreeSpinCounter>("Counter");
    SlotMachine::Init();
}

// The spin

void HuntersEngine::OnReelStopped(int reel)
{
    if (!IsFreeSpin())
        SlotMachine::OnReelStopped(reel);
}

void HuntersEngine::OnSpinComplete()
{
    // The pinned symbols must be in the moving cells before the base class handles the finished
    // spin, or the wins found would lack them.
    TakeFromStatic();
    SlotMachine::OnSpinComplete();
}

void HuntersEngine::ShowResult()
{
    // EarnsRespin updates its stored cell count, so it is asked once per bonus screen. The result
    // is shown only when the run of respins has ended.
    if (!IsFreeSpin())
    {
        // The bonus game has to exist before the base class shows the result. Its spins are not
        // drawn until the start window closes.
        if (ShowsScatterWin())
            BeginBonusGame();
        SlotMachine::ShowResult();
    }
    else if (m_bonus.EarnsRespin(_vyherneKombinacie))
        Respin();
    else
        ShowBasicResult();
}

bool HuntersEngine::ShowsScatterWin() const
{
    return FindWin(_vyherneKombinacie, HuntersRules::LINE_NUMBER_SCATTER) != nullptr;
}

float HuntersEngine::GetShowTime(const WinLineVo& win) const
{
    // A scatter win stays a second longer than its count, while a line win takes just its count
    // time.
    return GetCountTime(win) + (win.IsOnPayLine() ? 0 : PAUSE_AFTER_SCATTERS);
}

float HuntersEngine::GetCountTime(const WinLineVo& win) const
{
    return HuntersWildTime(win) + HuntersWinShow(win).seconds;
}

void HuntersEngine::ScheduleEnd(Sequence& presentation, float time)
{
    // The scatter test comes first, so the opening spin leads to the start window. On the last
    // bonus spin the final window waits for its respins, because a respin starts without
    // scheduling an end.
    if (ShowsScatterWin())
        presentation.InsertCallback(time, [this] { ShowPanelStart(); });
    else if (IsFreeSpin() && m_bonus.SpinsLeft() == 0)
        presentation.InsertCallback(time + PAUSE_BEFORE_FINAL_WINDOW, [this] { ShowFinalWinWindow(); });
    else
        SlotMachine::ScheduleEnd(presentation, time);
}

// The bonus game

void HuntersEngine::BeginBonusGame()
{
    // Scatters that no recorded outcome brought have no size, which makes every bonus spin a loss.
    const float size = LastPrototype ? RecordAs<HuntersWinPrototypeVo>(*LastPrototype).BonusGameMultiplier : 0;
    // The sign of the recorded size is dropped: -40 and 40 give the same game.
    m_bonus = HuntersBonusGame(std::abs(size));
    BeginFeature();
}

void HuntersEngine::ShowPanelStart()
{
    HuntersFGWindow->ShowPanelFor("PanelStart", WINDOW_TIME, [this] { ShowPanelStartBonusGameComplete(); });
}

void HuntersEngine::ShowPanelStartBonusGameComplete()
{
    // The list is filled before the counter reads SpinsLeft, which is 0 until then.
    m_bonus.VyGenerujBonusGamesList(OutcomeStore());
    FreeSpinScript->SetSpins(m_bonus.SpinsLeft());
    FreeSpinScript->Show();
    ListaBot->WithdrawGamble();
    ZobrazVyherneKombinacieComplete(false);
}

void HuntersEngine::ShowFinalWinWindow()
{
    HuntersFGWindow->ShowFinalWinWindow("PanelEnd", _currentWin, WINDOW_TIME,
                                        [this] { ShowPanelEndBonusGameComplete(); });
}

void HuntersEngine::ShowPanelEndBonusGameComplete()
{
    FreeSpinScript->Hide();
    EndFeature();
    ZobrazVyherneKombinacieComplete(false);
}

void HuntersEngine::ContinueFeature()
{
    // BetsWon adds _totalWin to _currentWin, so the previous spin's win is cleared before the next
    // spin is chosen. Respin leaves it in place, because there the win on the screen has to count.
    _totalWin = 0;
    SpinBonus(m_bonus.TakeSpin(OutcomeStore(), BetsWon()));
    // Set after TakeSpin, so the counter shows the spins left without the one now running.
    FreeSpinScript->SetSpins(m_bonus.SpinsLeft());
}

void HuntersEngine::Respin()
{
    // The winning cells are pinned before the reels start to move again, so they stay in view
    // while the others change.
    PinToStatic();
    SpinBonus(m_bonus.DrawRespin(OutcomeStore(), _vyherneKombinacie, BetsWon()));
}

void HuntersEngine::SpinBonus(const Prototype& outcome)
{
    SpinFree(LevelEngineBoss::Instance().ApplyForcedOutcome(MachineId::Hunters, outcome));
}

float HuntersEngine::BetsWon() const
{
    // Integer division drops a part bet: a win of 250 at a bet of 100 counts as 2.
    const std::int64_t wholeBets = (_currentWin + _totalWin) / _bet;
    return static_cast<float>(wholeBets);
}

void HuntersEngine::PinToStatic() const
{
    for (const WinLineVo& win : _vyherneKombinacie)
        for (const CellPosition position : win._items)
            _valce[position.reel].PinItemToStatic(_valce.At(position));
}

void HuntersEngine::TakeFromStatic() const
{
    for (int reel = 0; reel < _valce.Count(); ++reel)
    {
        // A 0 means nothing is pinned there, and the cell keeps the symbol it landed on.
        for (int row = 0; row < Rules().Info().rows; ++row)
            if (const int pinned = PinnedAt({reel, row}); pinned != 0)
                _valce.At({reel, row}).SetType(pinned);
        // Cleared only after the whole reel has been copied, since PinnedAt reads these items.
        _valce[reel].ClearStaticItems();
    }
}

int HuntersEngine::PinnedAt(CellPosition position) const
{
    return _valce[position.reel]._staticItems[position.row]->_type;
}

std::int64_t HuntersEngine::WinOn(const SymbolGrid& screen)
{
    // The screen passed in holds what lands on the reels; laying the pinned symbols over a copy
    // gives the screen that is paid.
    SymbolGrid taken = screen;
    for (int reel = 0; reel < screen.Reels(); ++reel)
        for (int row = 0; row < screen.Rows(); ++row)
            if (const int pinned = PinnedAt({reel, row}); pinned != 0)
                taken[{reel, row}] = pinned;
    return SlotMachine::WinOn(taken);
}
} // namespace glimmerpot
