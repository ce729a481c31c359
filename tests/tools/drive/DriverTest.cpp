/*
 * Drives a game through text scripts and checks what the commands do, refuse and repeat. The
 * fixture builds one scene whose buttons each stand for a case: reachable, switched off, inactive
 * or covered. Scripts run through Drive, which leaves its replies in m_answers, while m_leftClicks
 * shows which of two buttons with the same name was really pressed. The last test makes its own
 * Driver from a seed instead, so that whole runs can be compared.
 */
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "tests/support/GameTest.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public GameTest
{
protected:
    DriverTest() : GameTest({.firstTemplate = ""})
    {
        // Under and Lid both have no position, so the Lid of 100 lies over the Under of 80 and
        // takes its taps.
        const Node& scene = Templates::InstantiateText(R"(
            <Node>
              <Node name="Left"><Button name="Yes" pos="-300 100" size="80"/></Node>
              <Node name="Right"><Button name="Yes" pos="300 100" size="80"/></Node>
              <Button name="Off" interactable="false" pos="0 200" size="80"/>
              <Button name="Gone" active="false" size="80"/>
              <Button name="Under" size="80"/>
              <Collider name="Lid" size="100"/>
              <Text name="Price" text="12" size="80 20"/>
            </Node>)",
                                                       Root());
        scene.Require<Button>("Left/Yes").SignalClick.AddListener({}, [this] { ++m_leftClicks; });
    }

    int m_leftClicks = 0;
};

TEST_F(DriverTest, TapsReachTheNamesThatTargetsLists)
{
    // Two buttons are called Yes. The bare name must go to the right one, which is why the left
    // counter stays at 0 here.
    Drive("targets\n tap Yes");
    EXPECT_EQ(m_answers.at(0), R"({"targets":["Yes","Left/Yes"]})");
    EXPECT_EQ(m_leftClicks, 0);
    // Four commands but three clicks: the drag starts on the left button, at the point tapped
    // before, and goes on to 400 400.
    Drive("tap Left/Yes\n tap 180 170\n hold Left/Yes 1\n drag 180 170 400 400");
    EXPECT_EQ(m_leftClicks, 3);
}

TEST_F(DriverTest, AFailingCommandNamesItsLineAndItsReason)
{
    const std::pair<std::string, std::string> cases[] = {
        {"tap Nothing", "absent"},
        {"tap Gone", "hidden"},
        {"tap Off", "disabled"},
        {"tap Under", "covered by"},
        {"dance", "unknown command"},
        {"tap 1 2 3", "usage: tap NAME, or tap X Y"},
        {"wait soon", "not a number"},
        {"wait nan", "not a number"},
        {"wait -1", "not a duration"},
        {"shot frame.png", "--render"},
        {"until ShopPopup 1", "on top"},
        {"expect target Under", "not within reach"},
        {"expect not shown Lid", "it is shown"},
        {"expect text Price == 13", "it is \"12\""},
        {"expect profile.PlayerLevel < 5", "it is null"},
        {"expect not colour == 1", "no \"colour\""},
        {"expect errors ~ 1", "comparison"},
        {"within 1 errors has oops", "it is []"},
    };
    for (const auto& [line, reason] : cases)
        EXPECT_THAT(([this, script = "# a comment\n\n" + line] { Drive(script); }),
                    ThrowsMessage<DriverError>(testing::AllOf(HasSubstr("line 3: " + line), HasSubstr(reason))));
    // Runs in the same game after all the failures above, which must have left no errors behind
    // and not ended it.
    Drive("expect text Price == 12\n expect not target Off\n expect errors == []\n expect quit == null");
}

TEST_F(DriverTest, TheClockGoesOnAcrossLaunchesAndNothingRunsAfterAKill)
{
    // 2 + 3600 + 1 = 3603 seconds: the restart must not set the clock back to its start.
    Drive("wait 2\n skip 3600\n restart killed\n wait 1");
    EXPECT_NEAR(Time::UtcNow().SecondsSince(VirtualClock::DEFAULT_START), 3603, 0.05);
    Drive("kill\n targets");
    EXPECT_TRUE(m_answers.empty());
}

TEST(Driver, TheSameSeedAndScriptGiveTheSameRun)
{
    // Each call makes a new Driver, so nothing but the seed can carry over between the runs
    // compared.
    const auto stateAfterPlay = [](std::uint64_t seed) {
        Driver driver({.seed = seed});
        driver.RunScript("lobby\n monkey 30");
        return driver.State();
    };
    const Answer first = stateAfterPlay(5);
    EXPECT_EQ(stateAfterPlay(5), first);
    EXPECT_NE(stateAfterPlay(6), first);
}
} // namespace
} // namespace glimmerpot
