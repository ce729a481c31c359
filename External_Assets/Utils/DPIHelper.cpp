/*
 * Converts between pixels and dp by the density the window reports, which is asked for anew at
 * each conversion. Only the screen size in dp is kept for the run.
 */
#include "External_Assets/Utils/DPIHelper.hpp"

#include "platform/scene/Application.hpp"
#include "platform/scene/IWindow.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Services.hpp"

#include <optional>

namespace glimmerpot
{
namespace
{
struct ScreenInDp
{
    std::optional<Rect> size;
};

float ReportedDpi()
{
    return Services::Get<IWindow>().DotsPerInch();
}
} // namespace

float DPIHelper::GetDPI()
{
    const float dpi = ReportedDpi();
    // A reported 0 means unknown. Replacing it also keeps GetScale() from being 0, which
    // PixelToDp() divides by.
    return dpi == 0 ? DEFAULT_DPI : dpi;
}

float DPIHelper::GetScale()
{
    return GetDPI() / DEFAULT_DPI;
}

// At 240 dpi the scale is 1.5, so 3 dp are 4.5 pixels and come out as 5.
int DPIHelper::DpToPixel(float dp)
{
    // Truncation after adding a half, as the layouts were measured with; negative sizes do not occur.
    return static_cast<int>(dp * GetScale() + 0.5f); // NOLINT(bugprone-incorrect-roundings)
}

DPIHelper::RectOffset DPIHelper::DpToPixel(const RectOffset& dp)
{
    const auto convert = [](int side) { return DpToPixel(static_cast<float>(side)); };
    return {convert(dp.left), convert(dp.right), convert(dp.top), convert(dp.bottom)};
}

int DPIHelper::PixelToDp(float px)
{
    return static_cast<int>(px / GetScale() - 0.5f);
}

Rect DPIHelper::ScreenSizeDpUnit()
{
    // A change of window size or density later in the run does not alter the kept size.
    std::optional<Rect>& size = PerRun<ScreenInDp>().size;
    if (!size)
    {
        const Vec2 screen = Application::ScreenSize();
        size = Rect{{0, 0}, {static_cast<float>(PixelToDp(screen.x)), static_cast<float>(PixelToDp(screen.y))}};
    }
    return *size;
}
} // namespace glimmerpot
