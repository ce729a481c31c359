#pragma once

#include "platform/render/Sprite.hpp"

/// Pictures of the scene as it stands at the moment of the call, for the backdrops of popups and windows. A picture
/// stays up while the scene goes on, so it shows the images without the lights that sweep over them and the flashes
/// that pulse in them: one caught on its way would stay in it as a smear, and what a backdrop shows would depend on the
/// frame in which it was taken.
namespace glimmerpot
{
class Node;
}

namespace glimmerpot::ScreenshotHelper
{

/// Small and blurred: `widthSize` pixels wide, with the screen's aspect. With `behind`, only what that node and its
/// children would cover.
Sprite TakeScreenshot(int widthSize, int blurRadius, int blurIterations, const Node* behind = nullptr);
/// Sharp, at the screen's resolution. All of a window is safe area, so nothing is cut off.
Sprite TakeScreenshotFullScreen(const Node* behind = nullptr);

} // namespace glimmerpot::ScreenshotHelper
