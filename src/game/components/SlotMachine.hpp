#pragma once

#include "game/LevelEngine.hpp"
#include "game/common/WinPrototypeVo.hpp"
#include "game/components/MachineSetup.hpp"
#include "game/components/ReelSet.hpp"

namespace glimmerpot
{
class HighlightLine2;

/// The life of a spin, from the press to the last win shown, for every machine (see docs/machines.md).
/// A machine gives its rules and figures, says how long each win is shown, and overrides the steps of its feature.
class SlotMachine : public LevelEngine
{
public:
    void Init() override;
    void SpinButtonClick() override;

    const ReelSet& Reels() const { return _valce; }
    /// The wins of the last spin, with what its presentation added to them.
    const WinList& Wins() const { return _vyherneKombinacie; }

protected:
    /// When a presentation shows its first win.
    static constexpr float FIRST_WIN_TIME = 0.2f;
    /// How long the bar takes to count a win in, as a rule.
    static constexpr float COUNT_TIME = 0.4f;

    SlotMachine(const Identity& identity, MachineSetup setup);

    /// A paid spin whose reels still turn pays what its screen shows, as if they had stopped, and a free spin what it
    /// owes. The rest of a feature, and one that the screen would begin, are forfeited.
    void OnApplicationQuit() override;

    // The spin

    /// The outcome of a paid spin, drawn before the bet is charged.
    virtual Prototype DrawOutcome();
    /// A press while a feature runs and the machine is idle: the place for the next free spin or window.
    virtual void ContinueFeature() {}
    /// Spins to an outcome without charge. Null stops on a recorded loss, or on random symbols if there is none.
    void SpinFree(const Prototype& outcome);
    /// The reels turn, or last turned, without charge.
    bool IsFreeSpin() const { return m_isFreeSpin; }
    virtual float GetStopTime(int reel) const { return m_setup.stopTimes[reel]; }
    /// A reel has settled. Plays its landing sound.
    virtual void OnReelStopped(int reel);
    /// All reels have settled. An override that animates first calls this afterwards.
    virtual void OnSpinComplete();

    // The evaluation

    /// The wins on a screen: the one shown, or the one that the reels are going to stop on.
    virtual WinList FindWins(const SymbolGrid& screen) { return Rules().Evaluate(screen); }
    /// What the spin under way pays, its whole presentation included, if its reels stop on this screen. A feature
    /// that the screen begins pays apart.
    virtual std::int64_t WinOn(const SymbolGrid& screen);
    /// Makes these the wins to be shown and counted, and sums them into the totals.
    virtual void TakeWins(WinList wins);
    /// What follows the totals: a big win's celebration, or else the presentation. Features begin here.
    virtual void ShowResult();
    /// The presentation, with a waiting win offered for collecting or gambling.
    void ShowBasicResult();
    /// Offers a waiting win, unless a free spin of the feature under way has brought it: the paid spin that opens a
    /// feature offers its win too, and a feature that has ended offers all that it has gathered.
    void OfferWinOfPaidSpin();

    /// The lines of the machine's rules.
    void DefineLines() override;

    // The presentation

    void ZobrazVyherneKombinacie() override;
    /// From showing this win to showing the next.
    virtual float GetShowTime(const WinLineVo& win) const = 0;
    virtual float GetCountTime(const WinLineVo& /*win*/) const { return COUNT_TIME; }
    /// Puts the wins on the presentation's timeline and returns the time at which the last has been shown.
    virtual float ScheduleWins(Sequence& presentation);
    /// Puts what follows the wins on the timeline: the completion, or a window that leads to it.
    virtual void ScheduleEnd(Sequence& presentation, float time);
    /// Shows one win, number `lineOrder` of `lineTotal`, in place of the last, and counts it into the bar.
    virtual void AnimateWinLine(const WinLineVo& win, int lineOrder, int lineTotal);
    /// Stops every cell's animation and removes the drawn line.
    void ClearWinlines();
    void ZobrazVyherneKombinacieComplete(bool winAnimationSequenceWasKilled) override;

    ReelSet _valce;
    WinList _vyherneKombinacie;
    /// The outcome of the last paid spin, all through its feature; null if that spin found none.
    Prototype LastPrototype;

private:
    void NaplnValce() override;
    void InitValce(bool isGeneratorMode) override;

    void Spin();
    void ChargeBet();
    /// Owes what the laid screen is going to pay before the reels turn, so that no kill from here on loses it.
    void OweLaidWin();
    bool OsefujVyhry(const Prototype& outcome);
    void TurnReels();
    void SpinValecSequenceComplete(int reel);
    /// Brings the reels to rest on the outcome and takes its wins, without showing them.
    void EndSpinAtOnce();

    void SpocitajVyhru();
    /// The shake, the flares and the popup play on the machine's timeline, so that they wait while it is hidden.
    void CelebrateBigWin();
    void ShowBigWinAnimationsOnItems();
    void DrawLine(const LineDefinitionVo& line);

    MachineSetup m_setup;
    StripFiller m_filler;
    HighlightLine2* HighlightLine = nullptr;
    Sequence SpinSequence;
    int m_turningReels = 0;
    bool m_isFreeSpin = false;
};
} // namespace glimmerpot
