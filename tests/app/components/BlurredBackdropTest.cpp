#include "app/screens/ScreenHolder.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "tests/support/GameTest.hpp"

namespace glimmerpot
{
namespace
{
class Backdrop : public GameTest
{
protected:
    Backdrop() : GameTest({.mode = LaunchOptions::Mode::Offscreen}) {}

    /// The brightest channel of the frame at a pixel counted from the top left.
    static int Brightness(int x, int y)
    {
        const Pixels frame = SceneRenderer::Capture(1280, 720);
        const std::uint8_t* pixel = frame.At(x, y);
        return std::max({pixel[0], pixel[1], pixel[2]});
    }
};

TEST_F(Backdrop, APopupsPictureIsTakenAgainForTheNewSizeOfTheWindow)
{
    // So wide that the canvas leaves black bands at the sides.
    Drive("lobby\n resize 3200x1000\n show ExitGamePopup\n wait 0.5");
    Drive("resize 1280x720\n wait 0.1");

    EXPECT_GT(Brightness(5, 360), 20) << "the lobby, not the old band, is behind the popup's left edge";
    for (const ScreenHolder::Item& item : ScreenHolder::Instance()._screens)
    {
        if (item->Screen)
        {
            EXPECT_EQ(item->Screen->IsActive(), item->ScreenId == "ExitGamePopup") << item->ScreenId;
        }
    }
}
} // namespace
} // namespace glimmerpot
