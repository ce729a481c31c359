#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "game/common/MachineInfo.hpp"
#include "platform/render/Texture.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/MachineTest.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace glimmerpot
{
namespace
{
using SceneryTest = MachineTest;

const Image* FindImage(const Node& stage, std::string_view sprite)
{
    const auto images = stage.GetComponentsInChildren<Image>();
    const auto found =
        std::ranges::find_if(images, [&](const Image* image) { return image->GetSprite().Name().ends_with(sprite); });
    return found == images.end() ? nullptr : *found;
}

const Image& SceneryOf(const Node& stage)
{
    if (const Image* scenery = FindImage(stage, "scenery"))
        return *scenery;
    throw std::runtime_error(fmt::format("{} has no scenery", stage.Path()));
}

/// Pixels of its page for each design unit of the sprite, across.
float Density(const Sprite& sprite)
{
    return sprite.Uv().Size().x * static_cast<float>(sprite.GetTexture().Width()) / sprite.Size().x;
}

// Every scenery is drawn 1512 wide, with the 960 of the stage in its middle, so that up to 2.8:1 it reaches the
// edges of the machine's space itself; beyond that, its mirror image reflects only its sides, which draw no frame.
TEST_F(SceneryTest, EachSitsOnItsStageAndOnlyItsSidesAreMirroredUpTo28To1WithTheBannerAndWithout)
{
    constexpr float WIDE = 1512;
    constexpr float MIDDLE = 960;
    for (const bool banner : {true, false})
    {
        SCOPED_TRACE(banner ? "with the banner" : "without the banner");
        if (!banner)
            Drive("lobby\n buy SHOP_ITEM_1\n tap SandboxBuy\n wait 0.3\n lobby\n expect not shown AdBanner");
        for (const MachineInfo& info : MACHINES)
        {
            SCOPED_TRACE(info.Name());
            Open(info.Name());
            const Node& stage = Machine().GetNode().Require("Stage");
            const Node& scenery = SceneryOf(stage).GetNode();
            for (const char* window : {"1440x1080", "1920x1080", "2340x1080", "2400x1080", "2558x1000", "3024x1080"})
            {
                SCOPED_TRACE(window);
                Drive(fmt::format("resize {}\n wait 0.1", window));
                const Rect shown = scenery.WorldRect();
                const Rect canvas = CanvasScalerCustom::Find()->GetNode().WorldRect();
                const float unit = shown.Size().y / 540;
                EXPECT_NEAR(shown.Center().x, stage.WorldRect().Center().x, 0.5f);
                EXPECT_NEAR(shown.Center().y, stage.WorldRect().Center().y, 0.5f);
                EXPECT_GE(shown.Size().y, stage.WorldRect().Size().y - 0.5f);
                EXPECT_NEAR(shown.Size().x, WIDE * unit, 0.5f);
                const float sides = (WIDE - MIDDLE) / 2 * unit;
                EXPECT_LE(shown.min.x - canvas.min.x, sides);
                EXPECT_LE(canvas.max.x - shown.max.x, sides);
            }
        }
    }
}

// The wide drawing is baked more coarsely to fit a page, so a machine whose frame was drawn at the full density lays
// its middle over it as it was, and its frame stays as sharp at 16:9 as before the sides were drawn.
TEST_F(SceneryTest, TheFrameOverTheMiddleIsBakedAtTheFullDensity)
{
    for (const MachineInfo& info : MACHINES)
    {
        SCOPED_TRACE(info.Name());
        Open(info.Name());
        const Node& stage = Machine().GetNode().Require("Stage");
        const Image* middle = FindImage(stage, "scenery-middle");
        // Their scenery was drawn wide as a whole from the start, with sides of their own.
        if (info.Name() == "Hunters" || info.Name() == "Lucky")
            continue;
        ASSERT_NE(middle, nullptr);
        EXPECT_FLOAT_EQ(Density(middle->GetSprite()), 2);
        EXPECT_LT(Density(SceneryOf(stage).GetSprite()), 2);
        const Rect shown = middle->GetNode().WorldRect();
        const Rect wide = SceneryOf(stage).GetNode().WorldRect();
        EXPECT_NEAR(shown.Center().x, wide.Center().x, 0.5f);
        EXPECT_NEAR(shown.Center().y, wide.Center().y, 0.5f);
        EXPECT_NEAR(shown.Size().x / shown.Size().y, 960.0f / 540, 0.01f);
        EXPECT_NEAR(shown.Size().y, wide.Size().y, 0.5f);
        EXPECT_GT(middle->GetNode().SiblingIndex(), SceneryOf(stage).GetNode().SiblingIndex());
    }
}
} // namespace
} // namespace glimmerpot
