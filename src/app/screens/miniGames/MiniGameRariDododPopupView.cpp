/*
 * Plays the basket game for a prize that is settled before it starts. Init turns the multiplier it
 * is given into the number of a winning symbol and starts the shared game with it; PrizeFor uses
 * the same conversion, so both settle on the same entry of PRIZES. ScheduleEnd then hands the
 * prize to the machine.
 */
#include "app/screens/miniGames/MiniGameRariDododPopupView.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "game/LevelEngine.hpp"
#include "game/LevelEngineBoss.hpp"
#include "game/engines/rariDodod/RariDododEngine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(MiniGameRariDododPopupView);

namespace
{
constexpr std::array<int, BasketGameView::KINDS> PRIZES{10, 20, 30, 40, 50};
constexpr std::int64_t BET_WITHOUT_A_MACHINE = 10;

// Symbols count from 1: 30.7 is cut to 30, found at index 2, and gives 3. A value that is not in
// the table, such as 35, gives 1.
int PrepareWinSymbol(float multiplier)
{
    const auto prize = std::ranges::find(PRIZES, MathHelper::Truncate(multiplier));
    return prize == PRIZES.end() ? 1 : static_cast<int>(prize - PRIZES.begin()) + 1;
}
} // namespace

std::int64_t MiniGameRariDododPopupView::PrizeFor(float multiplier, std::int64_t bet)
{
    return bet * PRIZES[PrepareWinSymbol(multiplier) - 1];
}

void MiniGameRariDododPopupView::Init(const ViewParams& initParams)
{
    LevelEngine* machine = LevelEngine::Find();
    if (machine)
        machine->RefreshTimeScale(false);
    NewGame(PrepareWinSymbol(ParamOr(initParams, 0, 0.0f)), machine ? machine->_bet : BET_WITHOUT_A_MACHINE, PRIZES);
}

void MiniGameRariDododPopupView::OnPanelArrived()
{
    if (LevelEngineBoss::Instance().IS_AUTO_TEST_MODE)
        Tweens::Delay(*this, 2, [this] { ShowFinalAnimation(); });
}

/// The prize window waits with the machine's own animations.
void MiniGameRariDododPopupView::ScheduleEnd(Sequence& finalWindow, std::int64_t prize)
{
    // The machine is looked up when the callback runs, not captured now, so if it has gone by
    // then, nothing is reported.
    finalWindow.SetId(LevelEngine::TweensId).InsertCallback(3, [prize] {
        ScreenHolder::Instance().CloseAllPopups();
        if (auto* machine = dynamic_cast<RariDododEngine*>(LevelEngine::Find()))
            machine->ShowFeatureGameComplete(prize);
    });
}
} // namespace glimmerpot
