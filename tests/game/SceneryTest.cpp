#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "game/common/MachineInfo.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/MachineTest.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace glimmerpot
{
namespace
{
using SceneryTest = MachineTest;

const Image& SceneryOf(const Node& stage)
{
    const auto images = stage.GetComponentsInChildren<Image>();
    const auto scenery =
        std::ranges::find_if(images, [](const Image* image) { return image->GetSprite().Name().ends_with("scenery"); });
    if (scenery == images.end())
        throw std::runtime_error(fmt::format("{} has no scenery", stage.Path()));
    return **scenery;
}

TEST_F(SceneryTest, EachSitsOnItsStageAndAWideOneReachesAPhonesEdgesUnmirrored)
{
    for (const MachineInfo& info : MACHINES)
    {
        SCOPED_TRACE(info.Name());
        // The sceneries whose mirror image would double a single thing, so that they are drawn wide instead.
        const bool wide = info.Name() == "Hunters" || info.Name() == "Lucky";
        Open(info.Name());
        const Node& stage = Machine().GetNode().Require("Stage");
        const Node& scenery = SceneryOf(stage).GetNode();
        for (const char* window : {"1440x1080", "1920x1080", "2340x1080", "2400x1080", "2520x1080"})
        {
            SCOPED_TRACE(window);
            Drive(fmt::format("resize {}\n wait 0.1", window));
            const Rect shown = scenery.WorldRect();
            const Rect canvas = CanvasScalerCustom::Find()->GetNode().WorldRect();
            EXPECT_NEAR(shown.Center().x, stage.WorldRect().Center().x, 0.5f);
            EXPECT_NEAR(shown.Center().y, stage.WorldRect().Center().y, 0.5f);
            EXPECT_GE(shown.Size().y, stage.WorldRect().Size().y - 0.5f);
            if (wide)
            {
                EXPECT_LE(shown.min.x, canvas.min.x);
                EXPECT_GE(shown.max.x, canvas.max.x);
            }
        }
    }
}
} // namespace
} // namespace glimmerpot
