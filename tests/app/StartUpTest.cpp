/*
 * Starts the game while its auth, cloud and connectivity services fail, reject, repeat or recover,
 * and checks where the sign-in ends up. Scripts given to Drive do the taps and waits; the
 * singletons then tell whether the profile is loaded and whether the loading overlay is up.
 * SessionCounter shows whether a sign-in was counted more than once. The data id and the settings
 * are checked at the end by direct calls.
 */
#include "app/SettingsConstants.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/PlayStatistics.hpp"
#include "app/model/user/CloudIdentity.hpp"
#include "app/model/user/FacebookScript.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/services/DeploymentSettings.hpp"
#include "tests/support/GameTest.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
struct StartUpTest : GameTest
{
    // The first visit to the lobby already counts as a session, so a sign-in after this is the
    // second.
    void ReachLoginScreen() { Drive("lobby\n restart\n until LoadGame/LoadGameLogin"); }

    static bool IsSignedIn() { return UserModel::Instance()._isProfileInitialized; }
    static bool IsLoading() { return ScreenHolder::Instance().PreloaderContailer->IsActive(); }
};
} // namespace

TEST_F(StartUpTest, WaitsOutAFailingCloudAndCountsRepeatedAnswersOnce)
{
    Drive("service auth fail\n wait 12\n expect popups == []\n service auth repeat\n service cloud repeat\n lobby");
    // Auth and cloud both repeat their answers here; acting on a repeat would count a second
    // session.
    EXPECT_EQ(UserModel::Instance().UserProfileVo.SessionCounter, 1);
    EXPECT_FALSE(ScreenHolder::Instance().GetScreenById("LoadGame/LoadGameIntro"));
    EXPECT_FALSE(IsLoading());
    Drive("expect errors == []");
}

TEST_F(StartUpTest, ASocialLoginThatComesToNothingReturnsToTheLoginScreen)
{
    ReachLoginScreen();
    // Each ending has to bring the login screen back, because the next round taps its button
    // again.
    for (const char* ending : {"tap SandboxCancel", "back", "service auth reject\n tap SandboxAlex"})
    {
        Drive("wait 1\n tap FbLoginButton");
        Drive(ending);
        Drive("wait 1\n expect screen == LoadGame/LoadGameLogin\n expect popups == []");
        EXPECT_FALSE(IsLoading() || FacebookScript::LoggedIn()) << ending;
    }

    // Unlike a rejection, a failure keeps the sign-in trying. The overlay stays up for the 12
    // seconds, and recovery finishes the login without another tap.
    Drive("service auth fail\n tap FbLoginButton\n tap SandboxAlex\n wait 12");
    EXPECT_TRUE(IsLoading()) << "a passing failure is tried again";
    Drive("service auth recover\n wait 6");
    EXPECT_TRUE(IsSignedIn());
}

TEST_F(StartUpTest, ASignInUnderWayKeepsTheLoginButtonsOffAndASecondRequestDoesNothing)
{
    ReachLoginScreen();
    Drive("service auth fail\n wait 1\n tap GuestButton\n wait 1");
    // The connection drops and returns while the guest sign-in waits for its next attempt. The always-online popup
    // takes the loading overlay with it.
    Drive("service connectivity offline\n await popups has AllwaysOnlinePopup");
    Drive("service connectivity recover\n await popups == []\n wait 1");
    Drive("expect shown GuestButton\n expect not target GuestButton\n expect not target FbLoginButton");
    // Called directly, past the disabled buttons, so the model itself has to ignore a second
    // request.
    UserModel::Instance().LoginAnonymous();
    UserModel::Instance().LoginWithFacebook();
    Drive("expect popups == []\n service auth recover\n wait 8\n expect popups == []");
    EXPECT_TRUE(IsSignedIn());
    // One session from the lobby and one from the guest sign-in; a doubled sign-in would make it
    // 3.
    EXPECT_EQ(UserModel::Instance().UserProfileVo.SessionCounter, 2);
}

TEST_F(StartUpTest, OnlyALongAbsenceBeginsAVirtualSession)
{
    Drive("lobby");
    // Absences are judged one at a time: two of 590 seconds add up to far more than 610, yet the
    // series stays open.
    for (const auto& [absence, beginsSession] : {std::pair{590, false}, {590, false}, {610, true}})
    {
        AnalyticsWrapper::ReportSpinStart(100, 1, false);
        Drive(fmt::format("focus off\n skip {}\n focus on\n wait 4", absence));
        EXPECT_EQ(AnalyticsWrapper::Statistics().isSeriesOpen, !beginsSession) << absence;
    }
}

TEST_F(StartUpTest, TheDataIdIsTheSaltedHashOfTheId)
{
    Services::Get<DeploymentSettings>().Override(R"({"dataIdSalt": "salt"})", "test");
    // The hashed text is the reversed salt, the id, the reversed id and the salt. The reversal
    // moves whole characters, so the bytes of ž stay in order.
    EXPECT_EQ(CloudIdentity::GetMD5("až1"), "da1c0da4d159827a3f6d64ea337eb6f1") << "the MD5 of tlasaž11žasalt";
}

TEST(Settings, MistakesAreNamedWithoutQuotingValues)
{
    DeploymentSettings settings(R"({"key": "a"})", "the defaults");
    // An unknown key, text cut short, a value of the wrong type, and no object at all.
    for (const char* json : {R"({"kye": "secret"})", R"({"key": "secret)", R"({"key": ["secret"]})", "null"})
    {
        try
        {
            settings.Override(json, "settings.json");
            ADD_FAILURE() << json;
        }
        catch (const std::runtime_error& error)
        {
            const std::string_view message = error.what();
            EXPECT_TRUE(message.starts_with("settings.json") && message.find("secret") == message.npos) << message;
        }
    }
    // The three parts are joined as digits, so 2, 0 and 10 make 2010, and the text after the
    // hyphen is dropped. 3.27.68 would make 32768, one more than a signed 16-bit number can hold.
    EXPECT_EQ(SettingsConstants::VersionNumberOf("v2.0.10-beta3"), 2010);
    EXPECT_THROW(SettingsConstants::VersionNumberOf("3.27.68"), std::invalid_argument);
}
} // namespace glimmerpot
