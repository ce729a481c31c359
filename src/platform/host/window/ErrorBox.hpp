#pragma once

#include <string>

namespace glimmerpot
{
/// Tells a player why the game stopped in a window of its own, for a game started from a desktop menu, whose standard
/// error nobody reads. Returns when the player has closed it, at once and false where there is no display.
bool ShowErrorBox(const std::string& title, const std::string& message);
} // namespace glimmerpot
