#pragma once

#include "game/common/WinPrototypes.hpp"

namespace glimmerpot
{
/// The running game's outcome store, made on first use: it reads the shipped lists and reports to analytics.
WinPrototypes& OutcomeStore();
} // namespace glimmerpot
