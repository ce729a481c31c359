/*
 * Plays a new player's way to the first spin, then resizes the window and checks that the
 * highlight still surrounds the button and keeps its ring in view.
 */
#include "platform/scene/Engine.hpp"
#include "tests/support/GameTest.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
using Tutorial = GameTest;

TEST_F(Tutorial, TheHighlightAroundSpinShowsWholeAtTheEdgeOfTheWindowAtEverySize)
{
    Drive("await target SandboxConsent\n tap SandboxConsent\n until PrivacyPolicyPopup\n wait 1\n tap AcceptButton\n"
          "await target TutorialSpot\n tap TutorialSpot\n until LevelScreen\n await target TutorialSpot");
    for (const char* size : {"480x270", "1280x720", "2400x1080", "3840x2160"})
    {
        Drive(fmt::format("resize {}\n wait 0.1", size));
        // World coordinates start at the centre of the window with y upwards. At 480x270 the edges
        // are 240 and -135, so the hole may reach 237 to the right and -132 down.
        const Vec2 window = Engine::Current().ScreenSize() / 2.0f;
        const Rect hole = Root().Require("TutorialFirstSpin/TutorialSpot").WorldRect();
        const Rect spin = Root().Require("LevelScreen/Spin").WorldRect();

        EXPECT_TRUE(hole.Contains(spin.Center())) << size;
        EXPECT_LE(hole.max.x, window.x - 3) << size << ": the ring along the right edge of the hole is cut";
        EXPECT_GE(hole.min.y, -window.y + 3) << size;
    }
}
} // namespace
} // namespace glimmerpot
