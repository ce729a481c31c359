#pragma once

namespace glimmerpot
{
class Game;

/// Runs a player's game in real time until it is asked to quit. It saves on the way out, also after an error.
void RunPlayerLoop(Game& game);
} // namespace glimmerpot
