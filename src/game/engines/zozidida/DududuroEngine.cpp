/*
 * Sets up the machine from its slot definition, rules and cell template, and takes a win's show
 * time from the same lookup that gives the cells their sound, so that the two agree.
 */
#include "game/engines/zozidida/DududuroEngine.hpp"

#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "game/engines/zozidida/DududuroWinShow.hpp"
#include "game/engines/zozidida/rules/DududuroRules.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DududuroEngine);

DududuroEngine::DududuroEngine()
    : SlotMachine({SlotsFactory::SlotDefDududuro, DududuroRules::Get()},
                  {.cellTemplate = "ValecItems/DududuroValecItem", .itemWidth = 156, .itemHeight = 136, .speed = 13})
{
}

float DududuroEngine::GetShowTime(const WinLineVo& win) const
{
    return DududuroWinShow(win).seconds;
}
} // namespace glimmerpot
