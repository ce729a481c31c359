/*
 * Runs a three-reel machine and hands over to the chip wheel when the result holds a chip chance.
 * ShowResult begins the feature, ScheduleEnd then starts the wheel in place of the usual end, and
 * the wheel reports back through two signals. The first books the prize as owed, the second adds
 * it to the current win and closes the spin.
 */
#include "game/engines/dureZuzera/DureZuzeraEngine.hpp"

#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "game/components/ListaBotScript.hpp"
#include "game/engines/dureZuzera/DureZuzeraFeatureGame.hpp"
#include "game/engines/dureZuzera/DureZuzeraLineSelector.hpp"
#include "game/engines/dureZuzera/DureZuzeraValecItemScript.hpp"
#include "game/engines/dureZuzera/rules/DureZuzeraRules.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DureZuzeraEngine);

DureZuzeraEngine::DureZuzeraEngine()
    : SlotMachine({SlotsFactory::SlotDefDureZuzera, DureZuzeraRules::Get()},
                  {.cellTemplate = "ValecItems/DureZuzeraValecItem",
                   .itemWidth = 218,
                   .itemHeight = 124,
                   .stopTimes = {0.8f, 1.0f, 1.2f}})
{
}

void DureZuzeraEngine::Awake()
{
    _DureZuzeraLineSelector = &GetNode().Require<DureZuzeraLineSelector>("LineSelector");
    DureZuzeraFeatureGameScript = &GetNode().Require<DureZuzeraFeatureGame>("ChipWheel");
    // The prize is owed from the moment of the draw, seconds before SignalComplete lets it be
    // added to the win on show.
    DureZuzeraFeatureGameScript->SignalDrawn.AddListener(this, [this](std::int64_t prize) { OweUncountedWin(prize); });
    DureZuzeraFeatureGameScript->SignalComplete.AddListener(this,
                                                            [this](std::int64_t prize) { FeatureGameComplete(prize); });
}

void DureZuzeraEngine::ShowResult()
{
    // Begun before the base call, so that PrepareRiskButton and ScheduleEnd find the feature
    // running when the presentation reaches them.
    if (DureZuzeraRules::IsChipChance(_vyherneKombinacie))
        BeginFeature();
    SlotMachine::ShowResult();
}

void DureZuzeraEngine::PrepareRiskButton()
{
    ListaBot->SpinButton->SetInteractable(!IsFeatureRunning());
    SlotMachine::PrepareRiskButton();
}

float DureZuzeraEngine::GetShowTime(const WinLineVo& win) const
{
    // A chip line gets 6 seconds, the moment at which the strips of the line selector begin to
    // fade. Other wins follow their tune: three of Sedma take 1 + 6 = 7 seconds.
    return 1 + (DureZuzeraRules::IsChipLine(win) ? 5 : DureZuzeraValecItemScript::TuneOf(win).seconds);
}

void DureZuzeraEngine::AnimateWinLine(const WinLineVo& win, int lineOrder, int lineTotal)
{
    SlotMachine::AnimateWinLine(win, lineOrder, lineTotal);
    if (DureZuzeraRules::IsChipLine(win))
        _DureZuzeraLineSelector->ShowAnimation();
}

void DureZuzeraEngine::ScheduleEnd(Sequence& presentation, float time)
{
    // With a feature running the base end is left out here; FeatureGameComplete makes up for it
    // once the wheel has gone.
    if (!IsFeatureRunning())
        return SlotMachine::ScheduleEnd(presentation, time);
    presentation.InsertCallback(time, [this] { StartChipWheel(); });
}

void DureZuzeraEngine::StartChipWheel()
{
    ClearWinlines();
    if (_isAutoSpin)
        PauseAutoSpin();
    DureZuzeraFeatureGameScript->StartFeatureGame();
}

void DureZuzeraEngine::FeatureGameComplete(std::int64_t prize)
{
    // The prize joins the win before the feature is ended and the presentation closed, so that
    // both steps already see the full amount.
    AddToCurrentWin(prize, COUNT_TIME);
    ResumeAutoSpin();
    EndFeature();
    ZobrazVyherneKombinacieComplete(false);
}
} // namespace glimmerpot
