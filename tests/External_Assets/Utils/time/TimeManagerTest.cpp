/*
 * Takes TimeManager through creating, expiring and restarting timers, changes of clock and a new
 * start. The fixture hands Init its own m_record, which the manager keeps up to date, so a test
 * can look at the record as well as at the answers. The last test runs the whole game instead,
 * where there is no manager until the player has signed in.
 */
#include "External_Assets/Utils/time/TimeManager.hpp"
#include "platform/storage/Json.hpp"
#include "tests/support/CallBackTest.hpp"
#include "tests/support/GameTest.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
class TimeManagerTest : public CallBackTest
{
protected:
    TimeManagerTest() { TimeManager::Init(m_record, std::nullopt); }

    static TimeManager& Timers() { return *TimeManager::Instance(); }

    TimeManagerVO m_record;
};

TEST_F(TimeManagerTest, ATimerRunsExpiresAndStartsAgain)
{
    EXPECT_EQ(Timers().GetTimerInfoExpireteTimeFormat("A"), "n/a");
    EXPECT_EQ(Timers().GetTimerInfoExpireteTimeFormatFloat("A"), -1);
    // The result is false for a new name, and true further down, where the expired A is started
    // again.
    EXPECT_FALSE(Timers().CreateTimer("A", 3600));
    EXPECT_EQ(Timers().GetTimerInfoExpireteTimeFormat("A"), "01:00:00");

    Sleep(3611.5);
    Wait(1);
    EXPECT_TRUE(Timers().IsExpired("A"));
    EXPECT_EQ(Timers().GetTimerInfoExpireteTimeFormat("A"), "");
    // 3611.5 + 1 - 3600 is 12.5 seconds past the end, cut to whole seconds.
    EXPECT_EQ(Timers().GetTimerInfoExpireTimeSecondsString("A"), "-12s");
    EXPECT_FALSE(Timers().SetExpiredIfRunning("A"));

    EXPECT_TRUE(Timers().CreateTimer("A", 10));
    EXPECT_FALSE(Timers().IsExpired("A"));
    EXPECT_TRUE(Timers().SetExpiredIfRunning("A"));
    EXPECT_EQ(Timers().GetTimerInfoExpireteTimeFormatFloat("A"), 0);
    Timers().RemoveTimer("A");
    EXPECT_FALSE(Timers().IsExist("A"));
}

TEST_F(TimeManagerTest, QueriesLookAtMostOnceInTheThrottleTime)
{
    // This look begins the throttle time, so the timer of 0 seconds created after it still counts
    // as running 0.9 seconds later.
    Timers().Refresh();
    Timers().CreateTimer("A", 0);
    Wait(0.9);
    EXPECT_TRUE(Timers().IsRunning("A"));
    Wait(0.1);
    EXPECT_FALSE(Timers().IsRunning("A"));
}

TEST_F(TimeManagerTest, TheClockFollowsTheServerWhateverTheGameSpeed)
{
    const DateTime server = DateTime::FromCivil(2040, 6, 1).value();
    Wait(1);
    EXPECT_EQ(Timers().GetCurrentTime(), Time::UtcNow());
    Timers().SynchServerTime(server);
    Time::SetScale(3);
    // If the clock followed game time, scale 3 would turn this into 180 seconds.
    Wait(60);
    EXPECT_EQ(Timers().GetCurrentTime(), server.AddSeconds(60));
}

TEST_F(TimeManagerTest, AClockSetBackLeavesNoTimerMoreTimeThanItsDuration)
{
    Timers().SynchServerTime(Time::UtcNow().AddSeconds(365 * 24 * 3600.0));
    Timers().CreateTimer("A", 3600);
    Timers().CreateTimer("Late", -5);
    // Returns to the local clock, a year behind. A would now have a year and an hour left, so its
    // remaining time is cut to its duration of 3600 seconds. Late had already run out and must not
    // come back to life.
    Timers().SynchServerTime(std::nullopt);

    EXPECT_EQ(Timers().GetTimerInfoExpireteTimeFormat("A"), "01:00:00");
    Wait(1);
    EXPECT_EQ(Timers().GetTimerInfoExpireteTimeFormat("A"), "59:59");
    EXPECT_TRUE(Timers().IsExpired("Late"));
    Sleep(3600);
    Wait(1);
    EXPECT_TRUE(Timers().IsExpired("A"));
}

TEST_F(TimeManagerTest, ANewStartLeavesTheOldRecordAndCatchesUpOnTheNew)
{
    Timers().CreateTimer("A", 100);
    auto restored = Json::Read<TimeManagerVO>(Json::Write(m_record));
    Sleep(200);
    TimeManager::Init(restored, std::nullopt);
    // Nothing is asked of the manager here, so it has to find the expired timer by itself.
    Wait(5.1);

    EXPECT_TRUE(restored._ExpiredTimer.at("A")._IsExpired);
    EXPECT_TRUE(m_record._RunningTimer.contains("A"));
}

TEST_F(TimeManagerTest, AListenerMayChangeTimersThatExpireTogether)
{
    const Object listener;
    Timers().CreateTimer("A", 0);
    Timers().CreateTimer("B", 0);
    // A and B expire in the same pass, and A's listener changes both while that pass is under way.
    // B must keep its new 50 seconds instead of expiring with the old timer.
    Timers().AddSignalExpired("A", listener, [](const TimerInfoVO&) {
        Timers().RemoveTimer("A");
        Timers().CreateTimer("B", 50);
    });

    EXPECT_TRUE(Timers().Refresh(true));
    EXPECT_FALSE(Timers().IsExist("A"));
    EXPECT_TRUE(Timers().IsRunning("B"));
}
using TimeManagerInTheGame = GameTest;

TEST_F(TimeManagerInTheGame, IsNoneAndReportedWhenAskedForBeforeTheFirstSignIn)
{
    constexpr const char* MISSING = "TimeManager/Instance/error: m_Instance == null";
    // One error for each of the two early calls. The same list after the sign-in shows that a
    // successful Instance adds none.
    const std::string reported = fmt::format(R"(expect errors == ["{0}", "{0}"])", MISSING);
    Drive("wait 0.1");
    EXPECT_EQ(TimeManager::Instance(), nullptr);
    EXPECT_FALSE(TimeManager::IsExpirated(DateTime{}));
    Drive(reported);
    Drive("lobby");
    EXPECT_NE(TimeManager::Instance(), nullptr);
    Drive(reported);
}

} // namespace
} // namespace glimmerpot
