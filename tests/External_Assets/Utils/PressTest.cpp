/*
 * Plays presses of a given length and movement on the three press components and compares the
 * signals as one string, so their order counts too. Each limit is tested from both sides, one
 * frame or one pixel apart.
 */
#include "External_Assets/Utils/input/ButtonCollider2DScript.hpp"
#include "External_Assets/Utils/input/ClickOnSamePlace.hpp"
#include "External_Assets/Utils/input/SaveMouseDown.hpp"
#include "tests/support/EngineTest.hpp"

namespace glimmerpot
{
namespace
{
class PressTest : public EngineTest
{
protected:
    void Listen(Signal<>& down, Signal<>& hold, Signal<>& up, Signal<>& click)
    {
        down.AddListener({}, [this] { m_heard += "down "; });
        hold.AddListener({}, [this] { m_heard += "hold "; });
        up.AddListener({}, [this] { m_heard += "up "; });
        click.AddListener({}, [this] { m_heard += "click "; });
    }

    /// What a press is heard as that lasts so many frames and moves at once by so many pixels.
    std::string PressFor(int frames, float moved)
    {
        m_heard.clear();
        Press({0, 0});
        Move({moved, 0});
        // Press and Move are counted as a frame each, so frames must be at least 2.
        Step(frames - 2);
        Release({moved, 0});
        // Gives a hold signal that comes too late, after the release, time to be heard.
        Wait(2);
        return m_heard;
    }

    std::string m_heard;
};

TEST_F(PressTest, TheHoldButtonTellsClicksHoldsAndDragsApartInRealTime)
{
    m_engine.SetScreenSize({1920, 1080});
    auto& button = Make(R"(<CanvasScalerCustom><SaveMouseDown name="Spin" size="200"/></CanvasScalerCustom>)")
                       .Require<SaveMouseDown>("Spin");
    Listen(button.DOWN, button.HOLD, button.UP, button.CLICK);
    // In scaled time, 41 frames would count as about 2 seconds and the click would be lost.
    Time::SetScale(3);

    // The canvas scale is 2 here, so 40 pixels are 20 units, the furthest a click may move. A
    // click must also be shorter than 0.7 seconds, or 42 frames, and a hold does not rule it out.
    EXPECT_EQ(PressFor(6, 40), "down up click ");
    EXPECT_EQ(PressFor(30, 41), "down up ");
    EXPECT_EQ(PressFor(41, 0), "down hold up click ");
    EXPECT_EQ(PressFor(42, 0), "down hold up ");
    button.SetHoldTime(1.25f);
    // 60 frames are 1 second, short of the 1.25 set; 78 are 1.3.
    EXPECT_EQ(PressFor(60, 0), "down up ");
    EXPECT_EQ(PressFor(78, 0), "down hold up ");
}

TEST_F(PressTest, SwitchingTheHoldButtonOffForgetsThePress)
{
    Node& node = Make(R"(<SaveMouseDown size="200"/>)");
    auto& button = node.RequireComponent<SaveMouseDown>();
    Listen(button.DOWN, button.HOLD, button.UP, button.CLICK);
    Press({0, 0});
    node.SetActive(false);
    node.SetActive(true);
    Wait(0.5);
    Release({0, 0});
    // One up for the one down, and no click from the later release.
    EXPECT_EQ(m_heard, "down up ");
}

TEST_F(PressTest, TheColliderButtonHasFixedLimitsAndCanBeMuted)
{
    auto& button = Make(R"(<ButtonCollider2DScript size="200"/>)").RequireComponent<ButtonCollider2DScript>();
    Listen(button.SIGNAL_DOWN, button.SIGNAL_HOLD, button.SIGNAL_UP, button.SIGNAL_CLICK);
    // Without a canvas the limit is 15 as it stands.
    EXPECT_EQ(PressFor(6, 15), "down up click ");
    EXPECT_EQ(PressFor(30, 16), "down up ");
    EXPECT_EQ(PressFor(60, 0), "down hold up ");
    button._interactible = false;
    EXPECT_EQ(PressFor(30, 0), "");
}
TEST_F(PressTest, AClickOnTheSamePlaceIsShortAndStaysPutOnTheScaledCanvas)
{
    m_engine.SetScreenSize({1920, 1080});
    auto& area = Make(R"(<CanvasScalerCustom><ClickOnSamePlace name="Area" size="200"/></CanvasScalerCustom>)")
                     .Require<ClickOnSamePlace>("Area");
    // Only clicks are of interest, so an unused signal fills the other places.
    Signal<> none;
    Listen(none, none, none, area.SIGNAL_CLICK);
    EXPECT_EQ(PressFor(6, 40), "click ");
    EXPECT_EQ(PressFor(6, 41), "");
    EXPECT_EQ(PressFor(41, 0), "click ");
    EXPECT_EQ(PressFor(42, 0), "");
}
} // namespace
} // namespace glimmerpot
