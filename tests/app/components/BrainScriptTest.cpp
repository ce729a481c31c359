/*
 * Sets up profiles by hand, draws a win prototype for a bet and looks at what the draw changed in
 * BrainScript: the loose brain flag and the list of showcase points. Both live in the singleton
 * and carry over from one draw to the next, so the order of the cases within a test matters.
 */
#include "app/components/BrainScript.hpp"

#include "app/model/user/UserProfileVo.hpp"
#include "tests/support/MachineTest.hpp"

#include <limits>

namespace glimmerpot
{
namespace
{
class BrainScriptTest : public MachineTest
{
protected:
    void SetUp() override { Open("Zozidida"); }

    static Prototype Draw(std::int64_t bet)
    {
        return BrainScript::Instance().GetWinPrototypeVoByBet(bet, "Levels/Zozidida");
    }
};

TEST_F(BrainScriptTest, TheLooseBrainHasAHysteresisAndSparesBeginnersAndBuyers)
{
    // The flag turns on at 20 maximum bets and stays on down to 5, so 19 keeps it off when it was
    // off before. Level 30 and a spin counted after a purchase keep it off even with 100.
    const struct
    {
        int level, maxBets, coinsMore, spinsAfterPurchase;
        bool isLoose;
    } steps[] = {{31, 20, -1, 0, false}, {31, 20, 0, 0, true},   {31, 5, 0, 0, true},   {31, 5, -1, 0, false},
                 {31, 19, 0, 0, false},  {30, 100, 0, 0, false}, {31, 100, 0, 1, false}};
    for (const auto& step : steps)
    {
        UserProfileVo& profile = ProfileHelper::Profile();
        profile.PlayerLevel = step.level;
        profile.SoftCurrency = step.maxBets * ProfileHelper::GetMaxBetByPlayerLevel(step.level) + step.coinsMore;
        profile.SpinsAfterPurchaseCounter = step.spinsAfterPurchase;
        Draw(1000);
        // The pointer difference is the index of the failing step.
        EXPECT_EQ(BrainScript::Instance().IsLooseBrainActive, step.isLoose) << &step - steps;
    }
}

TEST_F(BrainScriptTest, AShowcaseFiresOnceOnTheSpinThatCrossesItsPoint)
{
    auto& points = BrainScript::Instance().FEATURE_GAME_LEVEL_EXPERIENCE_LIST;
    ASSERT_EQ(points.size(), 1u);
    points[0].experience = 1500;

    // Each case misses by one thing: the level is 6, a bet of 499 ends at 1,499, or the experience
    // already stands on the point of 1,500.
    for (const auto& [level, experience, bet] : {std::array{6, 1000, 500}, {7, 1000, 499}, {7, 1500, 500}})
    {
        ProfileHelper::Profile().PlayerLevel = level;
        ProfileHelper::Profile().ExperienceCurrentLevel = experience;
        Draw(bet);
        EXPECT_EQ(points.size(), 1u);
    }
    // A stored experience at the top of its range passes no point, and does not overflow.
    ProfileHelper::Profile().ExperienceCurrentLevel = std::numeric_limits<std::int64_t>::max() - 100;
    Draw(500);
    EXPECT_EQ(points.size(), 1u);
    ProfileHelper::Profile().ExperienceCurrentLevel = 1000;
    // 1,000 + 500 reaches 1,500, so the showcase fires and its point leaves the list.
    EXPECT_EQ(Draw(500)->BetWinMultiplier, 100);
    EXPECT_TRUE(points.empty());
}
} // namespace
} // namespace glimmerpot
