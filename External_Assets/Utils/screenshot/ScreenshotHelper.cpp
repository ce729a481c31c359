#include "External_Assets/Utils/screenshot/ScreenshotHelper.hpp"

#include "External_Assets/Utils/screenshot/LinearBlur.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/Application.hpp"

#include <algorithm>

namespace glimmerpot
{

Sprite ScreenshotHelper::TakeScreenshot(int widthSize, int blurRadius, int blurIterations, const Node* behind)
{
    const Vec2 screen = Application::ScreenSize();
    const int height = std::max(1, static_cast<int>(screen.y / screen.x * static_cast<float>(widthSize)));
    return Sprite(Texture::FromPixels(
        LinearBlur::Blur(SceneRenderer::Capture(widthSize, height, behind), blurRadius, blurIterations)));
}

Sprite ScreenshotHelper::TakeScreenshotFullScreen(const Node* behind)
{
    const Vec2 screen = Application::ScreenSize();
    return Sprite(
        Texture::FromPixels(SceneRenderer::Capture(static_cast<int>(screen.x), static_cast<int>(screen.y), behind)));
}

} // namespace glimmerpot
