/*
 * Builds small node trees from markup, lets frames or seconds pass, and compares where nodes
 * stand, which picture shows or which signals were heard. Step counts frames and Wait counts
 * seconds; the expected values rest on 60 frames a second. The movers share one table, while the
 * sprite sheet, clip and toggle tests change a component between waits, so the order of their
 * calls is part of what they check.
 */
#include "External_Assets/QVFX/DynamicMaterial.hpp"
#include "External_Assets/QVFX/SpriteSheet.hpp"
#include "External_Assets/QVFX/SpriteSheetShaderUV.hpp"
#include "External_Assets/Utils/animation/AnimationBasic.hpp"
#include "External_Assets/Utils/animation/AnimationHelper.hpp"
#include "External_Assets/Utils/widgets/ToggleButtonBezec.hpp"
#include "platform/tween/AnimationClip.hpp"
#include "tests/support/EngineTest.hpp"

namespace glimmerpot
{
namespace
{
using MotionTest = EngineTest;

TEST_F(MotionTest, EachMoverIsWhereItShouldBeAfterSomeFrames)
{
    // Cases that name only a position leave scale at 1 and rotation at 0, and these are checked
    // too. For PointsMove at speed 150, 50 frames make 125 units: 100 from A up to B and 25 back,
    // hence y = 75. 283 frames last about 4.717 seconds, close to 3π/2, and 94 frames about π/2,
    // where a sine hardly changes from frame to frame.
    const struct
    {
        std::string mover;
        int frames;
        Vec2 position;
        float scale = 1;
        // Degrees within half a turn either way: the reflector's end angle of 340 is expected as
        // -20.
        float rotation = 0;
    } cases[] = {
        {R"(TransformAnimator animateScale="true" scaleDuration="1")", 75, {0, 0}, 1.25f},
        {R"(TransformAnimator animateRotation="true" angles="-90 90")", 45, {0, 0}, 1, -90},
        {R"(TransformAnimator animateRotation="true" rotationAxis="-1" rotationDuration="2")", 30, {0, 0}, 1, -90},
        {R"(TransformAnimator animateMove="true" animationType="linear" moveSize="60 30")", 10, {20, 10}},
        {R"(TransformAnimator animateMove="true" endPosition="60 0" moveTimed="true" moveType="linear" moveRepeats="1")",
         200,
         {60, 0}},
        {R"(ScaleComponent animateScale="true" scaleSpeed="1" scaleSize="1 2")", 283, {0, 0}, 2},
        {R"(ReflectorComponent animateRotation="true" angle="10 340")", 94, {0, 0}, 1, -20},
        {R"(SinMove angle="90" shiftY="3")", 283, {-5, 3}},
        {R"(SinMove moveType="1")", 283, {0, 5}},
        {R"(LeftRightMove ends="100 -100")", 101, {100, 0}},
        {R"(PointsMove positions="A B" speed="60" firstPositionSet="true")", 30, {100, 30}},
        {R"(PointsMove positions="A B" speed="60")", 600, {100, 100}},
        {R"(PointsMove positions="A B" speed="150" firstPositionSet="true" loop="true")", 50, {100, 75}},
        {R"(RotateToTarget target="B")", 200, {0, 0}, 1, 45},
        {R"(MovingWithObject target="B" moving="Mover" offset="5 50")", 1, {105, 107.5f}},
    };
    for (const auto& [mover, frames, position, scale, rotation] : cases)
    {
        SCOPED_TRACE(mover);
        // The outer scale of 2 makes local and world units differ. The expected positions are
        // local, so a mover that took A's world position would head for x = 200 instead of 100.
        const Node& node = Make(R"(<Node scale="2"><Node name="A" pos="100 0"/><Node name="B" pos="100 100"/>
                                   <Node name="Mover"><Add.)" +
                                mover + "/></Node></Node>")
                               .Require("Mover");
        Step(frames);
        EXPECT_NEAR(node.LocalPosition().x, position.x, 0.05);
        EXPECT_NEAR(node.LocalPosition().y, position.y, 0.05);
        EXPECT_NEAR(node.Scale().x, scale, 0.01);
        EXPECT_NEAR(node.Rotation(), rotation, 0.05);
        // Takes A and B away together with the mover, because the next case makes nodes of the
        // same names.
        node.Parent()->Destroy();
    }
}

TEST_F(MotionTest, ASpriteSheetLoopsOrEndsAsItIsTold)
{
    Node& node =
        Make(R"(<Image size="10"><Add.SpriteSheet sprites="shell/coins-{1..4}" fps="10" loop="false"/></Image>)");
    auto& sheet = node.RequireComponent<SpriteSheet>();
    const auto shownAfter = [&](int frames) {
        Step(frames);
        return std::string(node.RequireComponent<Image>().GetSprite().Name());
    };
    // At 10 pictures a second a picture lasts 6 frames, so 8 frames reach the second one. After 68
    // frames the fourth has long been reached and stays.
    EXPECT_EQ(shownAfter(8), "shell/coins-2");
    EXPECT_EQ(shownAfter(60), "shell/coins-4");

    sheet._Loop = true;
    // Pictures count from 0, so 3 is coins-4; a tenth of a second later the loop is back at
    // coins-1.
    sheet.GotoAndPlay(3);
    EXPECT_EQ(shownAfter(8), "shell/coins-1");

    sheet._Loop = false;
    sheet._EndFrameDisable = sheet._EndFrameSetActiveFalse = true;
    EXPECT_EQ(shownAfter(60), "");
    EXPECT_FALSE(node.IsActive());
    // Switching the node on again starts the sheet at its first picture.
    node.SetActive(true);
    EXPECT_EQ(shownAfter(1), "shell/coins-1");
}

TEST_F(MotionTest, ASpriteSheetLeavesAFlashAndAFadeAlone)
{
    Node& node =
        Make(R"(<Image size="10"><Add.DynamicMaterial/><Add.SpriteSheet sprites="shell/coins-{1..4}"/></Image>)");
    auto& image = node.RequireComponent<Image>();
    auto& effect = node.RequireComponent<DynamicMaterial>();
    effect.SetBrightness(0.5f, false);
    image.SetColor(Color::White().WithAlpha(0.5f));
    // Comparing the pointer also notices a sheet that swaps in a different material that merely
    // looks alike.
    const MaterialPtr flashing = effect.GetMaterial();
    Step(5);
    EXPECT_EQ(effect.GetMaterial(), flashing);
    EXPECT_EQ(image.GetColor().a, 0.5f);
}

TEST_F(MotionTest, AGridSheetCountsItsCellsFromTheTopLeft)
{
    const Node& node = Make(R"(<Image sprite="shell/coin"><Add.SpriteSheetShaderUV/></Image>)");
    // The expected window is column 1 of row 1, counted from 0 at the top left, which is cell 5 of
    // a 4 by 4 grid. At two frames a cell, 32 frames make one full round and 11 more end in that
    // cell.
    Step(32 + 11);
    EXPECT_EQ(node.RequireComponent<Image>().GetMaterial()->MainTextureWindow(), (Rect{{0.25f, 0.5f}, {0.5f, 0.75f}}));
}

TEST_F(MotionTest, AClipStartsOncePausesWhileHiddenAndRestartsOnlyWhenForced)
{
    Node& node = Make(R"(<AnimationBasic clips="Shake2" autoPlay="index-once"><Node name="Stage"/></AnimationBasic>)");
    auto& player = node.RequireComponent<AnimationBasic>();
    std::string heard;
    // The automatic start is still heard although the listeners come after Make, as it happens
    // once frames run.
    player.SIGNAL_ANIMATION_START.AddListener({}, [&] { heard += "start "; });
    player.SIGNAL_ANIMATION_COMPLETED.AddListener({}, [&] { heard += "end "; });

    Step(5);
    EXPECT_NE(node.Child(0).LocalPosition(), Vec2(0, 0));
    node.SetActive(false);
    // Long enough for the clip to end if it went on while hidden, so the absence of an end signal
    // shows that it paused.
    Wait(5);
    node.SetActive(true);
    // Index 0 is already playing and is not forced; -1 and 1 lie outside the single clip. None of
    // them may give another start.
    for (const int index : {0, -1, 1})
        player.PlayOnIndex(index, index != 0);
    Step();
    EXPECT_EQ(heard, "start ");

    // The run that is cut short gives no end signal, so two starts are followed by one end.
    player.PlayOnIndexForce();
    Wait(5);
    EXPECT_EQ(heard, "start start end ");

    // A looping clip signals its start but no end at the turn of a round.
    player._WrapMode = AnimationBasic::WrapMode::Loop;
    player.PlayOnIndex();
    Wait(5);
    EXPECT_EQ(heard, "start start end start ");
}

TEST_F(MotionTest, AClipPutOnForALookStandsStillUntilContinued)
{
    Node& node = Make(R"(<AnimationBasic clips="Shake2"><Node name="Stage"/></AnimationBasic>)");
    auto& player = node.RequireComponent<AnimationBasic>();
    int starts = 0;
    player.SIGNAL_ANIMATION_START.AddListener({}, [&] { ++starts; });

    player.DebugAnimation();
    Step(5);
    EXPECT_EQ(node.Child(0).LocalPosition(), Vec2(0, 0));
    player.ContinueCurrentAnimation();
    Step(5);
    EXPECT_NE(node.Child(0).LocalPosition(), Vec2(0, 0));
    EXPECT_EQ(starts, 0);
}

TEST_F(MotionTest, TheHelperPlaysAClipAgainOnceItHasEnded)
{
    Node& node = Make(R"(<Node><Node name="Stage"/></Node>)");
    for (int time = 0; time < 2; ++time)
    {
        AnimationHelper::PlayAnimation(node, "Shake2");
        Step(5);
        EXPECT_NE(node.Child(0).LocalPosition(), Vec2(0, 0));
        // Comes on top of the five frames already played, so the clip is surely over and the stage
        // back at rest before the second round.
        Wait(AnimationClip::Get("Shake2").Length());
        EXPECT_EQ(node.Child(0).LocalPosition(), Vec2(0, 0));
    }
}

TEST_F(MotionTest, ASwitchCanBeSetWhileItHasNoSizeAndTheLastStateWins)
{
    const Node& node = Make(R"(
        <ToggleButtonBezec scale="0" knob="Knob" on="On" off="Off">
          <Node name="Knob"/><Node name="On" pos="20 0"/><Node name="Off" pos="-20 0"/>
        </ToggleButtonBezec>)");
    auto& toggle = node.RequireComponent<ToggleButtonBezec>();
    toggle.SetState(true, true);
    toggle.SetState(false, false);
    Wait(1);
    // At scale 0 all children share one world position, so only local units can tell On from Off.
    EXPECT_EQ(node.Require("Knob").LocalPosition().x, -20);
}
} // namespace
} // namespace glimmerpot
