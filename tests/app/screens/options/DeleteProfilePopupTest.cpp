#include "platform/scene/Engine.hpp"
#include "tests/support/RenderedGameTest.hpp"

namespace glimmerpot
{
namespace
{
using DeleteProfile = RenderedGameTest;

TEST_F(DeleteProfile, TheInstructionReadsInWhiteAndInTheRedOfItsWarning)
{
    Drive("lobby\n show DeleteProfilePopup\n wait 1");
    Node& instruction = Root().Require("DeleteProfilePopup/InfoText");
    instruction.SetActive(false);
    const Vec2 centre = Engine::Current().ScreenSize() / 2.0f;
    const Vec2 at = instruction.WorldPosition();
    const Color behind = PixelAt(static_cast<int>(centre.x + at.x), static_cast<int>(centre.y - at.y));

    // The contrast that text of this size needs to be read with ease.
    EXPECT_GE(Contrast(behind, Color::White()), 4.5f);
    EXPECT_GE(Contrast(behind, {1, 0, 0, 1}), 4.5f);
}
} // namespace
} // namespace glimmerpot
