#pragma once

#include <optional>
#include <string>

namespace glimmerpot
{
class DeploymentSettings;

/// The text of a settings file, or nothing when there is none.
/// @throws std::runtime_error, naming the file, when something else than a file stands there or it cannot be read.
std::optional<std::string> ReadSettingsFile(const std::string& path);

/// Refuses values that the game could not use, so that a deployment hears of them at the start and not at the first
/// purchase or connection.
/// @throws std::runtime_error naming the setting and where its value came from, but never the value, since some are
/// secrets.
void CheckSettings(const DeploymentSettings& settings);
} // namespace glimmerpot
