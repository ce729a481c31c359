/*
 * Counts frames and, every 250, either puts a fresh screenshot on the node's image or clears it.
 */
#include "External_Assets/QVFX/demo/SShot.hpp"

#include "External_Assets/Utils/screenshot/ScreenshotHelper.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(SShot);

namespace
{
constexpr int FRAMES_PER_PHASE = 250;
} // namespace

void SShot::Configure(const Attributes& attributes)
{
    attributes.Read("widthSize", WidthSize);
    attributes.Read("canvas", Canvas);
}

void SShot::Update()
{
    // The counter runs through 0 to 499: the picture appears at 250 and goes when it wraps to 0.
    m_frames = (m_frames + 1) % (2 * FRAMES_PER_PHASE);
    if (m_frames % FRAMES_PER_PHASE == 0)
        ShowPicture(m_frames != 0);
}

void SShot::ShowPicture(bool shown) const
{
    auto& image = GetNode().RequireComponent<Image>();
    image.SetSprite(shown ? ScreenshotHelper::TakeScreenshot(WidthSize, 1, 1) : Sprite());
    image.SetNativeSize();
    const Vec2 screen = Application::ScreenSize();
    // With a width of 64, a 1920 by 1080 screen gives a scale of 30, while 1024 by 768 is narrow
    // enough for the fixed 800 and gives 12.5.
    GetNode().SetScale((screen.x / screen.y <= 1.6666666f ? 800 : screen.x) / static_cast<float>(WidthSize));
    if (Canvas)
        Canvas->SetActive(!shown);
}
} // namespace glimmerpot
