/*
 * Checks how InternetChecker turns the results of its probes into an online status, a server time
 * and a popup that asks the player to go online. One group runs on both kinds of cloud, stopping
 * either a real server or a scripted service. The others drive the game, in one case with a
 * recording probe that the test answers by hand.
 */
#include "app/components/InternetChecker.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/core/Files.hpp"
#include "platform/scene/Time.hpp"
#include "platform/services/IConnectivityProbe.hpp"
#include "tests/support/CloudTest.hpp"
#include "tests/support/GameTest.hpp"

#include <gmock/gmock.h>

namespace glimmerpot
{
namespace
{
using ConnectivityTest = CloudTest;
using InternetCheckerTest = GameTest;

struct RecordingProbe : IConnectivityProbe
{
    void Probe(const std::string& url, float, IHttpClient::Completion onFinished) override
    {
        urls.push_back(url);
        // Holds the latest completion alone, so the test has to answer a probe before the next one
        // replaces it.
        answer = std::move(onFinished);
    }

    std::string HostOf(const std::string& url) const override { return url; }

    std::vector<std::string> urls;
    IHttpClient::Completion answer;
};
} // namespace

TEST_P(ConnectivityTest, TheFourthFailureInARowAsksThePlayerToGoOnline)
{
    Launch();
    EXPECT_TRUE(InternetChecker::isInternetAvailable());
    EXPECT_TRUE(InternetChecker::ServerTimeUtc());
    std::vector<bool> changes;
    InternetChecker::OnStatusChange().AddListener(nullptr, [&](bool isOnline) { changes.push_back(isOnline); });

    // The second outage shows that a success sets the count of failures back: again three failures
    // are tolerated and the fourth opens the popup.
    for (int outage = 0; outage < 2; ++outage)
    {
        m_server ? m_server->Stop() : Drive("service connectivity fail");
        Wait(3 * InternetChecker::AUTO_CHECK_TIME_SECONDS);
        EXPECT_FALSE(ScreenHolder::Instance().IsPopupOpen("AllwaysOnlinePopup"));
        Wait(InternetChecker::AUTO_CHECK_TIME_SECONDS);
        EXPECT_TRUE(ScreenHolder::Instance().IsPopupOpen("AllwaysOnlinePopup"));

        m_server ? m_server->Start() : Drive("service connectivity recover");
        Wait(InternetChecker::AUTO_CHECK_TIME_SECONDS);
        EXPECT_FALSE(ScreenHolder::Instance().IsPopupOpen("AllwaysOnlinePopup"));
    }
    // Listeners hear of changes, not of probes: four failures in a row add a single false, and the
    // recovery a single true.
    EXPECT_EQ(changes, (std::vector{false, true, false, true}));
}

INSTANTIATE_ON_BOTH_CLOUDS(ConnectivityTest);

TEST_F(InternetCheckerTest, ProbesAreSpacedAndChangeTargetAfterAFailureOrAMissingDate)
{
    const auto probe = std::make_shared<RecordingProbe>();
    Services::Provide<IConnectivityProbe>(probe);
    const HttpResponse dated{.status = 200, .headers = {{"date", "Tue, 05 Mar 2024 10:20:30 GMT"}}};
    // Lets the first probe go out, since the loop starts by answering it.
    Drive("wait 0.5");
    // The first dated reply keeps the address. The undated one counts as online but moves the next
    // probe to the other address, the dated one stays there, and the 503 moves back.
    for (const auto& [reply, isOnline] :
         {std::pair{dated, true}, {{.status = 200}, true}, {dated, true}, {{.status = 503}, false}})
    {
        probe->answer(reply);
        EXPECT_EQ(InternetChecker::isInternetAvailable(), isOnline);
        InternetChecker::Instance().CheckConnection();
        Drive("wait 3");
    }
    const std::string home = "https://orlevant.example/";
    // Five probes: the first one and one for each of the four rounds.
    EXPECT_EQ(probe->urls, (std::vector{home, home, home + "server/", home + "server/", home}));
    // The time is still that of the last dated reply; the failed probe after it does not clear it.
    EXPECT_EQ(InternetChecker::ServerTimeUtc(), DateTime::FromCivil(2024, 3, 5, 10, 20, 30));
}

/// The error line names the host that was asked, as the request reads the address: not the user name before it.
TEST_F(InternetCheckerTest, AReplyWithoutADateIsBlamedOnTheHostAsked)
{
    // The address has a user name, a port and a path around the host, so a careless cut would show
    // in the log. It is written before the restart, which picks it up.
    Files::Replace(DataPath() + "/settings.json", R"({"publicProbeUrl": "https://player@probe.example:8443/page"})");
    Drive("restart\n service connectivity dateless");
    testing::internal::CaptureStderr();
    Drive("wait 4");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("error: probe.example FORMAT EXCEPTION"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("player@")));
}

// The deferred purchase completes during the outage, so its reward opens over the popup. Once
// probes succeed, the popup underneath must go and leave the reward alone, and a single back must
// then return to a usable lobby.
TEST_F(InternetCheckerTest, WhatOpenedOverTheNoConnectionPopupCanBeLeftOnceTheConnectionReturns)
{
    // The failed probes go on showing the popup while a purchase reward lies over it.
    Drive("lobby\n service store defer\n buy SHOP_ITEM_1\n tap SandboxBuy\n service connectivity offline\n wait 20\n"
          "service store recover\n wait 6\n expect popups has PurchaseRewardPopup\n"
          "service connectivity recover\n wait 10\n expect popups == [\"PurchaseRewardPopup\"]\n back\n wait 3\n"
          "expect popups == []\n expect target MenuButton");
}
} // namespace glimmerpot
