/*
 * Each scheduled action appends one letter to m_ran, so the string shows which actions ran, how
 * often and in what order. Tests register delayed callbacks or named updates with CallBackManager,
 * then move on by frames with Step or by time with Wait. The last test does the same with
 * UpdateSingleton, which runs nothing until something calls its CoreUpdate.
 */
#include "External_Assets/Utils/time/UpdateSingleton.hpp"
#include "tests/support/CallBackTest.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
class CallBackManagerTest : public CallBackTest
{
protected:
    // The action points at the fixture, so it must not outlive it. Registering it under m_owner,
    // which is destroyed with the fixture, sees to that.
    CallBackManager::Action Note(char mark)
    {
        return [this, mark] { m_ran += mark; };
    }

    Object m_owner;
    std::string m_ran;
};

TEST_F(CallBackManagerTest, RunsByGameTimeAndNewestFirstAtEqualTimes)
{
    Time::SetScale(3);
    CallBackManager::AddCallBack(2, m_owner, Note('a'));
    CallBackManager::AddCallBack(2, m_owner, Note('b'));
    // The 2 asks for two more runs after the first, three in all.
    CallBackManager::AddCallBack(0, m_owner, Note('r'), {}, 2);
    Step(1);
    EXPECT_EQ(m_ran, "r");
    // At scale 3 this is 1.8 seconds of game time, short of the 2 that a and b wait for; the next
    // 0.1 makes it 2.1.
    Wait(0.6);
    EXPECT_EQ(m_ran, "rrr");
    Wait(0.1);
    EXPECT_EQ(m_ran, "rrrba");
}

TEST_F(CallBackManagerTest, CancellingTakesOneRunOfOneOwner)
{
    const Object other;
    CallBackManager::AddCallBack(1, m_owner, Note('a'), "close");
    CallBackManager::AddCallBack(2, m_owner, Note('b'), "close");
    CallBackManager::AddCallBack(3, other, Note('c'), "close");
    // Takes b, the later of this owner's two, and leaves a as well as the other owner's c.
    CallBackManager::RemoveCallBack(m_owner, "close");
    CallBackManager::RemoveCallBack(CallBackManager::AddCallBack(1, m_owner, Note('d'), "close"));
    Wait(4);
    EXPECT_EQ(m_ran, "ac");
}

TEST_F(CallBackManagerTest, NothingRunsForAnOwnerThatIsGone)
{
    {
        const Object gone;
        CallBackManager::AddCallBack(0, gone, Note('a'));
        CallBackManager::AddUpdate(gone, "frame", Note('b'));
        CallBackManager::AddUpdate(gone, "interval", Note('c'), 0.1f);
    }
    // A null owner ties the action to no lifetime, which is different from an owner that has been
    // destroyed.
    CallBackManager::AddCallBack(0, nullptr, Note('d'));
    Wait(1);
    EXPECT_EQ(m_ran, "d");
}

TEST_F(CallBackManagerTest, AnActionMayAddAndCancelOthers)
{
    CallBackManager::AddCallBack(0, m_owner, Note('k'));
    CallBackManager::AddCallBack(0, m_owner, Note('x'), "cancelled");
    // Added last, so it runs first, while x and k are still waiting.
    CallBackManager::AddCallBack(0, m_owner, [this] {
        CallBackManager::RemoveCallBack(m_owner, "cancelled");
        for (const char mark : {'2', '1'})
            CallBackManager::AddCallBack(0, m_owner, Note(mark));
    });
    // The two added runs stand before k, one position toward the front from where the canceller ran, so they run
    // in this pass; the cancellation shortened the list, so k waits for the next one.
    Step(1);
    EXPECT_EQ(m_ran, "12");
    Step(1);
    EXPECT_EQ(m_ran, "12k");
}

TEST_F(CallBackManagerTest, AnUpdateIsRegisteredOnceUntilItIsRemoved)
{
    CallBackManager::AddUpdate(m_owner, "tick", Note('a'), 1);
    // The name is taken, so this call is ignored; it replaces neither the action nor the interval
    // of 1 second.
    CallBackManager::AddUpdate(m_owner, "tick", Note('x'));
    Wait(3.5);
    CallBackManager::RemoveUpdate(m_owner, "tick");
    CallBackManager::AddUpdate(m_owner, "tick", Note('b'));
    Step(2);
    CallBackManager::RemoveUpdate(m_owner, "tick");
    Wait(2);
    EXPECT_EQ(m_ran, "aaabb");
}

TEST_F(CallBackManagerTest, TheSecondSchedulerRegistersOnceAndRunsWhenItIsDriven)
{
    UpdateSingleton& scheduler = UpdateSingleton::Instance();
    scheduler.Add(m_owner, "tick", Note('a'), 1);
    scheduler.Add(m_owner, "tick", Note('x'));
    Wait(2);
    EXPECT_EQ(m_ran, "");

    CallBackManager::AddUpdate(m_owner, "drive", [&scheduler] { scheduler.CoreUpdate(); });
    // One run is due on the first drive and two more follow a second apart. The 2 seconds without
    // a drive are not made up for run by run.
    Wait(2.5);
    scheduler.Remove(m_owner, "tick");
    scheduler.Add(m_owner, "tick", Note('b'));
    Step(2);
    scheduler.Remove(m_owner, "tick");
    Wait(2);
    EXPECT_EQ(m_ran, "aaabb");
}
} // namespace
} // namespace glimmerpot
