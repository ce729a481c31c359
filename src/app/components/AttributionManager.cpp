/*
 * Starts the attribution service with the deployment's key and this object as its listener; the
 * answers end up in the log.
 */
#include "app/components/AttributionManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/DeploymentSettings.hpp"

namespace glimmerpot
{
void AttributionManager::Init()
{
    auto& attribution = Services::Get<IAttribution>();
    // Init precedes Start, so the listeners are already registered when the service begins.
    attribution.Init(Services::Get<DeploymentSettings>().Text("attributionDevKey"), *this, *this);
    attribution.Start();
}

void AttributionManager::Note(std::string_view callback, std::string_view text)
{
    Log::Info("Attribution {}: {}", callback, text);
}
} // namespace glimmerpot
