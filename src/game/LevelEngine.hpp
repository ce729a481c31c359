#pragma once

#include "game/ILevelEngine.hpp"
#include "game/common/LineDefinitionVo.hpp"
#include "game/common/MachineRules.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"
#include "platform/tween/Sequence.hpp"

#include <string_view>

namespace glimmerpot
{
/// The side of a machine that faces the player and the rest of the game: the bet, autoplay, game speed, collecting
/// and the popups between spins. `SlotMachine` adds the reels. `LevelEngine::Find()` is the running machine, or null.
///
/// Each topic below is implemented in its own file: this one and those under frame/.
class LevelEngine : public Component, public ILevelEngine, public Singleton<LevelEngine>
{
public:
    /// Tweens with this id pause while the machine is hidden.
    static constexpr std::string_view TweensId = "LevelEngineTweensId";
    static constexpr std::string_view ShakeAnimationId = "Shake2";

    static constexpr int WIN_TYPE_BASIC = 0;
    static constexpr int WIN_TYPE_MEGA_WIN = 1;
    static constexpr int WIN_TYPE_BIG_WIN = 2;

    struct Identity
    {
        std::string_view slotId;
        const MachineRules& rules;
    };

    // Life

    void Init() override;
    const MachineRules& Rules() const { return m_identity.rules; }
    std::string_view LevelId() const { return Rules().Info().levelId; }
    std::string_view SlotId() const { return m_identity.slotId; }
    /// A timeline that pauses while the machine is hidden and ends with it.
    Sequence NewSequence();

    bool IsSpinning() const { return _isSpinning; }
    /// From a feature's trigger until it has paid.
    bool IsFeatureRunning() const { return m_feature == FeaturePhase::Running; }
    /// Nothing turns, is being shown or waits to be collected: the next press is a paid spin.
    bool IsAtRest() const;
    /// A win or a feature waits for the spin button, which autoplay is not going to press.
    bool AwaitsPress() const;
    /// All that this machine has paid out since it was opened.
    std::int64_t GetTotalPaidOut() const { return m_totalPaidOut; }

    // Bets

    void SelectBet(std::int64_t bet) override;
    void SetMaxBet() override;
    void SazkaAutoPercent(float creditPercent, bool onlyIncrease) override;
    void RefreshButtons() override;

    // Autoplay

    void StartAutoSpin() override;
    void StopAutoSpin(bool autoStartAfterAction) override;
    void RefreshTimeScale(bool isFastMode) override;
    void LevelUpComplete() override;
    void LevelUpUnlockSlotComplete() override;
    void RateUsComplete() override;
    void PiggyClosedComplete() override;
    void NoticeComplete() override;

    // Wins

    void BigWinComplete() override;
    void SetCurrentWin(std::int64_t coins) override;
    void DoubleUpComplete() override;
    void ShowWinAnimationComplete(std::int64_t lastWinCredits) override;
    void PayOut(std::int64_t coins, Vec2 from) override;

protected:
    explicit LevelEngine(const Identity& identity) : m_identity(identity) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Credits, before the game saves, a win that is in the bar or on its way there, and an unshown level-up's reward.
    void OnApplicationQuit() override;

    /// Appends the machine's pay lines to `linesList`, in line-number order. Every machine has to.
    virtual void DefineLines();
    /// Gives every reel a freshly drawn turning strip and a column to stop on. Every machine has to.
    virtual void NaplnValce();
    /// Builds the reels and listens to their stops, with a button on each cell in generator mode. Every machine has to.
    virtual void InitValce(bool isGeneratorMode);

    /// Starts showing the wins. They add to the current win only while `_isCountingWin` is set.
    virtual void ZobrazVyherneKombinacie() = 0;
    /// Ends the showing, and with it the spin. It was killed when a collect cut it short.
    virtual void ZobrazVyherneKombinacieComplete(bool winAnimationSequenceWasKilled) = 0;

    // Features. From `BeginFeature` until the win is collected, the bet, back and menu buttons stay locked.

    /// From here on nothing is collected or gambled, wins gather in the bar, and no level-up is shown.
    void BeginFeature();
    /// Makes all that has gathered collectable. `ZobrazVyherneKombinacieComplete` has to follow.
    void EndFeature();

    // Bets

    virtual bool GetIsButtonsDisabled() const;

    // Autoplay

    /// Stops autoplay so that the completion of a popup or a feature resumes it.
    void PauseAutoSpin() { StopAutoSpin(_isAutoSpin); }
    /// Switches a paused autoplay back on without a press; the end of the presentation will press.
    void ResumeAutoSpin();
    /// AUTO_SPIN while autoplay runs or waits, else SPIN.
    void ShowIdleSpinFace();
    /// Whether stopping autoplay leaves the spin button showing COLLECT.
    virtual bool GetStopAutoSpinStateCollectCondition() const { return IsBasicWinWaiting(); }

    // Wins

    void RefreshWinType();
    /// Whether the play statistics take the last spin for a feature although none ran.
    virtual bool CountsAsFeatureSpin() const { return false; }
    /// Adds to the current win and counts the bar up to it.
    void AddToCurrentWin(std::int64_t coins, float countSeconds);
    /// Pauses autoplay and opens the big-win or mega-win popup after a while.
    void AnnounceBigWin();
    /// Moves a big win, which its popup may have raised, into the bar.
    virtual void TakeBigWin();
    /// Offers a waiting win for collecting or gambling, unless a feature runs.
    virtual void PrepareRiskButton();
    /// Shows COLLECT, unless autoplay runs, and the gamble button for a waiting win, whatever runs.
    void OfferWin();
    virtual void RiskButtonClick();
    /// The frame's share of a presentation's end: statistics, popups that are due, and the call to collect or gamble.
    void FinishSpin(bool winAnimationSequenceWasKilled);

    /// The pay lines, filled by `DefineLines` when the machine starts.
    LineList linesList;
    bool _isSpinning = false;
    /// From the evaluation until its wins have been shown, or until a big win's popup completes.
    bool _isCountingWin = false;
    /// A win has not been collected yet.
    bool _isWin = false;
    int _winType = WIN_TYPE_BASIC;
    Sequence _winAnimationSequence;
    /// What the spin under way has won and the bar has not been given yet: a paid spin's from its charge on.
    std::int64_t m_uncountedWin = 0;
    /// Sets `m_uncountedWin`, and lets the profile owe it in the same frame.
    void OweUncountedWin(std::int64_t coins);

private:
    enum class FeaturePhase
    {
        None,
        Running,
        /// It has paid into the bar, and the win has not been collected.
        Ended
    };

    /// False for a machine that a newer one has replaced, during the rest of that frame.
    bool IsCurrent() const { return Find() == this; }

    void Update() override;
    /// All that the player has won here and not been credited yet.
    std::int64_t OwedWin() const;
    /// Lets the profile owe it, so that the next launch pays it if this game is killed before the collect.
    void KeepOwedWin();

    void SazkaMinusButtonClick();
    void SazkaPlusButtonClick();
    /// Brings the bet within the limits of a level that was not reached by spinning, but by signing in, say.
    void FollowPlayerLevel();
    /// Unlocks the top bar for the screen that follows, which decides itself whether it has a back button.
    static void ReleaseTopBar();

    /// Under a popup, that happens once the machine is shown again. A popup hides the machine, and a completion may
    /// come under one, as the level-up's does when its advertisement reports its close late: starting then would find
    /// the machine hidden and drop autoplay with an exception report.
    void StartAutoSpinIfWaiting();

    /// A win that had no popup of its own waits: an ordinary one or a feature's.
    bool IsBasicWinWaiting() const;
    void AfterEverySpinActions(bool isFeatureSpin, bool featuregameEnd, bool winAnimationSequenceWasKilled);
    void AfterWinSpinActions(std::int64_t lastWinCredits);
    void CollectWin();
    bool TryShowLevelUp();
    bool TryShowPiggyBankFull();

    Identity m_identity;
    FeaturePhase m_feature = FeaturePhase::None;
    int m_playerLevel = 0;
    bool m_awaitsBigWinPopup = false;
    /// The total that the big-win popup opened with, before a video could raise it.
    std::int64_t m_announcedWin = 0;
    std::int64_t m_totalPaidOut = 0;
};
} // namespace glimmerpot
