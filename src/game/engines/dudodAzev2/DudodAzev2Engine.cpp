/*
 * Sets up a three-reel machine whose presentation times come from the joker-line show. The base
 * class runs the spin; the overrides here supply how long each win is shown and counted, and which
 * spins rank as feature spins.
 */
#include "game/engines/dudodAzev2/DudodAzev2Engine.hpp"

#include "app/model/SoundModel.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "game/components/JokerLineShow.hpp"
#include "game/components/MachineSetup.hpp"
#include "game/engines/dudodAzev2/DudodAzev2ValecItemScript.hpp"
#include "game/engines/dudodAzev2/rules/DudodAzev2Rules.hpp"
#include "game/engines/dudodAzev2/rules/DudodAzev2Symbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DudodAzev2Engine);

DudodAzev2Engine::DudodAzev2Engine()
    : SlotMachine({SlotsFactory::SlotDefDudodAzev2, DudodAzev2Rules::Get()},
                  {.cellTemplate = "ValecItems/DudodAzev2ValecItem",
                   .itemWidth = 225,
                   .itemHeight = 127,
                   .speed = 14,
                   .stopTimes = {0.6f, 0.8f, 1.0f},
                   .landing = {DudodAzev2Symbols::Joker, std::vector<Sound>(3, &SoundModel::DudodAzev2PadolJoker)},
                   .dimming = MachineSetup::Dimming::Losers,
                   .closingPause = 0.1f})
{
}

float DudodAzev2Engine::GetShowTime(const WinLineVo& win) const
{
    // The cells are built with this same table, so the time allowed for a win and its animation
    // are changed in one place.
    return DudodAzev2ValecItemScript::SHOW.ShowTime(win);
}

float DudodAzev2Engine::GetCountTime(const WinLineVo& win) const
{
    return JokerLineShow::CountTime(win);
}

// The machine has no feature of its own, so the size of the total win decides: 66 counts, anything
// below does not.
bool DudodAzev2Engine::CountsAsFeatureSpin() const
{
    constexpr float SHOWPIECE_MULTIPLIER = 66;
    return _totalWinMultiplier >= SHOWPIECE_MULTIPLIER;
}
} // namespace glimmerpot
