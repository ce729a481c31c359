#pragma once

#include "platform/render/Sprite.hpp"

/// Pictures of the scene as it stands at the moment of the call, for the backdrops of popups and windows.
namespace glimmerpot::ScreenshotHelper
{

/// Small and blurred: `widthSize` pixels wide, with the screen's aspect.
Sprite TakeScreenshot(int widthSize, int blurRadius, int blurIterations);
/// Sharp, at the screen's resolution. All of a window is safe area, so nothing is cut off.
Sprite TakeScreenshotFullScreen();

} // namespace glimmerpot::ScreenshotHelper
