/*
 * Sets up the machine's cells, reel stops and joker sounds for SlotMachine, and works out how long
 * each win stays on show.
 */
#include "game/engines/zizavavad81/Zizavavad81Engine.hpp"

#include "app/model/SoundModel.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "game/components/MachineSetup.hpp"
#include "game/engines/zizavavad81/Zizavavad81ValecItemScript.hpp"
#include "game/engines/zizavavad81/rules/Zizavavad81Rules.hpp"
#include "game/engines/zizavavad81/rules/Zizavavad81Symbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(Zizavavad81Engine);

// The reels stop 0.15 seconds apart, the first at 0.8 and the fourth at 1.25.
Zizavavad81Engine::Zizavavad81Engine()
    : SlotMachine({SlotsFactory::SlotDefZizavavad, Zizavavad81Rules::Get()},
                  {.cellTemplate = "ValecItems/Zizavavad81ValecItem",
                   .itemWidth = 164,
                   .itemHeight = 126,
                   .speed = 13,
                   .stopTimes = {0.8f, 0.95f, 1.1f, 1.25f},
                   .landing = {Zizavavad81Symbols::Joker,
                               {&SoundModel::ZizavavadPadolJokerLine1, &SoundModel::ZizavavadPadolJokerLine2,
                                &SoundModel::ZizavavadPadolJokerLine3, &SoundModel::ZizavavadPadolJokerLine4}},
                   .dimming = MachineSetup::Dimming::AllButShownWin,
                   .drawsLines = false})
{
}

float Zizavavad81Engine::GetShowTime(const WinLineVo& win) const
{
    // The tune's length counts in full, so the win doesn't go before it ends. With a joker
    // multiplier of 2 and a tune of 3 seconds, 1 + 1.8 + 3 gives 5.8 seconds; with a multiplier of
    // 1 it is 4.
    return 1 + (win._jokerMultiplier > 1 ? 1.8f : 0) + Zizavavad81ValecItemScript::TuneOf(win).seconds;
}
} // namespace glimmerpot
