/*
 * Checks when CheckUpdateMediator asks for an update and when it pays for one, both decided from
 * the state in the profile that the constructor hands to Init.
 */
#include "app/components/CheckUpdateMediator.hpp"
#include "app/SettingsConstants.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "tests/app/model/economy/EconomyTest.hpp"

namespace glimmerpot
{

namespace
{
class CheckUpdateMediatorTest : public EconomyTest
{
protected:
    CheckUpdateMediatorTest()
    {
        Root().CreateChild("Screens").AddComponent<ScreenHolder>();
        CheckUpdateMediator::Init(Profile().CheckUpdateState);
    }

    static bool Ask(int newerBy)
    {
        return CheckUpdateMediator::Instance().TryToShowUpdateUpdateVersionWindow(SettingsConstants::APP_VERSION() +
                                                                                  newerBy);
    }

    // Measures the payment as a change of balance, so 0 means that nothing was paid.
    static std::int64_t Reward()
    {
        const std::int64_t before = ProfileHelper::GetSoftCurrency();
        CheckUpdateMediator::Instance().TryToShoRewardFromUpdate();
        return ProfileHelper::GetSoftCurrency() - before;
    }
};

TEST_F(CheckUpdateMediatorTest, AsksAnOutdatedBuildEveryTwoHours)
{
    EXPECT_FALSE(Ask(0));
    EXPECT_TRUE(Ask(1));
    // About 7,191 seconds have passed at the next request, short of the 7,200 in two hours; the
    // second sleep and wait bring it to about 7,202.
    Sleep(7190);
    Wait(1);
    EXPECT_FALSE(Ask(1));
    Sleep(10);
    Wait(1);
    EXPECT_TRUE(Ask(1));
}

TEST_F(CheckUpdateMediatorTest, PaysOnceAndOnlyAfterAnUpdate)
{
    Ask(1);
    EXPECT_EQ(Reward(), 0);
    // Lowering the stored version makes the running build look newer, as it would after an update.
    --Profile().CheckUpdateState._OldVersion;
    EXPECT_EQ(Reward(), 1000);
    EXPECT_EQ(Reward(), 0);
}
} // namespace

} // namespace glimmerpot
