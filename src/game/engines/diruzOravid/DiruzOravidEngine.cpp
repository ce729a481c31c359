/*
 * Plays a slot whose feature is a joker's walk, held as entries among the wins of a single result.
 * ShowResult opens the feature with a panel and then lets the usual presentation run, in which
 * AnimateWinLine turns the joker's entries into moves. ScheduleEnd puts a final panel where the
 * usual end would be, and closing it ends the feature and completes the presentation. Awake must
 * have run first, as it finds the joker and the windows.
 */
#include "game/engines/diruzOravid/DiruzOravidEngine.hpp"

#include "app/model/SoundModel.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "game/components/FeatureWindow.hpp"
#include "game/components/JokerLineShow.hpp"
#include "game/components/ListaBotScript.hpp"
#include "game/components/MachineSetup.hpp"
#include "game/engines/diruzOravid/DiruzOravidFGAnimScript.hpp"
#include "game/engines/diruzOravid/DiruzOravidValecItemScript.hpp"
#include "game/engines/diruzOravid/rules/DiruzOravidRules.hpp"
#include "game/engines/diruzOravid/rules/DiruzOravidSymbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DiruzOravidEngine);

namespace
{
constexpr float PANEL_SECONDS = 3;

// Steps are told from paying lines by their line number alone.
bool IsStepOfTheWalk(const WinLineVo& win)
{
    return win._lineNumber == DiruzOravidRules::LINE_NUMBER_JOKER;
}
} // namespace

DiruzOravidEngine::DiruzOravidEngine()
    : SlotMachine({SlotsFactory::SlotDefDiruzOravid, DiruzOravidRules::Get()},
                  {.cellTemplate = "ValecItems/DiruzOravidValecItem",
                   .itemWidth = 155,
                   .itemHeight = 130,
                   .landing = {DiruzOravidSymbols::Scatter, std::vector<Sound>(5, &SoundModel::DudodAzev2PadolJoker)},
                   .dimming = MachineSetup::Dimming::Losers,
                   .closingPause = 0.1f,
                   .animatesBarForNothing = true})
{
}

void DiruzOravidEngine::Awake()
{
    JokerAnimScript = &GetNode().Require<DiruzOravidFGAnimScript>("WalkingJoker");
    DiruzOravidFGWindow = &GetNode().Require<FeatureWindow>("Windows");
}

void DiruzOravidEngine::ShowResult()
{
    if (!DiruzOravidRules::IsFeatureGame(_vyherneKombinacie))
        return SlotMachine::ShowResult();
    // Comes before PrepareRiskButton, which asks whether the feature is running; the other way
    // round, the gamble would stay on offer during the walk.
    BeginFeature();
    PrepareRiskButton();
    // The wins are shown only once the panel has closed, so the joker does not set off behind it.
    DiruzOravidFGWindow->ShowPanelFor("PanelStart", PANEL_SECONDS, [this] { ZobrazVyherneKombinacie(); });
}

void DiruzOravidEngine::PrepareRiskButton()
{
    // The walk's win waits to be collected from its first panel on; only the gamble waits for its end.
    OfferWin();
    if (IsFeatureRunning())
        ListaBot->WithdrawGamble();
}

float DiruzOravidEngine::GetShowTime(const WinLineVo& win) const
{
    // A step gets half a second on top of the time that SHOW gives the win.
    return DiruzOravidValecItemScript::SHOW.ShowTime(win) + (IsStepOfTheWalk(win) ? 0.5f : 0);
}

float DiruzOravidEngine::GetCountTime(const WinLineVo& win) const
{
    return JokerLineShow::CountTime(win);
}

void DiruzOravidEngine::AnimateWinLine(const WinLineVo& win, int lineOrder, int lineTotal)
{
    if (!IsStepOfTheWalk(win))
        return SlotMachine::AnimateWinLine(win, lineOrder, lineTotal);
    // A step counts like a win of nothing, in which no cell takes part.
    SlotMachine::AnimateWinLine({._lineNumber = win._lineNumber}, lineOrder, lineTotal);
    // The first step sets out from the centre cell. Later ones go on from where the joker stands,
    // so the steps must be played in order.
    if (win._jokerIndex == 0)
        JokerAnimScript->SetPosition(_valce.At(DiruzOravidRules::CENTRE_CELL).Item().WorldPosition());
    PlaySound(&SoundModel::DiruzOravidPosuvanieBaru);
    // The first cell of a step is its destination, so a step must have at least one.
    JokerAnimScript->MoveToItem(_valce.At(win._items[0]));
}

void DiruzOravidEngine::ScheduleEnd(Sequence& presentation, float time)
{
    // Still true after the last step, because the feature ends only when the final panel closes.
    if (!IsFeatureRunning())
        return SlotMachine::ScheduleEnd(presentation, time);
    presentation.InsertCallback(time, [this] {
        // The total is read when the panel opens, not when it is scheduled.
        DiruzOravidFGWindow->ShowFinalWinWindow("PanelEnd", _totalWin, PANEL_SECONDS,
                                                [this] { ShowPanelEndBonusGameComplete(); });
    });
}

void DiruzOravidEngine::ShowPanelEndBonusGameComplete()
{
    // Ends the feature first, so that the completion no longer finds it running.
    EndFeature();
    ZobrazVyherneKombinacieComplete(false);
}
} // namespace glimmerpot
