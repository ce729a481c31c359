/*
 * Checks that a toggle swaps the sprite on its own node, holds it while disabled, and reports taps
 * through SIGNAL_CLICK.
 */
#include "app/screens/options/ToggleButton.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/EngineTest.hpp"

namespace glimmerpot
{
namespace
{
using ToggleButtonTest = EngineTest;

TEST_F(ToggleButtonTest, TheSettingsToggleSwapsItsSpritesUntilFrozenAndHearsTapsAsAButton)
{
    Node& node = Make(R"(
        <Image sprite="shell/coin" size="100">
          <Add.ToggleButtonSettings firstSprite="shell/coin" secondSprite="shell/beam"/>
        </Image>)");
    auto& toggle = node.RequireComponent<ToggleButtonSettings>();
    const Image& image = node.RequireComponent<Image>();
    int clicks = 0;
    toggle.SIGNAL_CLICK.AddListener({}, [&clicks] { ++clicks; });

    // The tap only counts a click. If it also switched the state, the SwitchState after it would
    // bring the coin back.
    Tap({0, 0});
    toggle.SwitchState();
    EXPECT_EQ(image.GetSprite(), Sprite::Load("shell/beam"));
    // From here either call would restore the coin if the freeze did not hold.
    toggle._isToggleEnabled = false;
    toggle.SwitchState();
    toggle.SetIsFirstStateActive(true);
    EXPECT_FALSE(toggle._isFirstStateActive);
    EXPECT_EQ(image.GetSprite(), Sprite::Load("shell/beam"));
    EXPECT_EQ(clicks, 1);
}
} // namespace
} // namespace glimmerpot
