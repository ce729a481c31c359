/*
 * Asks a service channel for work and watches when, how often and with what the answers come back.
 * The switchboard sets the channel's mode by name and moves its time forward; no answer is given
 * before an update. The answer is a running count of the work carried out, so it also shows
 * whether a request was carried out at all.
 */
#include "platform/host/services/ServiceChannel.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
struct ServiceChannelTest : testing::Test
{
    void Ask()
    {
        // The first argument, -1, is the answer given when the service fails.
        channel.Serve(
            -1, [this] { return ++carriedOut; }, [this](int answer) { answers.push_back(answer); });
    }

    ServiceSwitchboard switchboard;
    ServiceChannel channel{switchboard, "till", {"closed"}};
    int carriedOut = 0;
    std::vector<int> answers;
};
} // namespace

TEST_F(ServiceChannelTest, AnswersLaterAndAsItsModeSays)
{
    // The count runs on through the cases. "fail" carries nothing out, so "repeat" gives 2, twice
    // for one piece of work, and "closed", the channel's own mode, gives 3.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"recover", {1}}, {"fail", {-1}}, {"repeat", {2, 2}}, {"closed", {3}}};
    for (const auto& [mode, expected] : cases)
    {
        answers.clear();
        switchboard.SetMode("till", mode);
        Ask();
        EXPECT_TRUE(answers.empty());
        switchboard.Update(0.1f);
        EXPECT_EQ(answers, expected) << mode;
    }
}

TEST_F(ServiceChannelTest, DelayedAnswersComeInOrderAfterTenSecondsOrOnRecovery)
{
    switchboard.SetMode("till", "delay");
    Ask();
    switchboard.Update(9);
    Ask();
    Ask();
    EXPECT_TRUE(answers.empty());
    // The first request is now 10 seconds old and is answered; the other two have waited only 1
    // second.
    switchboard.Update(1);
    EXPECT_EQ(answers, std::vector{1});
    switchboard.SetMode("till", "recover");
    // Recovery releases the rest without any time passing, in the order they were asked.
    switchboard.Update(0);
    EXPECT_EQ(answers, (std::vector{1, 2, 3}));
}

TEST_F(ServiceChannelTest, UnknownServicesAndModesAreRefused)
{
    EXPECT_THROW(switchboard.SetMode("bank", "fail"), std::invalid_argument);
    EXPECT_THROW(switchboard.SetMode("till", "open"), std::invalid_argument);
}
} // namespace glimmerpot
