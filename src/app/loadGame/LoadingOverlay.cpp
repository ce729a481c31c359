#include "app/loadGame/LoadingOverlay.hpp"

#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LoadingOverlay);

void LoadingOverlay::SayWaitingFor(std::string_view what)
{
    GetNode().Require<Text>("WaitingText").SetText(IsRunning() ? what : std::string_view());
}

std::string_view LoadingOverlay::WaitingFor() const
{
    return GetNode().Require<Text>("WaitingText").GetText();
}
} // namespace glimmerpot
