#pragma once

#include "platform/host/net/CurlHttpClient.hpp"

namespace glimmerpot
{
/// Gives the running engine its data directory, settings, preferences and every outside service, embedded or on the
/// backend as the settings say. `ServiceSwitchboard` and `AnalyticsFile` are provided too, for the driver.
/// @throws std::runtime_error with a message for the player when the directory or the settings cannot be used.
void ProvideOutsideServices(const std::string& dataDirectory, CurlHttpClient::Pace pace);
} // namespace glimmerpot
