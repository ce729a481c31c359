/*
 * Opens a popup over the lobby in a very wide window, makes the window smaller, and reads a pixel
 * near the left edge to see that the picture behind the popup was taken again.
 */
#include "app/screens/ScreenHolder.hpp"
#include "tests/support/RenderedGameTest.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
using Backdrop = RenderedGameTest;

TEST_F(Backdrop, APopupsPictureIsTakenAgainForTheNewSizeOfTheWindow)
{
    // So wide that the canvas leaves black bands at the sides.
    Drive("lobby\n resize 3200x1000\n show ExitGamePopup\n wait 0.5");
    Drive("resize 1280x720\n wait 0.1");

    const Color left = PixelAt(5, 360);
    EXPECT_GT(std::max({left.r, left.g, left.b}), 0.08f)
        << "the lobby, not the old black band, is behind the popup's left edge";
    for (const ScreenHolder::Item& item : ScreenHolder::Instance()._screens)
    {
        if (item->Screen)
        {
            // A new picture needs the lobby drawn once more, so this checks that it was switched
            // off again afterwards.
            EXPECT_EQ(item->Screen->IsActive(), item->ScreenId == "ExitGamePopup") << item->ScreenId;
        }
    }
}
} // namespace
} // namespace glimmerpot
