#pragma once

namespace glimmerpot
{
class Engine;
class SdlWindow;

/// Hands what the window has heard since the last call to the engine: the pointer (SDL reports the first finger as
/// the mouse), keys, size, focus, and the request to quit, which SIGINT and SIGTERM make too.
void PumpEvents(SdlWindow& window, Engine& engine);
} // namespace glimmerpot
