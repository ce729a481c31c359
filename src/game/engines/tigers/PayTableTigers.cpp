/*
 * Fills the jackpot texts of the pay table from the user's profile, once the base table has been
 * set up. They are read once per Init, so a later change of the profile does not show by itself.
 */
#include "game/engines/tigers/PayTableTigers.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(PayTableTigers);

void PayTableTigers::Init()
{
    MachinePayTable::Init();
    const UserProfileVo& profile = ProfileHelper::Profile();
    GetNode().Require<Text>("JackPotText").SetText(StringHelper::FormatCurrency(profile.TigersJackpot, true));
    // A counter of 7 reads "7/20"; the 20 is fixed in this text.
    GetNode().Require<Text>("JackPotCounterText").SetText(std::to_string(profile.TigersJackpotCounter) + "/20");
}
} // namespace glimmerpot
