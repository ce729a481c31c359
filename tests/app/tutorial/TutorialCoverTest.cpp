#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "platform/scene/Engine.hpp"
#include "platform/scene/Node.hpp"
#include "tests/support/RenderedGameTest.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
class TutorialCover : public RenderedGameTest
{
protected:
    /// How bright the frame is at a share of the window's width and height, with the cover and without it.
    std::pair<float, float> Brightness(Vec2 share)
    {
        const glm::ivec2 pixel = Vec2(Engine::Current().ScreenSize()) * share;
        Node& cover = Root().Require("TutorialFirstSpin");
        const float covered = Brightest(PixelAt(pixel.x, pixel.y));
        cover.SetActive(false);
        const float bare = Brightest(PixelAt(pixel.x, pixel.y));
        cover.SetActive(true);
        return {covered, bare};
    }

    /// Expects the cover to darken the top bar, the scenery at both edges and the reels of the machine.
    void ExpectAllDarkened(const char* machine)
    {
        // Clear of the hole around SPIN and of the bubble beside it.
        for (const Vec2 share : {Vec2(0.3f, 0.02f), Vec2(0.002f, 0.3f), Vec2(0.998f, 0.3f), Vec2(0.3f, 0.3f),
                                 Vec2(0.45f, 0.25f), Vec2(0.2f, 0.7f)})
        {
            const auto [covered, bare] = Brightness(share);
            EXPECT_LT(covered, 0.4f * bare) << machine << " at " << share.x << " " << share.y;
        }
    }

private:
    static float Brightest(Color color) { return std::max({color.r, color.g, color.b}); }
};

TEST_F(TutorialCover, TheFirstSpinsCoverDarkensTheWholeMachineButSpin)
{
    Drive("resize 1920x1080\n service consent not-required\n await target AcceptButton\n wait 2\n tap AcceptButton\n"
          "await target TutorialSpot\n wait 2\n tap TutorialSpot\n await target TutorialSpot\n wait 2");
    ExpectAllDarkened("the first machine");
    const auto [covered, bare] = Brightness(Vec2(PixelOf("TutorialSpot")) / Vec2(Engine::Current().ScreenSize()));
    EXPECT_NEAR(covered, bare, 0.02f) << "SPIN shows through the hole";

    for (const char* machine : {"Books", "Zozidida"})
    {
        LevelScreenView::Open(*SlotsFactory::FindByName(machine));
        Drive("until LevelScreen\n await target TutorialSpot\n wait 2");
        ASSERT_NE(Root().Require("LevelScreen").Find(machine), nullptr);
        ExpectAllDarkened(machine);
    }
    Drive("resize 2400x1080\n wait 0.1");
    ExpectAllDarkened("a wide window");
}
} // namespace
} // namespace glimmerpot
