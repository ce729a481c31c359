/*
 * Checks the hourly coins of the lucky wheel button and the timed bonus of the shop against a
 * running game. Each test starts in the lobby, since SetUp drives there, and then mixes scripts
 * passed to Drive with direct calls on the singletons. What they share is the stored profile, the
 * timers of TimeManager and the game state that holds the notification settings. Time moves
 * through the script command skip, or, in one test, through a clock file rewritten between two
 * launches.
 */
#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/components/DailyShopBonusScript.hpp"
#include "app/components/LuckyWheelButtonScript.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/user/UserModel.hpp"
#include "platform/core/Files.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/StoreTest.hpp"
#include "tools/drive/Expectation.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
class Bonus : public StoreTest
{
protected:
    void SetUp() override { Drive("lobby"); }

    static NewGameStateVo& GameState() { return GameModel::Instance()._GameStateVo; }
    static void DoubleClick(const Handle<Button>& button)
    {
        // No script step runs between the two clicks, so the handler itself has to refuse the
        // second one; hiding the button on a later frame would come too late.
        button->SignalClick.Dispatch();
        button->SignalClick.Dispatch();
    }

    /// Whole hours from now to each scheduled notification.
    std::vector<long> NotificationHours()
    {
        std::vector<long> hours;
        for (const Answer& each : m_driver.Query("notifications.scheduled"))
        {
            const DateTime time = *DateTime::FromIso(each["time"].get<std::string>());
            // Rounding hides the moments that pass between scheduling and asking: 3,598 seconds
            // divided by 3,600 is 0.9994, which counts as 1 hour.
            hours.push_back(std::lround(time.SecondsSince(TimeManager::Instance()->GetCurrentTime()) / 3600));
        }
        return hours;
    }
};

TEST_F(Bonus, HourlyCoinsArePaidOnceAndSavedWithTheTimer)
{
    Profile().WelcomeBonusCollected = 1;
    // Read before the clicks, because they change the balance that the expected sum is built on.
    const std::int64_t expected = Profile().SoftCurrency + LuckyWheelButtonScript::GetHourlyIncomeValue();
    DoubleClick(LuckyWheelButtonScript::Instance().CollectButton);
    DoubleClick(LuckyWheelButtonScript::Instance().SpinButton);
    // The save has to come before the kill, as the checks after the restart look for both the paid
    // coins and the running timer.
    UserModel::Instance().SaveUserProfile();
    KillAndRestart();

    // Four clicks on two buttons have to leave a single collection, with the wait already showing.
    Drive("lobby\n expect target WaitButton\n expect profile.HourlyCollected == 1");
    EXPECT_EQ(Profile().SoftCurrency, expected);
    EXPECT_EQ(Profile().LuckySpinPointer, 4);
}

TEST_F(Bonus, NotificationsFollowTheCycleAndTheSessionCount)
{
    // A series is eleven notifications with consecutive ids, so entry 0 has 300011 and entry 10
    // has 300021.
    Drive(R"(tap CollectButton
             expect notifications.scheduled.0.text == Collect Your BIG Lucky Spin Bonus!
             expect notifications.scheduled.0.id == 300011
             expect notifications.scheduled.10.id == 300021)");
    // The hours count from now and not from the entry before, so 4, 10 and 34 are gaps of 6 and 24
    // hours.
    EXPECT_EQ(NotificationHours(), (std::vector<long>{1, 4, 10, 34, 37, 61, 64, 88, 112, 148, 196}));

    // The skipped hour ends the wait so that the button can be tapped again. The new series goes
    // on where the last one stopped: 300011 + 11 = 300022.
    Drive(R"(set SessionCounter 2
             set LuckySpinPointer 0
             skip 3600
             restart
             lobby
             tap CollectButton
             expect notifications.scheduled.0.text == Your Bonus Is Ready!
             expect notifications.scheduled.0.id == 300022)");
    EXPECT_EQ(NotificationHours(), (std::vector<long>{1, 6, 30, 35, 59, 64, 88, 112, 148, 196, 244}));

    // Eleven notifications are still scheduled here, so an empty list shows that the call drops
    // the old series even when it may not create a new one.
    GameState().IsNotificationsEnabled = false;
    LuckyWheelButtonScript::Instance().CreateNewNotification();
    EXPECT_TRUE(NotificationHours().empty());
}

TEST_F(Bonus, ASeriesOfNotificationsThatWouldPassTheLargestIdBeginsAgain)
{
    constexpr int largest = std::numeric_limits<int>::max();
    // A series starts 11 above the stored id and ends 10 after its start. From largest - 21 it
    // starts at largest - 10 and ends exactly on the largest int. From largest - 20 it would end
    // one past that, so it begins again at 300000.
    const std::pair<int, int> storedAndFirst[] = {{largest - 21, largest - 10}, {largest - 20, 300000}};
    for (const auto& [stored, first] : storedAndFirst)
    {
        GameState().LastNotificationLuckySpinBonusId = stored;
        LuckyWheelButtonScript::Instance().CreateNewNotification();
        Drive(fmt::format("expect notifications.scheduled.0.id == {}\n expect notifications.scheduled.10.id == {}",
                          first, first + 10));
        // The stored id is the first of the series, not its last, which is why the next one has to
        // add 11.
        EXPECT_EQ(GameState().LastNotificationLuckySpinBonusId, first);
    }
}

TEST_F(Bonus, OnlyANewPlayerGetsTheAutomaticBet)
{
    // Level 25 is the last that still gets the automatic bet, and 26 the first that does not.
    for (const auto& [level, expected] : {std::pair(25, true), std::pair(26, false)})
    {
        // The second round needs the pointer reset and the hour skipped, because the first round
        // has just collected and started the wait.
        Drive(
            fmt::format("set PlayerLevel {}\n set LuckySpinPointer 0\n skip 3600\n await target CollectButton", level));
        // Cleared right before the tap, so that a true value can come from this collection alone
        // and not from the round before.
        GameState().CanAutoSetbetOnStart = false;
        Drive("tap CollectButton");
        EXPECT_EQ(GameState().CanAutoSetbetOnStart, expected) << level;
    }
}

TEST_F(Bonus, AMissingTimerIsReadyForTheShopOnly)
{
    // With no timer stored, the wheel reports -1 seconds and is not ready, whereas the shop takes
    // the same absence as ready.
    TimeManager::Instance()->Clear();
    EXPECT_FALSE(LuckyWheelButtonScript::IsReady());
    EXPECT_EQ(LuckyWheelButtonScript::GetLuckyTimerFloat(), -1);
    EXPECT_TRUE(DailyShopBonusScript::IsReady());

    Profile().LuckySpinPointer = 1;
    // The refresh, not the missing timer, makes the wheel ready: it moves the pointer from 1 to 3.
    LuckyWheelButtonScript::Instance().RefreshOnTimeManagerInit();
    EXPECT_TRUE(LuckyWheelButtonScript::IsReady());
    EXPECT_EQ(Profile().LuckySpinPointer, 3);
}

TEST_F(Bonus, TheShopPaysOnceInTwentyTwoHours)
{
    Drive("set PlayerLevel 30\n set ShopBonusCollected 1\n expect shown Gift\n show ShopPopup\n wait 1");
    // The shop pays one and a half hourly incomes. Multiplying comes first because 3 / 2 on its
    // own would be 1 and lose the half.
    const std::int64_t expected = Profile().SoftCurrency + LuckyWheelButtonScript::GetHourlyIncomeValue() * 3 / 2;
    DoubleClick(DailyShopBonusScript::Instance().CollectButton);
    EXPECT_EQ(Profile().SoftCurrency, expected);

    // The wait is 22 hours, or 79,200 seconds. After 79,000 the gift must still be hidden, also
    // across a restart, and the last 200 bring it back.
    Drive(R"(wait 0.1
             expect not shown CollectContainer
             expect profile.ShopBonusCollected == 2
             skip 79000
             restart
             lobby
             expect not shown Gift
             skip 200
             within 2 shown Gift)");
}

/// A player whose clock ran a year ahead collected both bonuses, then set the clock right.
TEST_F(Bonus, AClockSetBackLeavesNoBonusFurtherAwayThanItsWait)
{
    constexpr double YEAR = 365 * 24 * 3600.0;
    Profile().WelcomeBonusCollected = 1;
    // Both bonuses are collected while the clock is a year ahead, so their expiries lie a year and
    // some hours after the time that is set later.
    Drive(fmt::format("skip {}\n set PlayerLevel 30\n tap CollectButton\n show ShopPopup\n wait 1", YEAR));
    DoubleClick(DailyShopBonusScript::Instance().CollectButton);
    Drive("wait 0.1\n back\n wait 1");
    UserModel::Instance().SaveUserProfile();
    const DateTime setRight = Time::UtcNow().AddSeconds(-YEAR);
    // The clock file is replaced while no game runs, between the end and the next launch, so the
    // new launch starts on the corrected time.
    m_driver.End(Driver::Ending::Orderly);
    Files::Replace(DataPath() + "/virtual-clock.txt", setRight.ToIso());
    m_driver.Launch();

    Drive("lobby\n wait 2");
    // The text matches 59:50 to 59:59, an hour less the few seconds since the launch. An expiry
    // left as stored would be a year away.
    EXPECT_THAT(Expectation::ShownText("TimerWaitText").get<std::string>(), testing::HasSubstr("in 59:5"));
    const auto left = [](const char* id) { return TimeManager::Instance()->GetTimerInfoExpireteTimeFormatFloat(id); };
    EXPECT_NEAR(left("DailyShopBonusTimerId"), 79200, 5);
    EXPECT_NEAR(Profile()
                    .TimeManagerState._RunningTimer.at("LuckySpinTimerId")
                    ._ExpirateDateTime.SecondsSince(TimeManager::Instance()->GetCurrentTime()),
                3590, 10)
        << "the stored expiry is set right as well";
    Drive("skip 3600\n wait 1");
    EXPECT_TRUE(LuckyWheelButtonScript::IsReady());
}

TEST_F(Bonus, TheWheelAndItsStandShowWholeAt16To9WithTheBannerAndWithout)
{
    // The blank edge that each picture keeps round its drawing, in its own units: the rim's glow stops short of it.
    const std::vector<std::pair<std::string_view, float>> pictures{{"bonus/stand", 0}, {"bonus/rim-", 6.5f}};
    // The case with the banner has to come first, since the purchase that removes it is not undone
    // within the test.
    for (const bool banner : {true, false})
    {
        if (!banner)
            Buy();
        Drive(fmt::format("lobby\n expect {}shown AdBanner", banner ? "" : "not "));
        for (const char* window : {"1280x720", "1920x1080"})
        {
            SCOPED_TRACE(fmt::format("{} {} the banner", window, banner ? "with" : "without"));
            Drive(fmt::format("resize {}\n wait 0.1", window));
            const Rect canvas = CanvasScalerCustom::Find()->GetNode().WorldRect();
            int seen = 0;
            for (const Image* image : LuckyWheelButtonScript::Instance().GetNode().GetComponentsInChildren<Image>())
            {
                // Names are matched by their beginning, so one entry such as the rim's can cover
                // several sprites.
                const auto picture = std::ranges::find_if(
                    pictures, [&](const auto& each) { return image->GetSprite().Name().starts_with(each.first); });
                if (picture == pictures.end() || !image->GetNode().IsActiveInHierarchy())
                    continue;
                ++seen;
                const Rect rect = image->GetNode().WorldRect();
                // Turns the blank edge from sprite units into world units by the drawn height: a
                // rim shown at half its sprite's height has a blank of 6.5 / 2 = 3.25.
                const float blank = picture->second * rect.Size().y / image->GetSprite().Size().y;
                EXPECT_GE(rect.min.y + blank, canvas.min.y - 0.01f) << image->GetNode().Path();
            }
            // Without this count the loop would pass if no picture matched or all of them were
            // hidden.
            EXPECT_GE(seen, 2);
        }
    }
}
} // namespace
} // namespace glimmerpot
