/*
 * Runs RariDodod's basket game as part of a spin. On a scatter win, ShowResult begins the feature
 * and books its prize as owed. ScheduleEnd then shows a panel in place of the usual end,
 * ZobrazFeatureGame opens the popup, and ShowFeatureGameComplete pays the prize and finishes the
 * spin. IsFeatureRunning steers this path, so the feature has to begin before the end is
 * scheduled.
 */
#include "game/engines/rariDodod/RariDododEngine.hpp"

#include "app/model/SoundModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "app/screens/miniGames/MiniGameRariDododPopupView.hpp"
#include "game/common/WinPrototypeVo.hpp"
#include "game/components/FeatureWindow.hpp"
#include "game/components/MachineSetup.hpp"
#include "game/components/WinSounds.hpp"
#include "game/engines/rariDodod/rules/RariDododRules.hpp"
#include "game/engines/rariDodod/rules/RariDododSymbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(RariDododEngine);

namespace
{
constexpr float START_PANEL_SECONDS = 3;
}

RariDododEngine::RariDododEngine()
    : SlotMachine({SlotsFactory::SlotDefRariDodod, RariDododRules::Get()},
                  {.cellTemplate = "ValecItems/RariDododValecItem",
                   .itemWidth = 150,
                   .itemHeight = 98,
                   .speed = 14,
                   .landing = {RariDododSymbols::Scatter,
                               {nullptr, &SoundModel::BooksPadlaKnihaLine2, &SoundModel::BooksPadlaKnihaLine3,
                                &SoundModel::BooksPadlaKnihaLine4}},
                   .dimming = MachineSetup::Dimming::Losers,
                   .closingPause = 0.1f,
                   .animatesBarForNothing = true})
{
}

void RariDododEngine::ShowResult()
{
    if (FindWin(_vyherneKombinacie, RariDododRules::LINE_NUMBER_SCATTER))
    {
        BeginFeature();
        OweUncountedWin(m_uncountedWin + FeaturePrize());
    }
    SlotMachine::ShowResult();
}

float RariDododEngine::GetShowTime(const WinLineVo& win) const
{
    return win.IsOnPayLine() ? 0.5f : 2.5f;
}

float RariDododEngine::ScheduleWins(Sequence& presentation)
{
    return WinSounds::ScheduleFlourish(presentation, SlotMachine::ScheduleWins(presentation),
                                       static_cast<int>(_vyherneKombinacie.size()));
}

void RariDododEngine::ScheduleEnd(Sequence& presentation, float time)
{
    if (!IsFeatureRunning())
        return SlotMachine::ScheduleEnd(presentation, time);
    // Holds back automatic spins during the panel and the baskets; ShowFeatureGameComplete resumes
    // them.
    if (_isAutoSpin)
        PauseAutoSpin();
    presentation.InsertCallback(time, [this] {
        GetNode().Require<FeatureWindow>("Windows").ShowPanelFor("PanelStart", START_PANEL_SECONDS,
                                                                 [this] { ZobrazFeatureGame(); });
    });
}

void RariDododEngine::ZobrazFeatureGame()
{
    ScreenHolder::Instance().ShowScreen("MiniGames/MiniGameRariDododPopup", {FeatureMultiplier()});

    // This waits while the baskets hide the machine. If another popup has swept them away, their prize is still owed.
    NewSequence().InsertCallback(0, [this] { ShowFeatureGameComplete(FeaturePrize()); });
}

float RariDododEngine::FeatureMultiplier() const
{
    // The cast gives null for an outcome of another kind and for no outcome at all, and the
    // multiplier is then 0.
    const auto* outcome = dynamic_cast<const RariDododWinPrototypeVo*>(LastPrototype.get());
    return outcome ? outcome->FeatureBetWinMultiplier : 0;
}

// Worked out afresh from the last outcome and the bet at each call, so neither may change between
// owing the prize and paying it.
std::int64_t RariDododEngine::FeaturePrize() const
{
    return MiniGameRariDododPopupView::PrizeFor(FeatureMultiplier(), _bet);
}

void RariDododEngine::ShowFeatureGameComplete(std::int64_t winCredits)
{
    // Both the basket game and the callback in ZobrazFeatureGame may report the end. EndFeature
    // below makes a second report stop here, so the prize is added once.
    if (!IsFeatureRunning())
        return;
    _totalWin += winCredits;
    AddToCurrentWin(winCredits, COUNT_TIME);
    ResumeAutoSpin();
    EndFeature();
    ZobrazVyherneKombinacieComplete(false);
}
} // namespace glimmerpot
