/*
 * Pins the blur down on tiny pixel arrays, then takes screenshots of built scenes and draws them
 * back as sprites. The drawing tests compare colours at chosen points, or whole pictures byte by
 * byte.
 */
#include "External_Assets/Utils/screenshot/LinearBlur.hpp"
#include "External_Assets/Utils/screenshot/ScreenshotHelper.hpp"
#include "platform/render/Texture.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/DrawingTest.hpp"

namespace glimmerpot
{

TEST(LinearBlurTest, SpreadsAPixelOverItsWindowAndRepeatsTheEdges)
{
    // Lights the green channel of one pixel in a line of seven. A radius of 2 averages five
    // pixels, so each pixel in reach gets 255 / 5 = 51.
    const auto blurredAround = [](int white, bool horizontal) {
        Pixels image(horizontal ? 7 : 1, horizontal ? 1 : 7);
        image.bytes[white * Pixels::CHANNELS + 1] = 255;
        const Pixels blurred = LinearBlur::OneDimensialBlur(image, 2, horizontal);
        std::vector<int> greens;
        for (int i = 0; i < 7; ++i)
            greens.push_back(blurred.bytes[i * Pixels::CHANNELS + 1]);
        return greens;
    };
    EXPECT_EQ(blurredAround(3, true), (std::vector{0, 51, 51, 51, 51, 51, 0}));
    // Past the edge the window reads the edge pixel again: around pixel 0 it counts three times, 3
    // * 51 = 153.
    EXPECT_EQ(blurredAround(0, true), (std::vector{153, 102, 51, 0, 0, 0, 0}));
    EXPECT_EQ(blurredAround(6, false), (std::vector{0, 0, 0, 0, 51, 102, 153}));

    // At 3 pixels the image is narrower than the window of five, so both side edges repeat at
    // once.
    Pixels uniform(3, 9);
    uniform.bytes.assign(uniform.bytes.size(), 77);
    uniform.MakeOpaque();
    EXPECT_EQ(LinearBlur::Blur(uniform, 2, 3).bytes, uniform.bytes);
}

TEST_F(DrawingTest, ABackdropIsASmallBlurredPictureOfTheScene)
{
    m_engine->SetScreenSize({1920, 1080});
    Node& scene = Build(R"(<Image color="#f00" pos="0 270" size="1920 540"/>)");
    const Sprite backdrop = ScreenshotHelper::TakeScreenshot(300, 2, 2);
    // 300 * 1080 / 1920 is 168.75, and the height is cut to 168.
    EXPECT_EQ(backdrop.Size(), Vec2(300, 168));
    EXPECT_EQ(ScreenshotHelper::TakeScreenshotFullScreen().Size(), Vec2(1920, 1080));

    scene.SetActive(false);
    Build(R"(<Image size="1920 1080"/>)").RequireComponent<Image>().SetSprite(backdrop);
    EXPECT_TRUE(Shows({0, 100}, RED));
    // Red fills the upper half, so the blurred border at height 0 is half red. The points 100
    // units away are about 15 backdrop rows off, out of the blur's reach.
    EXPECT_TRUE(Shows({0, 0}, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows({0, -100}, Color::Black()));
}

TEST_F(DrawingTest, ABackdropShowsTheSceneWithItsPassingLightsAtRestAndLeavesThemRunning)
{
    constexpr Color PLAIN{0.8f, 0.4f, 0, 1};
    const std::string animations[] = {
        R"(autoAnimationShiny="true" shinyType="1" intensity="9" colorShiny="#0f0")",
        R"(autoAnimationBrightness="true" brightnessOverride="0 0.5")",
        R"(autoAnimationShiny="true" autoAnimationBrightness="true" animateColor="true" colorShiny2="#00f")",
    };
    for (const std::string& animation : animations)
    {
        Node& scene = Build(R"(<Image size="960 540"><Add.DynamicMaterialAnimator )" + animation + "/></Image>");
        scene.RequireComponent<Image>().SetSprite(Blocks(1, {PLAIN}));
        Step(20);
        const Pixels live = Picture();
        // The light has to be visible at this moment, or the check for PLAIN below would prove
        // nothing.
        ASSERT_FALSE(Shows({0, 0}, PLAIN)) << animation;

        Node& backdrop = Build(R"(<Image size="960 540"/>)");
        backdrop.RequireComponent<Image>().SetSprite(ScreenshotHelper::TakeScreenshotFullScreen());
        EXPECT_TRUE(Shows({0, 0}, PLAIN)) << animation;
        backdrop.SetActive(false);
        // No Step comes between the two pictures, so equal bytes mean the screenshot put the
        // animation back where it was.
        EXPECT_EQ(Picture().bytes, live.bytes) << animation;
        scene.SetActive(false);
    }
}

} // namespace glimmerpot
