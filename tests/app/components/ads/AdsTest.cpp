/*
 * Requests interstitials and rewarded videos from AdsManager in a running game and checks the
 * answers, the banner and the consent form. Interstitial and Video each send a request, run a
 * script and return the answers heard meanwhile, so a test reads as a list of requests and
 * expected signs. The script has to last long enough for the answer to arrive, or the result is
 * empty. The scripts also choose how the sandbox ad service behaves, and that mode stays until
 * another one replaces it.
 */
#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "app/components/ads/AdsManager.hpp"
#include "platform/scene/Engine.hpp"
#include "tests/support/StoreTest.hpp"

namespace glimmerpot
{
namespace
{
class Ads : public StoreTest
{
protected:
    /// Each runs a script after the request and returns the answers: "+" for true, "-" for false.
    std::string Interstitial(std::string_view script = "wait 0.2")
    {
        AdsManager::Instance().Interstitial().Show(AdsManager::POSITION_BIG_WIN, Note());
        return HeardDuring(script);
    }

    std::string Video(std::string_view script)
    {
        AdsManager::Instance().RewardedVideo().Show(Note(), AdsManager::POSITION_BIG_WIN);
        return HeardDuring(script);
    }

    static float ReservedHeight() { return CanvasScalerCustom::Instance()._ShiftYBottom; }

private:
    AdCompletion Note()
    {
        // The completion writes into the fixture, so it must not be called after the test has
        // ended.
        return [this](bool wasShown) { m_heard += wasShown ? '+' : '-'; };
    }

    std::string HeardDuring(std::string_view script)
    {
        // Also catches an answer to an earlier request that came after its script had ended.
        EXPECT_EQ(m_heard, "") << "an answer never comes at once";
        Drive(script);
        // Takes the answers and empties the record, so the next request starts from nothing.
        return std::exchange(m_heard, {});
    }

    std::string m_heard;
};

constexpr const char* CLOSE = "await target AdClose\n tap AdClose\n wait 0.3";

TEST_F(Ads, AnInterstitialBlocksTheGameAndComesAtMostOnceAMinute)
{
    Drive("lobby\n service ads repeat");
    // Back is pressed during the ad and after it; neither may reach the lobby and open a popup
    // there.
    EXPECT_EQ(Interstitial("wait 0.3\n expect not target Books\n back\n expect popups == []\n"
                           "wait 1\n back\n wait 0.3\n expect popups == []"),
              "+");
    // About 57 seconds after the first ad a request is refused; the 5 more that follow take it
    // past the minute.
    Drive("skip 55");
    EXPECT_EQ(Interstitial(), "-");
    Drive("skip 5");
    EXPECT_EQ(Interstitial("wait 5.3"), "+");

    Drive("skip 60");
    EXPECT_EQ(Video("wait 6.3"), "+");
    EXPECT_EQ(Interstitial(), "-") << "a video's reward begins the minute too";
}

TEST_F(Ads, EveryRequestIsAnsweredWhenThereIsNothingToShow)
{
    Drive("service ads no-fill\n lobby");
    EXPECT_EQ(ReservedHeight(), 0);
    EXPECT_FALSE(RewardedVideoAds::IsAvailable());
    EXPECT_EQ(Video("wait 0.2"), "-");

    Drive("service ads recover");
    EXPECT_EQ(Interstitial(), "-") << "but it starts a load";
    Drive("service ads fail");
    EXPECT_EQ(Interstitial(), "-");
    EXPECT_EQ(Video("wait 0.2"), "-");
    Drive("service ads recover");
    // The first request after the service recovers is still refused, as nothing is loaded yet, but
    // it starts the load that lets the next one show.
    EXPECT_EQ(Interstitial(), "-");
    EXPECT_EQ(Interstitial(CLOSE), "+");
}

TEST_F(Ads, AVideoAnswersOnlyWhenItWasWatchedAndReportsItsImpression)
{
    Drive("lobby");
    RecordEvents("ad_impression_is");
    // A video closed early gives no answer at all, not even a "-".
    EXPECT_EQ(Video(CLOSE), "");
    Drive("service ads late-reward");
    EXPECT_EQ(Video("wait 6.4"), "+");

    // Both videos report an impression, including the one that was closed early.
    ASSERT_EQ(m_events.size(), 2u);
    ASSERT_EQ(m_events[0].size(), 6u);
    EXPECT_EQ(m_events[0].back(), (AnalyticsParameter{"value", 0.0}));
}

TEST_F(Ads, APurchaseEndsBannersAndInterstitialsButNotVideos)
{
    Drive("lobby\n expect shown AdBanner");
    EXPECT_GT(ReservedHeight(), 0);
    Buy();
    Drive("back\n expect not shown AdBanner");
    EXPECT_EQ(ReservedHeight(), 0);
    EXPECT_EQ(Interstitial(), "-");
    EXPECT_EQ(Video("wait 6.3"), "+");
    // The purchase has to hold after a restart too, not just in the session that made it.
    Drive("restart\n lobby\n expect not shown AdBanner");
}

TEST_F(Ads, TheBannerTakesATenthOfTheHeightAtEverySizeAndTheCanvasRefitsAroundItOnResize)
{
    struct Case
    {
        const char* size;
        float height;
    };
    Drive("lobby");
    // The heights are 55 units of a screen that is 540 high: 720 * 55 / 540 = 73.33.
    for (const auto& [size, height] : {Case{"480x270", 27.5f}, Case{"1280x720", 73.33f}, Case{"2400x1080", 110},
                                       Case{"3840x2160", 220}, Case{"960x540", 55}})
    {
        Drive(fmt::format("resize {}", size));
        EXPECT_NEAR(ReservedHeight(), height, 0.01) << size;
        const Vec2 screen = Engine::Current().ScreenSize();
        // The canvas fits its 540 units into what the banner leaves: (720 - 73.33) / 540 = 1.1975.
        EXPECT_NEAR(CanvasScalerCustom::Instance()._CanvasScaleY, (screen.y - height) / 540, 1e-4) << size;

        const Node& banner = Root().Require("AdBanner");
        EXPECT_NEAR(banner.Size().y * banner.WorldScale().y, height, 0.01) << size;
        // World zero is the middle of the screen, so at a height of 720 the bottom edge is -360
        // and the banner's centre is half its height above that, at -323.33.
        EXPECT_NEAR(banner.WorldPosition().y - height / 2, -screen.y / 2, 0.01) << size << ": on the bottom edge";
    }
}

TEST_F(Ads, LeavingAMachineShowsAnInterstitial)
{
    Drive("open Zozidida\n tap BackButton\n expect shown AdInterstitial\n lobby\n expect not shown AdInterstitial");
}

TEST_F(Ads, ABannerThatLoadsAfterAPurchaseIsNotShown)
{
    Drive("service ads delay\n lobby\n expect not shown AdBanner");
    // The purchase has to happen while the banner is still loading; the wait afterwards gives the
    // load time to finish.
    Buy();
    Drive("wait 11\n expect not shown AdBanner");
    EXPECT_EQ(ReservedHeight(), 0);
}

TEST_F(Ads, TheConsentFormComesUntilItIsAnswered)
{
    // The restart at the end of each round lets the next mode meet a fresh launch.
    for (const char* mode : {"fail", "not-required", "load-fails", "show-fails"})
        Drive(fmt::format("service consent {}\n wait 3.5\n expect not shown SandboxConsent\n restart", mode));
    // Back does not count as an answer, as the form can still be declined after it. The killed
    // restart shows that the answer was kept.
    Drive("service consent repeat\n await target SandboxConsent\n back\n tap SandboxDecline\n wait 1\n"
          "expect not shown SandboxConsent\n restart killed\n wait 3.5\n expect not shown SandboxConsent");
}
} // namespace
} // namespace glimmerpot
