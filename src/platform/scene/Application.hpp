#pragma once

#include "platform/core/Geometry.hpp"

#include <string>

namespace glimmerpot::Application
{
/// Asks for an orderly quit after this frame.
void Quit();
/// See `IWindow::OpenUrl`.
bool OpenUrl(const std::string& url);
void SetClipboard(const std::string& text);
/// The window's drawable size in pixels, all of it safe to draw on.
Vec2 ScreenSize();
} // namespace glimmerpot::Application
