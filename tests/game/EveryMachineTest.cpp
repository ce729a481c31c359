/*
 * Runs each check for every entry of MACHINES, with the index into that table as the test
 * parameter. SetUp opens the machine by name, scripted input plays it, and the machine's own rules
 * or the player's balance tell what should have been paid. The last check measures the layout at
 * several window shapes instead.
 */
#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "game/common/Coins.hpp"
#include "game/common/Multipliers.hpp"
#include "platform/scene/Time.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/MachineTest.hpp"
#include "tools/drive/PlainPlayer.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
class EveryMachineTest : public MachineTest, public testing::WithParamInterface<std::size_t>
{
protected:
    void SetUp() override { Open(Info().Name()); }

    static const MachineInfo& Info() { return MACHINES[GetParam()]; }

    static WinList WinsOf(const Answer& spin)
    {
        // The symbols are evaluated afresh, so the expected win comes from the screen and not from
        // the amount the spin reported.
        const MachineRules& rules = Machine().Rules();
        return rules.Evaluate(rules.MakeGrid(spin["symbols"].get<std::vector<int>>()));
    }
};

TEST_P(EveryMachineTest, EveryAllowedMultiplierShowsAScreenThatPaysIt)
{
    for (const float multiplier : WantedMultipliers(Info().id))
    {
        SCOPED_TRACE(multiplier);
        const Answer spin = Play(fmt::format("{}", multiplier));
        if (spin["feature"])
            continue;
        EXPECT_TRUE(MultipliersMatch(TotalMultiplier(WinsOf(spin)), multiplier)) << spin;
        EXPECT_EQ(spin["win"], TotalWin(WinsOf(spin), Bet()));
        EXPECT_EQ(spin["other"], 0);
    }
}

TEST_P(EveryMachineTest, ThePaytableOpensAndAForcedFeaturePaysAndUnlocks)
{
    Drive("tap Info\n until PayTablePopup\n wait 0.5\n tap PayTablePopup/Close");
    EXPECT_GT(Play("feature")["win"], 0);
    EXPECT_FALSE(AreButtonsLocked());
    Drive("play 10\n expect errors == []");
}

TEST_P(EveryMachineTest, AutoplayOutlivesPopupsThatCoverEveryStageOfAFeature)
{
    ScreenHolder& navigator = ScreenHolder::Instance();
    Drive("force feature");
    Machine().StartAutoSpin();
    // Read after autoplay has started, when the first bet is already taken, so until the loop ends
    // only payouts may change the balance.
    const std::int64_t charged = Balance();

    while (Machine().GetTotalPaidOut() == 0)
    {
        // A feature that stalls fails here instead of keeping the loop running forever.
        ASSERT_LT(Time::Unscaled(), 3600);
        const double next = Time::Unscaled() + 0.7;
        // Each round plays for about 0.7 seconds, so the popups fall on different moments of the
        // feature; a payout ends the round early.
        PlainPlayer(m_driver).PlayUntil([&] { return Time::Unscaled() > next || Machine().GetTotalPaidOut() > 0; });
        // With no other popup open, the back key closes the one shown here and not one that the
        // game opened.
        if (navigator.TopPopupId().empty())
            Drive("show NoAdsPopup\n wait 0.2\n back");
    }
    EXPECT_EQ(Balance(), charged + Machine().GetTotalPaidOut());
    PlainPlayer(m_driver).PlayUntil([] { return Machine().IsSpinning(); });
    EXPECT_TRUE(Machine()._isAutoSpin);
    EXPECT_EQ(Machine()._currentWin, 0);
}

TEST_P(EveryMachineTest, ItsPanelsLieOnScreenAndClearOfTheReelFrameAtEveryAspect)
{
    // How far the frame that every scenery draws round the reels reaches beyond them, and the least room that a
    // panel's corner jewels keep from the window's edge, in design units.
    constexpr float REEL_FRAME = 20;
    constexpr float EDGE = 4;
    const Node& stage = Machine().GetNode().Require("Stage");
    const Node& reels = stage.Require("Reels");
    for (const char* window : {"1440x1080", "1920x1080", "2340x1080", "2400x1080", "2520x1080", "3024x1080"})
    {
        SCOPED_TRACE(window);
        Drive(fmt::format("resize {}\n wait 0.1", window));
        // The length of the stage's x axis in the world is the size of one design unit, by which
        // both margins are scaled.
        const float unit = glm::length(stage.WorldTransform().x);
        const Rect canvas = CanvasScalerCustom::Find()->GetNode().WorldRect();
        const Rect screen{canvas.min + EDGE * unit, canvas.max - EDGE * unit};
        const Rect framed{reels.WorldRect().min - REEL_FRAME * unit, reels.WorldRect().max + REEL_FRAME * unit};
        for (const Image* image : stage.GetComponentsInChildren<Image>())
        {
            // An image counts as a panel if its sprite has a left or right border; images under
            // the reels are passed over.
            const Sprite::Border& border = image->GetSprite() ? image->GetSprite().GetBorder() : Sprite::Border{};
            if (border.left + border.right == 0 || image->GetNode().IsUnder(reels))
                continue;
            const Rect panel = image->GetNode().WorldRect();
            SCOPED_TRACE(image->GetNode().Path());
            // The intersection equals the panel only if the panel lies wholly within the screen.
            EXPECT_EQ(panel.Intersection(screen), panel);
            EXPECT_TRUE(panel.Intersection(framed).IsEmpty());
        }
    }
}

// Each instance is named after its machine, so a failure tells which one broke. GoogleTest needs
// these names to be unique.
INSTANTIATE_TEST_SUITE_P(, EveryMachineTest, testing::Range<std::size_t>(0, MACHINES.size()),
                         [](const auto& each) { return std::string(MACHINES[each.param].Name()); });
} // namespace
} // namespace glimmerpot
