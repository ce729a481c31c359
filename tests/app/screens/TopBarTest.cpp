/*
 * Compares the balance that the top bar shows with the real one while coins fly, bets are placed
 * and rewards are interrupted, and checks the bar's shape, level header and offer hint. The
 * fixture notes the balance once the lobby has settled, and both gains are measured from there.
 * Scripts let time pass between a credit and the moment it is shown.
 */
#include "app/components/EffectHelper.hpp"
#include "app/model/CurrencyDispatcher.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "app/screens/slotGamesScroller/SlotGameItem.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Time.hpp"
#include "platform/ui/Collider.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "tests/support/GameTest.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
class TopBarTest : public GameTest
{
protected:
    TopBarTest()
    {
        // The wait comes before the balance is noted, so that what happens on entering the lobby
        // does not count as a gain.
        Drive("lobby\n wait 3");
        m_start = ProfileHelper::GetSoftCurrency();
    }

    std::int64_t RealGain() const { return ProfileHelper::GetSoftCurrency() - m_start; }
    std::int64_t ShownGain() const { return ListaTopScript::Instance().ShownBalance() - m_start; }

    static void ShowQuietReward(std::int64_t reward)
    {
        // The reward is set just for the call and put back to 0, so the bar has to take the amount
        // while the call runs. A second call then brings its own amount and does not repeat the
        // first.
        ProfileHelper::LastLevelUpInfo().LevelUpReward = reward;
        ListaTopScript::Instance().AnimateLevelUpReward();
        ProfileHelper::LastLevelUpInfo().LevelUpReward = 0;
    }

private:
    std::int64_t m_start = 0;
};

TEST(CoinFlight, TheCoinsGrowWithTheLogarithmAndCarryTheExactAmount)
{
    // Zero still gives one coin, and the count stops growing at 26: 225'000 reaches it and nine
    // billion stays there.
    const std::pair<std::int64_t, std::size_t> cases[] = {{0, 1},        {100, 1},      {4744, 13},
                                                          {224'000, 25}, {225'000, 26}, {9'000'000'001, 26}};
    for (const auto& [amount, count] : cases)
    {
        const auto shares = EffectHelper::SplitIntoCoins(amount, 100, 1000);
        ASSERT_EQ(shares.size(), count) << amount;
        // All coins but the last carry the same share, and the last makes up the rest. For 4744,
        // twelve times the first share plus the last must give exactly 4744.
        EXPECT_EQ(shares.front() * (std::ssize(shares) - 1) + shares.back(), amount);
    }
}

TEST_F(TopBarTest, OnAWidePhoneItsCoinAndButtonsStayRoundAndTakeTapsWhereTheyAreDrawn)
{
    Drive("resize 2400x1080\n wait 0.1");
    const Node& bar = ListaTopScript::Instance().GetNode();
    for (const char* name : {"CurrencyCoin", "BuyCredits2Button", "Level/LevelText"})
    {
        // The drawn rectangle must keep the proportions of the node's own size, so a bar that is
        // stretched sideways fails here.
        const Vec2 drawn = bar.Require(name).WorldRect().Size();
        EXPECT_NEAR(drawn.x / drawn.y, bar.Require(name).Size().x / bar.Require(name).Size().y, 0.01) << name;
    }
    const Node& plus = bar.Require("BuyCredits2Button");
    const Rect drawn = plus.WorldRect();
    // The share is a part of the drawn width, counted from the centre, so 0.5 is the right edge:
    // 0.45 lies just inside and 0.7 well outside. The front collider must be the button's own,
    // since another one on top would take the tap.
    const auto tapped = [&](float share) {
        const Collider* front = PointerRouter::Current().HitTest(drawn.Center() + Vec2(drawn.Size().x * share, 0));
        return front && &front->GetNode() == &plus;
    };
    EXPECT_TRUE(tapped(0.45f));
    // Its padding reaches a fifth beyond the drawn edge; stretched, the tap area would reach half as far again.
    EXPECT_FALSE(tapped(0.7f));
}

TEST_F(TopBarTest, FlyingCoinsAreCreditedAtOnceAndShownAsTheyLand)
{
    EffectHelper::Instance().FlyToTopBar(1'234'567, {200, -200});
    // The coins are still in the air after this time, so the real balance already has the whole
    // amount and the shown one nothing.
    Drive("wait 0.3");
    EXPECT_EQ(RealGain(), 1'234'567);
    EXPECT_EQ(ShownGain(), 0);
    Drive("wait 3");
    EXPECT_EQ(ShownGain(), 1'234'567);
    // Landed coins must leave no nodes behind under the helper.
    EXPECT_EQ(EffectHelper::Instance().GetNode().ChildCount(), 0);
}

TEST_F(TopBarTest, ABetDuringAFlightNeverLetsTheShownBalancePassTheRealOne)
{
    EffectHelper::Instance().FlyToTopBar(500'000, {0, 0});
    // The bet comes while the coins fly. Once they have landed, the bar must show 500'000 - 1000 =
    // 499'000 and not the full flight.
    ProfileHelper::AddSoftCurrency(-1000, CurrencyDispatcher::DEFAULT);
    Drive("wait 3");
    EXPECT_EQ(ShownGain(), 499'000);
}

TEST_F(TopBarTest, TheCoinSettlesAtAnyTimeScale)
{
    Time::SetScale(30);
    ProfileHelper::AddSoftCurrency(1, CurrencyDispatcher::DEFAULT);
    const Node& coin = Root().Require("CurrencyCoin");
    // The coin jumps to 1.35 in the same call that adds the currency, and must come back to
    // exactly 0.7 even when a frame covers far more time than the animation lasts.
    EXPECT_FLOAT_EQ(coin.Scale().x, 1.35f);
    Drive("wait 0.2");
    EXPECT_FLOAT_EQ(coin.Scale().x, 0.7f);
}

TEST_F(TopBarTest, AQuietRewardIsPaidOnceWhateverInterruptsIt)
{
    ShowQuietReward(700);
    Drive("wait 0.3");
    EXPECT_EQ(RealGain(), 0);
    // The second reward comes before the first is paid. Neither may be lost or paid twice, so the
    // gain ends at 700 + 50 = 750.
    ShowQuietReward(50);
    Drive("wait 6\n expect not shown LevelUpInfo");
    EXPECT_EQ(RealGain(), 750);

    ShowQuietReward(4);
    // A restart in the middle of the animation must still pay the 4, which makes 754. The fixture
    // keeps m_start across the restart, so the gain is counted from the same balance.
    Restart();
    Drive("lobby");
    EXPECT_EQ(RealGain(), 754);
}

TEST_F(TopBarTest, TheHeaderCoversTheBarWhileALevelUpWaits)
{
    ProfileHelper::AddExperience(ProfileHelper::GetExperienceNeedForNextLevel(1));
    Drive("wait 2\n expect shown LevelUpHeader\n expect text ExperienceText == 100.00%\n expect text Level/LevelText "
          "== 2");
    // Until the flag is cleared and the change is announced, the bar stays at 100% although the
    // level is already 2. Both steps are needed: the flag ends the wait, and the signal tells the
    // bar.
    ProfileHelper::LastLevelUpInfo().IsLevelUp = false;
    ProfileHelper::SIGNAL_USER_PROFILE_CHANGED().Dispatch();
    Drive("wait 1\n expect not shown LevelUpHeader\n expect text ExperienceText == 0.00%");
}

TEST_F(TopBarTest, OnlyTheFirstOfferGetsAHint)
{
    SpecialOfferManager::Instance().CreateOffer("specialOffer", 0);
    // The hint is still there 11.7 seconds after the lobby comes back, and gone a second later.
    Drive("back\n wait 0.2\n wait 11.5\n expect shown TutorialInfo\n wait 1\n expect not shown TutorialInfo");
    SpecialOfferManager::Instance().CreateOffer("specialOfferBig", 0);
    Drive("back\n wait 0.2\n expect not shown TutorialInfo");
}
TEST_F(TopBarTest, TheOfferHintCoversNoBadgeOfTheTilesAtAnySizeAndItsTipReachesUpToTheBar)
{
    SpecialOfferManager::Instance().CreateOffer("specialOffer", 0);
    Drive("back\n wait 0.2\n expect shown TutorialInfo");
    const Node& bubble = Root().Require("TutorialInfo/Bubble");
    const Node& tip = Root().Require("TutorialInfo/Tip");
    for (const char* size : {"480x270", "960x540", "1280x720", "1440x1080", "2400x1080", "3840x2160"})
    {
        Drive(fmt::format("resize {}\n wait 0.1", size));
        int badges = 0;
        for (const SlotGameItem* tile : Root().GetComponentsInChildren<SlotGameItem>())
        {
            const Node& badge = tile->GetNode().Require("Notification");
            if (!badge.IsActive())
                continue;
            ++badges;
            EXPECT_TRUE(bubble.WorldRect().Intersection(badge.WorldRect()).IsEmpty()) << size;
        }
        // Hidden badges are skipped above, so without this count the overlap check could pass with
        // nothing to compare.
        EXPECT_GE(badges, 2) << size;

        const Rect bar = ListaTopScript::Instance().GetNode().WorldRect();
        // World y grows upwards, so the tip's upper end is compared with the bar's lower edge,
        // within a tenth of the bar's height.
        EXPECT_NEAR(tip.WorldRect().max.y, bar.min.y, bar.Size().y * 0.1) << size << ": the tip ends at the bar";
        EXPECT_LT(tip.WorldRect().min.y, bubble.WorldRect().max.y) << size << ": the tip leaves the bubble";
    }
}
} // namespace
} // namespace glimmerpot
