/*
 * Runs a spin from the press to the end of its presentation. Spin and SpinFree lay an outcome on
 * the reels, record the win it will bring through OweLaidWin and turn the reels. When the last
 * reel has stopped, the visible screen is evaluated and its wins are shown one after another,
 * until ZobrazVyherneKombinacieComplete closes the spin and, in autoplay, presses the button
 * again. The flags _isSpinning, _isCountingWin and _isWin decide what a press means in each phase.
 * Init must have found the reels first.
 */
#include "game/components/SlotMachine.hpp"

#include "External_Assets/Utils/animation/AnimationHelper.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/BrainScript.hpp"
#include "app/model/CurrencyDispatcher.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "game/LevelEngineBoss.hpp"
#include "game/common/Coins.hpp"
#include "game/components/HighlightLine2.hpp"
#include "game/components/ListaBotScript.hpp"
#include "game/components/OutcomeStore.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Random.hpp"

namespace glimmerpot
{
namespace
{
/// A presentation can be hurried only once its first win is up.
constexpr float EARLIEST_HURRY_TIME = 0.21f;
constexpr float BIG_WIN_START_VOLUME = 0.5f;
/// The colour of scatters and other wins that lie on no pay line.
constexpr Color OFF_LINE_COLOR{1, 235 / 255.0f, 4 / 255.0f, 1};
} // namespace

SlotMachine::SlotMachine(const Identity& identity, MachineSetup setup)
    : LevelEngine(identity), m_setup(std::move(setup)), m_filler(identity.rules.MakeStripFiller(Random::Source()))
{
}

void SlotMachine::Init()
{
    _valce = ReelSet(GetNode(), Rules().Info());
    HighlightLine = &GetNode().Require<HighlightLine2>("HighlightLine");
    LevelEngine::Init();
}

void SlotMachine::NaplnValce()
{
    _valce.Fill(Rules().NaplnValce(m_filler));
}

void SlotMachine::InitValce(bool isGeneratorMode)
{
    for (int reel = 0; reel < _valce.Count(); ++reel)
    {
        _valce[reel].Init(m_setup.cellTemplate, m_setup.itemHeight, Rules().Info().rows, m_setup.pinsCells,
                          isGeneratorMode);
        // The index is captured by value, so each signal reports the reel it came from.
        _valce[reel].SignalRotationFinished.AddListener(
            this, [this, reel](ValecScript&) { SpinValecSequenceComplete(reel); });
    }
}

void SlotMachine::DefineLines()
{
    linesList.insert(linesList.end(), Rules().Lines().begin(), Rules().Lines().end());
}

// The spin

void SlotMachine::SpinButtonClick()
{
    // A press first ends any hurry, even if the locked button then turns it away. The branches
    // below decide whether to hurry again.
    RefreshTimeScale(false);
    if (!ListaBot->CanPressSpin())
        return;

    // The replay after a big win can be cut short by collecting, unless a feature is still to come.
    if (_isCountingWin || (IsFeatureRunning() && _winAnimationSequence.IsActive()))
        RefreshTimeScale(_winAnimationSequence.Elapsed() >= EARLIEST_HURRY_TIME);
    else if (_isSpinning)
        RefreshTimeScale(SpinSequence.IsActive());
    else if (IsFeatureRunning())
        ContinueFeature();
    else if (_isWin)
        ListaBot->ShowWinAnimation();
    else
        Spin();
}

void SlotMachine::Spin()
{
    // The test share is taken only by a press that starts a paid spin: a press that hurries a turning spin, collects
    // or continues a feature would pay the win under way at a bet that it did not charge.
    if (const auto& boss = LevelEngineBoss::Instance(); boss.IS_AUTO_TEST_MODE)
        SazkaAutoPercent(boss._testPercStavka, false);
    // This comes before anything is drawn or charged. A balance equal to the bet is still enough
    // to spin.
    if (ProfileHelper::GetSoftCurrency() < _bet)
    {
        StopAutoSpin(false);
        SpecialOfferManager::Instance().ActionNoCredits();
        return;
    }

    _isSpinning = true;
    m_isFreeSpin = false;
    const Prototype outcome = DrawOutcome();
    // LastPrototype names an outcome only if the reels will really stop on it.
    LastPrototype = OsefujVyhry(outcome) ? outcome : nullptr;
    // The win is read from the laid reels, so this has to come after OsefujVyhry.
    OweLaidWin();
    ChargeBet();
    TurnReels();
}

void SlotMachine::SpinFree(const Prototype& outcome)
{
    _isSpinning = true;
    m_isFreeSpin = true;
    // Without a given outcome one is drawn from the store. If that cannot be laid either, the
    // reels are filled by the strip filler, and OweLaidWin then reads whatever win that fill
    // holds.
    if (!OsefujVyhry(outcome ? outcome : OutcomeStore().GetRandomLoosePrototype(LevelId(), false)))
        NaplnValce();
    OweLaidWin();
    TurnReels();
}

Prototype SlotMachine::DrawOutcome()
{
    const Prototype drawn = BrainScript::Instance().GetWinPrototypeVoByBet(_bet, LevelId());
    return LevelEngineBoss::Instance().ApplyForcedOutcome(Rules().Info().id, drawn);
}

bool SlotMachine::OsefujVyhry(const Prototype& outcome)
{
    // The fill must come before Lay, because both set the symbols that the reels stop on and the
    // later one counts. A null outcome or one with too few symbols gives false and leaves the
    // reels as they are at this point.
    if (m_setup.refillsEverySpin)
        NaplnValce();
    return outcome && _valce.Lay(outcome->SymbolTypes);
}

void SlotMachine::ChargeBet()
{
    // Reported before the bet is taken off, so the balance given is the one before the spin.
    AnalyticsWrapper::ReportSpinStart(ProfileHelper::GetSoftCurrency(), _bet, _isAutoSpin);
    ProfileHelper::AddExperience(ProfileHelper::GetRewardExperienceByBet(_bet), LevelId());
    ProfileHelper::AddSoftCurrency(-_bet, CurrencyDispatcher::SLOT_SPIN, false);
    ProfileHelper::ReportSpin(SlotId());
}

void SlotMachine::OweLaidWin()
{
    // Evaluates the screen on which the reels will stop, before they turn. The speed has to be the
    // one that TurnReels uses, because the laid screen is worked out for a given speed.
    OweUncountedWin(WinOn(_valce.LaidScreen(static_cast<float>(m_setup.speed))));
}

std::int64_t SlotMachine::WinOn(const SymbolGrid& screen)
{
    return TotalWin(FindWins(screen), _bet);
}

void SlotMachine::TurnReels()
{
    RefreshButtons();
    PlaySound(&SoundModel::ValecSpining);
    // Set before any reel turns, because SpinValecSequenceComplete counts it down to find the last
    // stop.
    m_turningReels = _valce.Count();
    SpinSequence = NewSequence();
    for (int reel = 0; reel < _valce.Count(); ++reel)
    {
        _valce[reel].Rotate(m_setup.speed);
        // Stop only tells the reel to come to rest. The reel reports its actual end through
        // SignalRotationFinished, so the spin can outlast this sequence.
        SpinSequence.InsertCallback(GetStopTime(reel), [this, reel] { _valce[reel].Stop(); });
    }
}

void SlotMachine::SpinValecSequenceComplete(int reel)
{
    OnReelStopped(reel);
    // With three reels the count goes 2, 1, 0, and only the last reel to stop gets past this line,
    // whichever it is.
    if (--m_turningReels > 0)
        return;
    RefreshTimeScale(false);
    OnSpinComplete();
}

void SlotMachine::OnApplicationQuit()
{
    // A paid spin cut short by quitting is still evaluated, so its wins are taken before the base
    // class carries on. A free spin is not ended here.
    if (_isSpinning && !m_isFreeSpin)
        EndSpinAtOnce();
    LevelEngine::OnApplicationQuit();
}

void SlotMachine::EndSpinAtOnce()
{
    // Killed first, so that no pending Stop reaches a reel that has already been halted.
    SpinSequence.Kill();
    for (ValecScript* reel : _valce)
        reel->StopAtOnce();
    m_turningReels = 0;
    _isSpinning = false;
    TakeWins(FindWins(_valce.Screen()));
}

void SlotMachine::OnReelStopped(int reel)
{
    const MachineSetup::Landing& landing = m_setup.landing;
    // The list may be shorter than the row of reels, so the index is tested before it is used.
    if (reel < std::ssize(landing.sounds) && _valce.Screen().ReelShows(reel, landing.symbol))
        PlaySound(landing.sounds[reel]);
}

void SlotMachine::OnSpinComplete()
{
    // Cleared first, because the result may be another spin.
    _isSpinning = false;
    SpocitajVyhru();
    RefreshButtons();
}

// The evaluation

void SlotMachine::SpocitajVyhru()
{
    TakeWins(FindWins(_valce.Screen()));
    // ShowResult branches on _winType, so the type has to be settled before it.
    RefreshWinType();
    ShowResult();
}

void SlotMachine::TakeWins(WinList wins)
{
    _vyherneKombinacie = std::move(wins);
    // The totals are taken from the member, because the parameter has been moved from.
    _totalWin = TotalWin(_vyherneKombinacie, _bet);
    _totalWinMultiplier = TotalMultiplier(_vyherneKombinacie);
    // The list can hold wins that pay nothing, so this goes by the total and not by whether the
    // list is empty.
    _isWin = _totalWin > 0;
    // Set even without a win. Until the presentation ends, it lets AnimateWinLine add the shown
    // wins to the current win and makes a press hurry the presentation.
    _isCountingWin = true;
}

void SlotMachine::ShowResult()
{
    if (_winType == WIN_TYPE_BASIC)
        ShowBasicResult();
    else
        CelebrateBigWin();
}

void SlotMachine::ShowBasicResult()
{
    ZobrazVyherneKombinacie();
    PrepareRiskButton();
}

void SlotMachine::OfferWinOfPaidSpin()
{
    // Only a free spin inside a feature is passed over. A paid spin gets its offer even if a
    // feature is already running.
    if (!IsFeatureRunning() || !m_isFreeSpin)
        OfferWin();
}

void SlotMachine::CelebrateBigWin()
{
    PlaySound(&SoundModel::MegaWinStart, BIG_WIN_START_VOLUME);
    NewSequence().InsertCallback(0, [this] {
        AnimationHelper::PlayAnimation(GetNode(), ShakeAnimationId).SetId(TweensId);
        ShowBigWinAnimationsOnItems();
    });
    AnnounceBigWin();
}

void SlotMachine::ShowBigWinAnimationsOnItems()
{
    for (const WinLineVo& win : _vyherneKombinacie)
        for (const CellPosition position : win._items)
        {
            _valce.At(position).AnimateBigFlare();
            _valce.At(position).AnimateCorner();
        }
}

// The presentation

void SlotMachine::ZobrazVyherneKombinacie()
{
    if (m_setup.dimming == MachineSetup::Dimming::Losers)
        _valce.HighlightWinItems(_vyherneKombinacie);

    // Callbacks left over from an earlier presentation would otherwise run in between the new
    // ones.
    _winAnimationSequence.Kill();
    _winAnimationSequence = NewSequence();
    // The showing times of all wins fix the end: two wins of 2 s and 3 s close at FIRST_WIN_TIME +
    // 5 s + closingPause. Without wins the end is still scheduled, so a losing spin is finished in
    // the same way.
    ScheduleEnd(_winAnimationSequence, ScheduleWins(_winAnimationSequence) + m_setup.closingPause);
}

float SlotMachine::ScheduleWins(Sequence& presentation)
{
    const auto lineTotal = static_cast<int>(_vyherneKombinacie.size());
    float time = FIRST_WIN_TIME;
    for (int order = 0; const WinLineVo& win : _vyherneKombinacie)
    {
        // The callback holds its own copy of the win, so it does not depend on _vyherneKombinacie,
        // which the next TakeWins replaces.
        presentation.InsertCallback(time, [=, this] { AnimateWinLine(win, order, lineTotal); });
        time += GetShowTime(win);
        ++order;
    }
    return time;
}

void SlotMachine::ScheduleEnd(Sequence& presentation, float time)
{
    presentation.InsertCallback(time, [this] { ZobrazVyherneKombinacieComplete(false); });
}

void SlotMachine::AnimateWinLine(const WinLineVo& win, int lineOrder, int lineTotal)
{
    // Ends the showing of the previous win, so that its line and cell animations do not mix with
    // this one.
    ClearWinlines();
    if (m_setup.dimming == MachineSetup::Dimming::AllButShownWin)
        _valce.SetAllDisabled(true);

    // The line number is used as an index only for a win on a pay line; the -1 of a full screen,
    // for example, is no place in the list. A null line means the off-line colour and no drawn
    // line.
    const LineDefinitionVo* line = win.IsOnPayLine() ? &linesList[win._lineNumber] : nullptr;
    for (int item = 0; item < win._items.Count(); ++item)
        _valce.At(win._items[item]).Animate({win, item, lineOrder, line ? line->Color : OFF_LINE_COLOR});
    if (line && m_setup.drawsLines)
        DrawLine(*line);

    // A replay stops here: its wins are already in the current win, and adding them again would
    // count them twice.
    if (!_isCountingWin)
        return;
    AddToCurrentWin(CoinsFor(win._betWinMultiplier, _bet), GetCountTime(win));
    if (_totalWinMultiplier > 0 || m_setup.animatesBarForNothing)
        ListaBot->AnimationWinPlay(lineOrder, lineTotal, _totalWinMultiplier);
}

void SlotMachine::DrawLine(const LineDefinitionVo& line)
{
    // The offset is given in the cell's own space and turned into world space, so the point
    // follows the cell's present position and scale.
    const auto pointOn = [&](int reel, float cellsToTheRight) {
        const Node& cell = _valce.At({reel, line.Path[reel]}).Item();
        return cell.WorldTransform().Apply({cellsToTheRight * static_cast<float>(m_setup.itemWidth), 0});
    };

    // The path begins half a cell left of the first centre and ends half a cell right of the last.
    // With five reels that makes seven points, and with an itemWidth of 100 the ends lie 50 units
    // beyond the outer centres.
    std::vector<Vec2> path{pointOn(0, -0.5f)};
    for (int reel = 0; reel < _valce.Count(); ++reel)
        path.push_back(pointOn(reel, 0));
    path.push_back(pointOn(_valce.Count() - 1, 0.5f));
    HighlightLine->AddLine(path, line.Color, m_setup.lineSortingOrder);
}

void SlotMachine::ClearWinlines()
{
    for (SymbolCell* cell : _valce.AllCells())
        cell->StopAnimation();
    HighlightLine->ClearLines();
}

void SlotMachine::ZobrazVyherneKombinacieComplete(bool winAnimationSequenceWasKilled)
{
    // The member is emptied before the old sequence is killed, so nothing that looks at it from
    // here on finds a presentation still active.
    std::exchange(_winAnimationSequence, {}).Kill();
    ListaBot->AnimationWinStop();
    ClearWinlines();
    _valce.SetAllDisabled(false);
    // Has to be cleared before the SpinButtonClick below. While it is set, a press only hurries
    // the presentation, and autoplay would stand still.
    _isCountingWin = false;

    FinishSpin(winAnimationSequenceWasKilled);
    RefreshTimeScale(false);
    RefreshButtons();
    // Autoplay goes on through an ordinary press, so it collects a win, continues a feature or
    // spins again just as the player would. After a killed presentation it does not press by
    // itself.
    if (_isAutoSpin && !winAnimationSequenceWasKilled)
        SpinButtonClick();
}
} // namespace glimmerpot
