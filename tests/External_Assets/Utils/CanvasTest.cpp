/*
 * Checks layout by making canvases and rows from markup at chosen window sizes and comparing the
 * resulting rectangles with numbers worked out by hand. The canvas tests rest on a design size of
 * 960 by 540: the scaler stretches each axis on its own within limits, and items below it either
 * follow that stretch or keep their shape. World positions are pixels from the window's centre,
 * while the row and column tests need no canvas and stay in local units.
 */
#include "External_Assets/Utils/DPIHelper.hpp"
#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "External_Assets/Utils/canvas/CanvasScalerShiftY.hpp"
#include "External_Assets/Utils/extensions/RectTransformExtensions.hpp"
#include "External_Assets/Utils/layout/AlignFormater.hpp"
#include "External_Assets/Utils/layout/AlignFormaterVertical.hpp"
#include "platform/host/window/HeadlessWindow.hpp"
#include "platform/ui/Collider.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/EngineTest.hpp"

namespace glimmerpot
{
namespace
{
using CanvasTest = EngineTest;

bool IsNear(Vec2 a, Vec2 b)
{
    return glm::distance(a, b) < 0.01f;
}

TEST_F(CanvasTest, RefitsToEveryWindowAndBordersWhatItLeavesUncovered)
{
    const Node& canvas = Make(R"(
        <CanvasScalerCustom>
          <ScaleConstantRatio name="Round"/>
          <Image name="Scenery" sprite="shell/coin"><Add.ScaleImageFullscreen/></Image>
        </CanvasScalerCustom>)");
    // A scale is the covered pixels over 960 by 540: 2340 / 960 = 2.4375 and 1080 / 540 = 2. At
    // 3200 by 1080 the width stops at 3.15 * 960 = 3024 pixels, and side borders take the rest. A
    // banner of 150 leaves 930 / 540 = 1.722 for the height. The last case checks that borders and
    // banner shift vanish again.
    const struct
    {
        Vec2 window;
        float banner;
        Vec2 scale;
        std::string borders;
    } cases[] = {
        {{2340, 1080}, 0, {2.4375f, 2}, ""},
        {{3200, 1080}, 0, {3.15f, 2}, "~Left~Right"},
        {{1600, 1200}, 0, {1.667f, 1.778f}, "~Top~Bottom"},
        {{1920, 1080}, 150, {2, 1.722f}, "~Bottom"},
        {{2520, 1080}, 0, {2.625f, 2}, ""},
    };
    for (const auto& [window, banner, scale, borders] : cases)
    {
        SCOPED_TRACE(window.x);
        m_engine.SetScreenSize(window);
        CanvasScalerCustom::Instance()._ShiftYBottom = banner;
        Step(2);

        std::string found;
        // The order of these names fixes the order in the expected strings.
        for (const char* name : {"~Top", "~Bottom", "~Left", "~Right"})
            found += Root().Find(name) ? name : "";
        EXPECT_EQ(found, borders);
        EXPECT_TRUE(IsNear(canvas.Scale(), scale));
        // A banner at the bottom moves the centre of the remaining area up by half its height.
        EXPECT_EQ(canvas.WorldPosition(), Vec2(0, banner / 2));
        // The smaller axis scale goes to both axes, so round things stay round and still fit.
        EXPECT_TRUE(IsNear(canvas.Require("Round").WorldScale(), Vec2(std::min(scale.x, scale.y))));
        // Scenery reaches the corner of the window, not merely that of the canvas, so it also lies
        // behind borders and banner.
        EXPECT_TRUE(IsNear(canvas.Require("Scenery").WorldRect().max, window / 2.0f));
    }
}

TEST_F(CanvasTest, OnAStretchedCanvasPicturesKeepTheirShapeWhileBackgroundsAndPanelsFill)
{
    // 2.5 pixels a unit across, 2 up.
    m_engine.SetScreenSize({2400, 1080});
    const Node& canvas = Make(R"(
        <CanvasScalerCustom>
          <Image name="Coin" sprite="shell/coin" pos="100 0" size="40">
            <Image name="Inner" sprite="shell/coin" pos="10 0" size="20"/>
          </Image>
          <Image name="Turned" sprite="shell/coin" size="40 20" rotation="90"/>
          <Text name="Label" text="7" size="60 30"/>
          <Node name="Group" shape="keep" size="100 40"><Node name="Slot" pos="30 0" size="20"/></Node>
          <Node name="Row" size="100 40"><Node name="Cell" pos="30 0" size="20"/></Node>
          <Image name="Panel" sprite="shell/panel" size="100 50"/>
          <Image name="Floor" sprite="shell/coin" anchor="stretch-x" size="0 10"/>
          <Image name="Wide" sprite="shell/coin" size="40" shape="fill"/>
        </CanvasScalerCustom>)");
    Step(1);
    // Sizes and x are in pixels. A picture takes the smaller scale for its size but the canvas
    // scale for its place: Coin is 40 * 2 = 80 wide at 100 * 2.5 = 250. Below it everything uses
    // 2, so Inner lies 10 * 2 further on, at 270. The plain Row passes the stretch on, which makes
    // Cell 50 by 40, whereas Group with shape="keep" gives Slot 40 by 40.
    const struct
    {
        const char* name;
        Vec2 drawn;
        float x;
    } cases[] = {
        {"Coin", {80, 80}, 250},  {"Coin/Inner", {40, 40}, 270}, {"Turned", {40, 80}, 0},    {"Label", {120, 60}, 0},
        {"Group", {200, 80}, 0},  {"Group/Slot", {40, 40}, 60},  {"Row/Cell", {50, 40}, 75}, {"Panel", {250, 100}, 0},
        {"Floor", {2400, 20}, 0}, {"Wide", {100, 80}, 0},
    };
    for (const auto& [name, drawn, x] : cases)
    {
        SCOPED_TRACE(name);
        const Rect rect = canvas.Require(name).WorldRect();
        EXPECT_TRUE(IsNear(rect.Size(), drawn));
        EXPECT_NEAR(rect.Center().x, x, 0.01);
    }
}

TEST_F(CanvasTest, TheBannerShifterShrinksAndRaisesItsItemsLessOnHigherScreens)
{
    // Half the shift of 100 is 50, and above a height of 480 it shrinks with 480 / height: 50 *
    // 480 / 1080 = 22.222. At 400 the same sum would give 60, but the rise stays at 50.
    for (const auto& [height, rise] : {std::pair{400.0f, 50.0f}, {480.0f, 50.0f}, {1080.0f, 22.222f}})
    {
        SCOPED_TRACE(height);
        m_engine.SetScreenSize({height * 2, height});
        Node& canvas = Make(R"(
            <CanvasScalerCustom>
              <Add.CanvasScalerShiftY shiftBottom="100" scrollItems="List"/>
              <Node name="List" pos="30 -40"/>
            </CanvasScalerCustom>)");
        auto& shifter = canvas.RequireComponent<CanvasScalerShiftY>();
        shifter.Refresh();
        EXPECT_FLOAT_EQ(shifter._ScaleFactor, (height - 100) / height);
        // The list's own place of 30, -40 is replaced, not added to.
        EXPECT_TRUE(IsNear(canvas.Require("List").LocalPosition(), {0, rise}));
        EXPECT_EQ(canvas.Require("List").Scale(), Vec2(shifter._ScaleFactor));
        canvas.Destroy();
        Step(1);
    }
}

TEST_F(CanvasTest, BordersCoverLayersThatAreAddedLater)
{
    // This 4:3 window is too high for the canvas, which covers 576 of the 720 pixels. The top
    // border thus begins at y = 288, between the two points tested below.
    m_engine.SetScreenSize({960, 720});
    Node& canvas = Make("<CanvasScalerCustom/>");
    Templates::InstantiateText(R"(<Collider name="Popup" size="4000" layer="true" order="900"/>)", canvas);
    EXPECT_EQ(PointerRouter::Current().HitTest({0, 350})->GetNode().Name(), "~Top");
    EXPECT_EQ(PointerRouter::Current().HitTest({0, 280})->GetNode().Name(), "Popup");
}

TEST_F(CanvasTest, DensityIndependentPixelsFollowTheScreen)
{
    m_engine.SetScreenSize({1920, 1080});
    // One dp is dpi / 160 pixels, and a dpi of 0 counts as 160. Margins fit adding a half and
    // dropping the fraction: at 240, 1 becomes 1.5 and then 2; at 320, -10 becomes -19.5 and then
    // -19. PixelToDp ends one below the whole quotient, so 20 pixels at 320 give 9.
    const struct
    {
        float dpi;
        int pixels, dp;
        DPIHelper::RectOffset margins;
    } cases[] = {
        {320, 20, 9, {20, 0, 2, -19}},
        {0, 10, 19, {10, 0, 1, -9}},
        {240, 15, 12, {15, 0, 2, -14}},
    };
    for (const auto& c : cases)
    {
        Services::Get<HeadlessWindow>().SetDotsPerInch(c.dpi);
        EXPECT_EQ(DPIHelper::DpToPixel(10), c.pixels) << c.dpi;
        EXPECT_EQ(DPIHelper::PixelToDp(20), c.dp) << c.dpi;
        EXPECT_EQ(DPIHelper::DpToPixel({10, 0, 1, -10}), c.margins) << c.dpi;
    }
    Services::Get<HeadlessWindow>().SetDotsPerInch(320);
    EXPECT_EQ(DPIHelper::ScreenSizeDpUnit(), (Rect{{0, 0}, {959, 539}}));
    Services::Get<HeadlessWindow>().SetDotsPerInch(160);
    // Still the size worked out at 320 dpi: the first result is kept and does not follow a later
    // change of density.
    EXPECT_EQ(DPIHelper::ScreenSizeDpUnit().max, Vec2(959, 539));
}

TEST_F(CanvasTest, ARowPlacesItsActiveItemsWithSpacesAndMargins)
{
    const Node& row = Make(R"(
        <AlignFormater size="500 50" space="10">
          <Node name="A" size="100"/>
          <Node size="70" active="false"/>
          <Node name="B" size="200"><Add.MarginFormater left="5" right="15"/></Node>
          <Node name="C" size="100"/>
        </AlignFormater>)");
    const auto places = [&] {
        return std::vector{row.Require("A").AnchoredPosition().x, row.Require("B").AnchoredPosition().x,
                           row.Require("C").AnchoredPosition().x};
    };
    // Places are centres measured from the row's left edge. The three active items and two spaces
    // take 420 of 500, so A begins at 40 and its centre is 90; the inactive item takes neither
    // room nor space.
    EXPECT_EQ(places(), (std::vector<float>{90, 250, 410}));

    auto& layout = row.RequireComponent<AlignFormater>();
    layout._MarginFormat = true;
    layout._Align = AlignFormater::Alignment::End;
    // Changed fields take effect here. With margins the items take 440, so A begins at 60; B
    // follows at 60 + 100 + 10 + 5 = 175, which puts its centre at 275.
    layout.RefreshPosition();
    EXPECT_EQ(places(), (std::vector<float>{110, 275, 450}));
}

TEST_F(CanvasTest, ADynamicTextTakesOnlyTheRoomOfItsLetters)
{
    const Node& row = Make(R"(
        <AlignFormater size="500 50" align="left" dynamicText="true">
          <Text name="Words" text="Level 12" align="right" size="300 40"/>
          <Node name="Next" size="20"/>
        </AlignFormater>)");
    const float letters = row.Require<Text>("Words").PreferredWidth();
    // The box stays 300 wide, but only its letters count. As they sit at its right edge, the box
    // is pushed out to the left until that edge lies at the letters' width.
    EXPECT_NEAR(row.Require("Words").AnchoredPosition().x, letters - 150, 0.01);
    EXPECT_NEAR(row.Require("Next").AnchoredPosition().x, letters + 10, 0.01);
}

TEST_F(CanvasTest, ColumnsGridsAndAnchorPresets)
{
    const Node& column = Make(R"(
        <AlignFormaterVertical size="100 200" space="10" align="right" valign="bottom">
          <Node size="40"/><Node size="60"/>
        </AlignFormaterVertical>)");
    // Items and space take 110, so from the bottom edge at -100 the stack reaches up to 10. The
    // first centre is 10 - 20 = -10, and its x is 50 - 20 = 30.
    EXPECT_EQ(column.Child(0).LocalPosition(), Vec2(30, -10));
    EXPECT_EQ(column.Child(1).LocalPosition(), Vec2(20, -70));

    const Node& grid = Make(R"(
        <AlignHelper size="300 200" itemsWidth="2" spaceWidth="50" spaceHeight="-20" centerX="true">
          <Repeat count="3"><Node/></Repeat>
        </AlignHelper>)");
    Node& item = grid.Child(2);
    // The third item opens the second row of a grid two wide; the columns lie at -25 and 25,
    // centred on 0.
    EXPECT_EQ(item.LocalPosition(), Vec2(-25, -20));
    RectTransformExtensions::SetAnchor(item, AnchorPresets::MiddleRight, -10, 0);
    // The offset counts from the anchor at the right edge: 150 - 10 = 140.
    EXPECT_EQ(item.LocalPosition(), Vec2(140, 0));
    RectTransformExtensions::SetAnchor(item, AnchorPresets::StretchAll);
    RectTransformExtensions::SetAnchor(item, AnchorPresets::BottomStretch);
    EXPECT_EQ(item.WorldRect(), grid.WorldRect());
}
} // namespace
} // namespace glimmerpot
