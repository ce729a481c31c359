/*
 * Runs a slot machine whose books open free spins with an expanding feature symbol. Books on a
 * screen set a flag, and the next press opens a window instead of spinning; the presses after it
 * each play one free spin. A free spin first shows its line wins, then spreads the feature symbol
 * and shows what that pays, and FinishFreeSpin decides whether the feature goes on. _currentWin
 * gathers the win across the whole feature, and m_freeSpins holds the spins left, the symbol and
 * the summed multiplier.
 */
#include "game/engines/books/BooksEngine.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/components/BrainScript.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "game/LevelEngineBoss.hpp"
#include "game/common/Coins.hpp"
#include "game/components/ListaBotScript.hpp"
#include "game/components/OutcomeStore.hpp"
#include "game/components/SpinButtonScript.hpp"
#include "game/components/WinSounds.hpp"
#include "game/engines/books/BookSelector.hpp"
#include "game/engines/books/BooksFeautureGamesWindowsScript.hpp"
#include "game/engines/books/BooksFreeSpinScript.hpp"
#include "game/engines/books/BooksValecItemScript.hpp"
#include "game/engines/books/BooksWinShow.hpp"
#include "game/engines/books/rules/BooksRules.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(BooksEngine);

namespace
{
constexpr float SPARKLE_DELAY = 0.15f;
constexpr float EXPANSION_STEP = 0.3f;
} // namespace

BooksEngine::BooksEngine()
    : SlotMachine({SlotsFactory::SlotDefBooks, BooksRules::Get()},
                  {.cellTemplate = "ValecItems/BooksValecItem",
                   .itemWidth = 138,
                   .itemHeight = 129,
                   .refillsEverySpin = false,
                   .landing = {BooksSymbols::Kniha, WinSounds::ScatterLandings()},
                   .dimming = MachineSetup::Dimming::Losers,
                   .lineSortingOrder = 8})
{
}

void BooksEngine::Init()
{
    _BookSelector = &GetNode().Require<BookSelector>("BookSelector");
    m_windows = &GetNode().Require<BooksFeautureGamesWindowsScript>("Windows");
    m_counter = &GetNode().Require<BooksFreeSpinScript>("Counter");
    SlotMachine::Init();
    // Goes through the cells of the reels, so it has to follow the base Init.
    SetFeatureSymbol(BooksRules::NO_FEATURE_SYMBOL);
}

// The spin

Prototype BooksEngine::DrawOutcome()
{
    // Paid and free spins both draw here, so the marks of the last screen go before any reel
    // turns.
    _BookSelector->Clear();
    const auto steered = m_freeSpins.Steer(OutcomeStore(), BrainScript::Instance().IsLooseBrainActive);
    return steered ? LevelEngineBoss::Instance().ApplyForcedOutcome(MachineId::Books, *steered)
                   : SlotMachine::DrawOutcome();
}

void BooksEngine::OnReelStopped(int reel)
{
    SlotMachine::OnReelStopped(reel);
    for (int row = Rules().Info().rows - 1; row >= 0; --row)
        if (const SymbolCell* cell = &_valce.At({reel, row}); cell->_type == BooksSymbols::Kniha)
            NewSequence().InsertCallback(SPARKLE_DELAY, [this, cell] { _BookSelector->AddEffect(cell->Item()); });
}

WinList BooksEngine::FindWins(const SymbolGrid& screen)
{
    return BooksRules::Get().Evaluate(screen, m_freeSpins._featureSymbol);
}

/// A free spin pays its lines, and then the lines of its feature symbol once that has expanded.
std::int64_t BooksEngine::WinOn(const SymbolGrid& screen)
{
    // Reckons in one go what DoplnFeatureVyhry and SpocitajFeatureVyhru later play out step by
    // step. A change to how a free spin pays has to be made in both places.
    const std::int64_t lines = SlotMachine::WinOn(screen);
    if (!IsFreeSpin())
        return lines;
    const int symbol = m_freeSpins._featureSymbol;
    SymbolGrid expanded = screen;
    // The cells are listed from the untouched screen, and only the copy is changed.
    for (const CellPosition position : BooksRules::ExpandingCells(screen, symbol))
        expanded[position] = symbol;
    return MathHelper::SaturatingAdd(lines, TotalWin(BooksRules::Get().SpocitajFeatureVyhru(expanded, symbol), _bet));
}

/// The total of a free spin includes all that the feature has won before, and so does its big-win popup.
void BooksEngine::TakeWins(WinList wins)
{
    // The base call comes first, since the gathered win is added to its total: a spin of 50 after
    // 200 makes 250. A free spin without a line still counts as a win if anything was gathered
    // before.
    SlotMachine::TakeWins(std::move(wins));
    _totalWin += _currentWin;
    _isWin = _totalWin > 0;
}

void BooksEngine::TakeBigWin()
{
    // What the feature has gathered is in the popup's total, and stays owed while the bar takes it back.
    OweUncountedWin(m_uncountedWin + std::exchange(_currentWin, 0));
    // Runs with _currentWin at 0, because the total already holds the gathered part, which would
    // otherwise count twice.
    SlotMachine::TakeBigWin();
    if (!IsFreeSpin())
        return;

    // The popup has gone back to the level's music. The feature's win waits in the bar, which the spin button says
    // until the next free spin, unless autoplay resumes.
    PlayMusic(&SoundModel::FeatureGameSoundtrack);
    ListaBot->SetSpinState(SpinButtonScript::STATE_COLLECT);
}

void BooksEngine::ShowResult()
{
    // Kept as a flag because the feature's wins later replace this list, and the books would be
    // gone from it.
    _padliKnihy = BooksRules::PocetKnih(_vyherneKombinacie) > 0;
    if (_padliKnihy)
        BeginFeature();
    // Asked after BeginFeature, so that the paid spin that opens the feature adds its multiplier
    // too.
    if (IsFeatureRunning())
        m_freeSpins._knihyTotalMultiplier += _totalWinMultiplier;
    SlotMachine::ShowResult();
}

void BooksEngine::PrepareRiskButton()
{
    OfferWinOfPaidSpin();
    // A win may not be gambled while a feature is about to begin or go on. After EndFeature
    // neither case holds, and the gathered total can be gambled.
    if (_isWin && (_padliKnihy || (IsFeatureRunning() && IsFreeSpin())))
        ListaBot->WithdrawGamble();
}

// The presentation

WinShow BooksEngine::ShowOf(const WinLineVo& win) const
{
    return m_isFeatureWin ? BooksFeatureWinShow(win) : BooksWinShow(win);
}

void BooksEngine::AnimateWinLine(const WinLineVo& win, int lineOrder, int lineTotal)
{
    SlotMachine::AnimateWinLine(win, lineOrder, lineTotal);
    PlaySound(ShowOf(win).sound);
    // The rest is for a win off the pay lines, the books, whose cells are marked instead.
    if (win.IsOnPayLine())
        return;

    // Takes back the frames of an earlier showing, which would otherwise use up the pool.
    _BookSelector->Clear();
    for (const CellPosition book : win._items)
    {
        _BookSelector->AddPosition(_valce.At(book).Item());
        _BookSelector->AddEffect(_valce.At(book).Item());
    }
}

void BooksEngine::ScheduleEnd(Sequence& presentation, float time)
{
    // The line wins of a free spin aren't its end: the expansion follows, and FinishFreeSpin
    // completes the spin.
    if (IsFreeSpin())
        presentation.InsertCallback(time, [this] { DoplnFeatureVyhry(); });
    else
        SlotMachine::ScheduleEnd(presentation, time);
}

// The free spins

void BooksEngine::ContinueFeature()
{
    ListaBot->WithdrawGamble();
    ShowIdleSpinFace();
    // One press does one thing. Books that have fallen open their window, and clearing the flag
    // makes the next press spin.
    if (std::exchange(_padliKnihy, false))
        return PadliKnihy();
    // Counted off before the reels turn, so FinishFreeSpin finds 0 while the last free spin is
    // still being shown.
    m_counter->SetSpins(--m_freeSpins._featureSpins);
    SpinFree(DrawOutcome());
}

void BooksEngine::PadliKnihy()
{
    m_freeSpins.Grant();
    m_counter->SetSpins(m_freeSpins._featureSpins);
    // Books in a free spin only add spins and keep the symbol. After a paid spin the window has to
    // yield a symbol first.
    if (IsFreeSpin())
        m_windows->ShowMoreSpinsWindow([this] { PressSpinInAutoplay(); });
    else
        m_windows->ShowKnihyWindow([this](int featureSymbol) { ShowKnihyWindowComplete(featureSymbol); });
}

void BooksEngine::ShowKnihyWindowComplete(int featureSymbol)
{
    SetFeatureSymbol(featureSymbol);
    m_counter->SetType(featureSymbol);
    m_counter->Show();
    PlayMusic(&SoundModel::FeatureGameSoundtrack);
    // Comes last, because in autoplay it may start a spin, which needs the symbol in place.
    // Without autoplay the feature waits for a press.
    PressSpinInAutoplay();
}

void BooksEngine::SetFeatureSymbol(int featureSymbol)
{
    m_freeSpins._featureSymbol = featureSymbol;
    // The cast relies on the cell template named in the constructor: each of its cells must be a
    // BooksValecItemScript.
    for (SymbolCell* cell : _valce.AllCells())
        static_cast<BooksValecItemScript*>(cell)->SetFeatureSymbol(featureSymbol);
}

void BooksEngine::PressSpinInAutoplay()
{
    if (_isAutoSpin)
        SpinButtonClick();
}

// The expansion

void BooksEngine::DoplnFeatureVyhry()
{
    // A big win's replay has left the flag clear, but what follows it counts, and a press must only hurry it.
    _isCountingWin = true;
    _winAnimationSequence = NewSequence();

    const SymbolGrid screen = _valce.Screen();
    const int symbol = m_freeSpins._featureSymbol;
    if (BooksRules::Expands(screen, symbol))
    {
        ClearWinlines();
        for (SymbolCell* cell : _valce.AllCells())
            cell->SetIsDisabled(cell->_type != symbol);
        PlaySound(&SoundModel::BooksAnimFeatureDoplnSymbol);
    }

    // Three cells turn at 0.3, 0.6 and 0.9 seconds, and the count follows at 1.2. With no cell to
    // turn, it follows at 0.3.
    for (const CellPosition position : BooksRules::ExpandingCells(screen, symbol))
        _winAnimationSequence.AppendInterval(EXPANSION_STEP).AppendCallback([=, this] {
            DoplnFeatureSymbol(position);
        });
    _winAnimationSequence.AppendInterval(EXPANSION_STEP).AppendCallback([this] { SpocitajFeatureVyhru(); });
}

void BooksEngine::DoplnFeatureSymbol(CellPosition position)
{
    PlaySound(&SoundModel::BooksAnimFeatureDoplnSymbol);
    _valce.At<BooksValecItemScript>(position).BecomeFeatureSymbol();
}

void BooksEngine::SpocitajFeatureVyhru()
{
    // The screen is read anew, since the cells have changed after the one read in
    // DoplnFeatureVyhry.
    WinList wins = BooksRules::Get().SpocitajFeatureVyhru(_valce.Screen(), m_freeSpins._featureSymbol);
    if (wins.empty())
        return FinishFreeSpin();

    TakeWins(std::move(wins));
    // These wins don't pass through ShowResult, which adds the multiplier for the others.
    m_freeSpins._knihyTotalMultiplier += _totalWinMultiplier;
    // Has to be set before ScheduleWins, so that ShowOf picks the feature's times and sounds.
    m_isFeatureWin = true;
    _winAnimationSequence = NewSequence();
    // ScheduleWins is called directly and not followed by ScheduleEnd, which would start the
    // expansion a second time.
    _winAnimationSequence.InsertCallback(ScheduleWins(_winAnimationSequence), [this] { FinishFreeSpin(); });
}

void BooksEngine::FinishFreeSpin()
{
    m_isFeatureWin = false;
    // Books on the last free spin keep the feature alive with 0 spins left, because the next press
    // grants new ones.
    if (m_freeSpins._featureSpins > 0 || _padliKnihy)
        return ZobrazVyherneKombinacieComplete(false);

    ClearWinlines();
    m_counter->Hide();
    LevelScreenView::PlaySoundTrack();
    m_windows->ShowFinalWinWindow(_currentWin, [this] { ShowFinalWinWindowComplete(); });
}

void BooksEngine::ShowFinalWinWindowComplete()
{
    m_freeSpins = {};
    SetFeatureSymbol(BooksRules::NO_FEATURE_SYMBOL);
    // The feature ends before the completion, so that the win offered there is the whole of what
    // it gathered.
    EndFeature();
    ZobrazVyherneKombinacieComplete(false);
}
} // namespace glimmerpot
