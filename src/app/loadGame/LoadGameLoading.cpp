/*
 * Fills in the warning text when the screen awakes; a derived screen that overrides Awake has to
 * call this one to keep it.
 */
#include "app/loadGame/LoadGameLoading.hpp"

#include "app/SettingsConstants.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LoadGameLoading);

void LoadGameLoading::Awake()
{
    GetNode().Require<Text>("WarningText").SetText(SettingsConstants::WarningTextOnLoading());
}
} // namespace glimmerpot
