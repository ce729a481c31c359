/*
 * Sets up the general pay table first, then has the feature game write its texts for the bet being
 * shown.
 */
#include "game/engines/dureZuzera/PayTableDureZuzera.hpp"

#include "game/engines/dureZuzera/DureZuzeraFeatureGame.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(PayTableDureZuzera);

void PayTableDureZuzera::Init()
{
    MachinePayTable::Init();
    DureZuzeraFeatureGame::InitTexts(GetNode(), ShownBet(), "$");
}
} // namespace glimmerpot
