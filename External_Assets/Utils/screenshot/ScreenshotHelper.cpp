#include "External_Assets/Utils/screenshot/ScreenshotHelper.hpp"

#include "External_Assets/QVFX/DynamicMaterialAnimator.hpp"
#include "External_Assets/Utils/screenshot/LinearBlur.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <vector>

namespace glimmerpot
{
namespace
{

/// While it lives, the animated lights and flashes of the scene rest; they then go on as they were.
class LightsAtRest
{
public:
    LightsAtRest() : m_animators(Scene::Current().Root().GetComponentsInChildren<DynamicMaterialAnimator>())
    {
        for (DynamicMaterialAnimator* animator : m_animators)
            animator->Rest();
    }
    ~LightsAtRest()
    {
        for (DynamicMaterialAnimator* animator : m_animators)
            animator->Resume();
    }
    LightsAtRest(const LightsAtRest&) = delete;
    LightsAtRest& operator=(const LightsAtRest&) = delete;

private:
    std::vector<DynamicMaterialAnimator*> m_animators;
};

Pixels CaptureAtRest(int width, int height, const Node* behind)
{
    const LightsAtRest still;
    return SceneRenderer::Capture(width, height, behind);
}

} // namespace

Sprite ScreenshotHelper::TakeScreenshot(int widthSize, int blurRadius, int blurIterations, const Node* behind)
{
    const Vec2 screen = Application::ScreenSize();
    const int height = std::max(1, static_cast<int>(screen.y / screen.x * static_cast<float>(widthSize)));
    return Sprite(
        Texture::FromPixels(LinearBlur::Blur(CaptureAtRest(widthSize, height, behind), blurRadius, blurIterations)));
}

Sprite ScreenshotHelper::TakeScreenshotFullScreen(const Node* behind)
{
    const Vec2 screen = Application::ScreenSize();
    return Sprite(Texture::FromPixels(CaptureAtRest(static_cast<int>(screen.x), static_cast<int>(screen.y), behind)));
}

} // namespace glimmerpot
