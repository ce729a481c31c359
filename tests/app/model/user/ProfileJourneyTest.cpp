/*
 * Plays whole sessions against a cloud, with restarts, crashes, outages and a second device, and
 * checks which profile the player ends up with. A test starts the game with Play or Launch,
 * changes the local profile through SetCoins, and lets a Wait or a Quit carry the change out.
 * CoinsInCloud then reads the stored record itself, so a save is checked apart from what the game
 * holds in memory. The cloud is either a server in m_server or a simulated one without it, and the
 * helpers and a few tests branch on that. Versions matter throughout: the profile with the higher
 * counter wins a merge.
 */
#include "app/MainContextBootstrap.hpp"
#include "app/loadGame/LoadingOverlay.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/FacebookScript.hpp"
#include "app/model/user/FirebaseDB.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/model/user/ZipHelper.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/core/Files.hpp"
#include "platform/host/storage/SqlitePreferences.hpp"
#include "platform/scene/Services.hpp"
#include "tests/support/CloudTest.hpp"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace glimmerpot
{
namespace
{
// The balance of a profile that nothing has changed yet; tests recognise a fresh or cleared
// profile by it.
constexpr std::int64_t NEW_PLAYER_COINS = 1'000'000;
// Covers one further attempt after a failure: the tests count a first try plus one of these waits
// as two failures, and a second wait as the third.
constexpr float RETRY_TIME = 5.5f;

struct ProfileJourney : CloudTest
{
    // Looked up at each call, so a test that launches again does not go on with a reference from
    // the session before.
    static UserProfileVo& Profile() { return UserModel::Instance().UserProfileVo; }
    static FirebaseDB& Cloud() { return *MainContextBootstrap::Instance().FirebaseDB; }

    /// `changes` decides who wins a merge.
    static void SetCoins(std::int64_t coins, int changes = 1)
    {
        // Writes the fields without calling Save, so a test that needs the coins in the cloud has
        // to wait, quit or save afterwards.
        Profile().SoftCurrency = coins;
        // A large `changes` puts this profile ahead of the few changes that another device counts
        // up by itself.
        Profile().Version += changes;
    }

    // Linking the same account name on two devices leads both to one record; the wait leaves time
    // for the login and the merge.
    void Link(const std::string& account)
    {
        UserModel::Instance().LoginWithFacebook();
        Drive("tap Sandbox" + account);
        Wait(2);
    }

    // Unpacks in the order in which a record is nested: the JSON envelope, its compressed `data`,
    // then the profile's JSON. A missing record throws at value() instead of passing for 0 coins.
    std::int64_t CoinsInCloud(const std::string& dataId)
    {
        const auto envelope = Json::Read<UserData>(Record(dataId).value());
        return Json::Read<UserProfileVo>(ZipHelper::UncompressString(envelope.data).value()).SoftCurrency;
    }

    /// Quits while the cloud cannot be reached, and lets the next launch reach it again.
    void QuitOffline()
    {
        // Cut off before quitting, so that a save made on the way out cannot reach the cloud
        // either.
        SetCloudReachable(false);
        Quit();
        // The server stands outside the game, so its outage would otherwise last into the next
        // launch.
        if (m_server)
            m_server->Start();
    }

    // An empty result means that the callback has not come within the wait, so comparing with true
    // or false also checks that clearing answered.
    std::optional<bool> Clear()
    {
        std::optional<bool> result;
        UserModel::Instance().ClearProfile([&](bool success) { result = success; });
        Wait(0.5f);
        return result;
    }

    /// The connectivity probe, and with a backend the cloud too, answer or fail.
    void SetOnline(bool online)
    {
        if (m_server)
            return SetCloudReachable(online);
        Drive(online ? "service connectivity recover" : "service connectivity fail");
    }

    /// What the loading overlay says under "LOADING".
    static std::string WaitingFor()
    {
        const LoadingOverlay& overlay = LoadingOverlay::Instance();
        // An overlay that is up without a message gives "", which tests must be able to tell from
        // one that is not shown.
        return overlay.GetNode().IsActiveInHierarchy() ? std::string(overlay.WaitingFor()) : "(hidden)";
    }

    // Compares whole contents, so the names of the kept files do not matter. The iterator throws
    // if the folder does not exist.
    bool HasKeptCopyOf(const std::string& text)
    {
        for (const auto& copy : std::filesystem::directory_iterator(DataPath("damaged")))
            if (Files::Read(copy.path()) == text)
                return true;
        return false;
    }
};

// Stores `data` as it is given: a readable record needs it compressed beforehand, and the damage
// tests pass it in broken forms.
std::string Envelope(std::string dataId, std::string data, std::int64_t counter = 1000)
{
    UserData envelope;
    envelope.data = std::move(data);
    envelope.dataId = std::move(dataId);
    envelope.counter = counter;
    return Json::Write(envelope);
}
} // namespace

TEST_P(ProfileJourney, TheLastChangeBeforeQuittingSurvivesARestartAndAReinstall)
{
    Play();
    const std::string dataId = Cloud().DataId();
    SetCoins(777);
    GameModel::Instance()._GameStateVo.DoubleUpCounter = 3;
    GameModel::Instance().Save();
    // Taken after the save and before quitting; the envelope's counter must equal it, so quitting
    // adds no change of its own.
    const std::int64_t version = Profile().Version;
    Quit();

    const auto envelope = Json::Read<UserData>(Record(dataId).value());
    EXPECT_EQ(std::tuple(envelope.version, envelope.s, envelope.p, envelope.dataId, envelope.counter),
              std::tuple(2, 1, false, dataId, version));

    Launch();
    // The game still stands at the login screen, so the coins checked next come from the device's
    // storage and not from a cloud read.
    EXPECT_EQ(ScreenHolder::Instance().CurrentScreenId(), "LoadGame/LoadGameLogin");
    EXPECT_EQ(Profile().SoftCurrency, 777);
    EXPECT_EQ(GameModel::Instance()._GameStateVo.DoubleUpCounter, 3);
    Quit();

    // Without its preferences the game starts like a fresh install, and the coins can come back
    // from the cloud alone.
    std::filesystem::remove(DataPath("preferences.db"));
    Play();
    EXPECT_EQ(Profile().SoftCurrency, 777);
    EXPECT_EQ(Profile().SessionCounter, 2);
    // The profile returned with its session count and added this session, while the game state did
    // not return and counts from 1.
    EXPECT_EQ(GameModel::Instance()._GameStateVo.SessionCounter, 1);
}

TEST_P(ProfileJourney, TheHigherCounterWinsAMergeAndATieGoesToTheCloud)
{
    Play();
    int announcements = 0;
    ProfileHelper::SIGNAL_USER_PROFILE_CHANGED().AddListener(nullptr, [&] { ++announcements; });
    // `lead` is the cloud's counter minus the local version. At -1 the cloud's 99 coins lose and
    // the new player's balance stays; at 0 its 100 coins win the tie; at 7 its 107 win.
    for (const auto& [lead, coins] : {std::pair{-1, NEW_PLAYER_COINS}, {0, 100}, {7, 107}})
    {
        const std::int64_t version = Profile().Version;
        // The Version inside the profile is a decoy: if it counted, the record with lead -1 would
        // win too.
        const std::string profile = fmt::format(R"({{"Version": 99999, "SoftCurrency": {}}})", 100 + lead);
        SetRecord(Cloud().DataId(), Envelope(Cloud().DataId(), ZipHelper::Compress(profile), version + lead));
        Cloud().ReadUserProfile(nullptr);
        Wait(0.1f);
        EXPECT_EQ(Profile().SoftCurrency, coins);
        // The counter becomes the version; the lobby then adds the spin records that this bare profile lacks.
        const auto added = lead < 0 ? 0 : std::ssize(Profile().SlotsStats);
        EXPECT_EQ(Profile().Version, version + std::max(lead, 0) + added);
    }
    // One for each read, the lost merge included, so listeners hear of a finished read whichever
    // side won.
    EXPECT_EQ(announcements, 3);
}

TEST_P(ProfileJourney, AProfileWhoseVersionStandsAtALimitGoesOnSaving)
{
    using Limits = std::numeric_limits<std::int64_t>;
    for (const std::int64_t version : {Limits::max(), Limits::min()})
    {
        Play();
        // At the maximum the version cannot be raised by one without overflowing, and at the
        // minimum it is lower than any other counter; neither may stop a save.
        Profile().Version = version;
        // Two saves in a row, since the second has to get past the record that the first has just
        // left at the limit.
        for (const std::int64_t coins : {555, 1})
        {
            Profile().SoftCurrency = coins;
            Profile().Save();
            Wait(1.5f);
            EXPECT_EQ(CoinsInCloud(Cloud().DataId()), coins) << version;
        }
        Launch();
        EXPECT_EQ(Profile().SoftCurrency, 1) << version;
        Quit();
        // The next limit then starts without this round's local profile.
        std::filesystem::remove(DataPath("preferences.db"));
    }
}

TEST_P(ProfileJourney, ALinkCarriesTheProfileToAnotherDeviceAndLoggingOutKeepsItThere)
{
    Play("first");
    // The lead of 100 makes the account's record beat the new profile that the second device
    // brings to its link.
    SetCoins(555, 100);
    Link("Alex");
    const std::string accountId = Cloud().DataId();

    Play("second");
    const std::string deviceId = Cloud().DataId();
    EXPECT_EQ(Profile().SoftCurrency, NEW_PLAYER_COINS);
    Link("Alex");
    EXPECT_EQ(Profile().SoftCurrency, 555);

    // No button is tapped here: the stored login alone has to bring the account's profile back.
    Launch("second");
    EXPECT_TRUE(UserModel::Instance()._isProfileInitialized) << "the login persists";
    EXPECT_EQ(Cloud().DataId(), accountId);

    Wait(2);
    // While linked, the same button logs out, and the game returns to the record of the device.
    UserModel::Instance().FacebookButtonClick();
    Wait(2);
    EXPECT_TRUE(Cloud().IsAnonymous());
    EXPECT_FALSE(FacebookScript::LoggedIn());
    // The device's record takes over the profile as it stood at the logout; from there the two
    // records part, and the 1 coin set next reaches this one alone.
    EXPECT_EQ(CoinsInCloud(deviceId), 555);
    SetCoins(1);
    Wait(2);
    EXPECT_EQ(CoinsInCloud(deviceId), 1);
    EXPECT_EQ(CoinsInCloud(accountId), 555);
}

TEST_P(ProfileJourney, AReturningLinkedPlayerTakesTheAccountsRecordOnlyWhenItIsNewer)
{
    Play("first");
    SetCoins(5'000'000, 10);
    Link("Alex");
    const std::string accountId = Cloud().DataId();

    // A purchase and a win that a kill left owed, which only the first device holds.
    Profile().ProductsOwnedList.push_back({.GameProductId = "coins-1", .Session = 7, .CreditsPurchased = 100'000});
    // The list and the id are filled in without raising SoftCurrency, so the 100,000 coins show up
    // in the balance only if the merge credits them.
    Profile().GrantedTransactionIds.push_back("transaction-1");
    Profile().OwedWin = 3'000;
    Profile().Save();
    QuitOffline();

    Play("second");
    Link("Alex");
    SetCoins(9'000'000, 100);
    Wait(2);
    ASSERT_EQ(CoinsInCloud(accountId), 9'000'000);

    // The extra seconds let the stored login read the account's record.
    Launch("first", START_UP_SECONDS + 2);
    ASSERT_TRUE(UserModel::Instance()._isProfileInitialized);
    // 9,000,000 from the cloud, 100,000 for the purchase that its record lacks and 3,000 owed on
    // this device.
    EXPECT_EQ(Profile().SoftCurrency, 9'103'000) << "the newer record, the purchase and the owed win";
    EXPECT_EQ(Profile().ProductsOwnedList.size(), 1);
    EXPECT_EQ(Profile().GrantedTransactionIds, std::vector<std::string>{"transaction-1"});
    Wait(2);
    EXPECT_EQ(CoinsInCloud(accountId), 9'103'000);

    // The other way: the profile on this device is the newer one, and goes on.
    SetCoins(7'000'000, 1000);
    QuitOffline();
    Launch("first", START_UP_SECONDS + 2);
    // With a lead of 1000 the local profile is taken as it is; the purchase and the win, already
    // settled, are not added again.
    EXPECT_EQ(Profile().SoftCurrency, 7'000'000);
    Wait(2);
    EXPECT_EQ(CoinsInCloud(accountId), 7'000'000);
}

TEST_P(ProfileJourney, AFirstLinkTakesTheAccountsRecordAsAReturningPlayerDoes)
{
    // A kill left a win owed on the first device, and its record holds it too.
    Play("first");
    Link("Alex");
    const std::string accountId = Cloud().DataId();
    SetCoins(5'000'000, 100);
    Profile().OwedWin = 3'000;
    // Lets the record with the owed win reach the cloud before the crash, so the second device
    // really meets it there.
    Wait(2);
    Crash();

    // A guest who has bought coins on the second device links to the account.
    Play("second");
    Profile().ProductsOwnedList.push_back({.GameProductId = "coins-1", .Session = 1, .CreditsPurchased = 100'000});
    Profile().GrantedTransactionIds.push_back("transaction-1");
    Profile().Save();
    Link("Alex");
    EXPECT_EQ(Profile().SoftCurrency, 5'100'000) << "the account's coins and the purchase made here";
    EXPECT_EQ(Profile().GrantedTransactionIds, std::vector<std::string>{"transaction-1"});
    // The merge keeps what this device owes, which is nothing, over the 3,000 in the account's
    // record. Otherwise both devices would pay the same win.
    EXPECT_EQ(Profile().OwedWin, 0);
    Launch("second", START_UP_SECONDS + 2);
    EXPECT_EQ(Profile().SoftCurrency, 5'100'000) << "the first device's owed win is not paid here";
    Wait(2);

    Launch("first", START_UP_SECONDS + 2);
    // The 5,100,000 that the second device saved, plus the 3,000 still owed in this device's own
    // profile.
    EXPECT_EQ(Profile().SoftCurrency, 5'103'000) << "but where it was left, once";
    Wait(2);
    EXPECT_EQ(CoinsInCloud(accountId), 5'103'000);
}

TEST_P(ProfileJourney, AnInterruptedLinkLeavesTheAccountsRecordAlone)
{
    Play("first");
    SetCoins(555, 100);
    Link("Alex");
    const std::string accountId = Cloud().DataId();

    Play("second");
    SetCloudReachable(false);
    // The account's record cannot be read now. Until it has been, the device must not write to it,
    // or its own few coins would replace the 555.
    Link("Alex");
    SetCloudReachable(true);
    SetCoins(1);
    Wait(1.5f);
    ASSERT_TRUE(Cloud().IsAnonymous()) << "the read is still waiting for its retry";
    Quit();
    // The 1 coin was saved while the device was still anonymous, so it must not have landed in the
    // account.
    EXPECT_EQ(CoinsInCloud(accountId), 555);

    // The link is stored together with the merged profile, not a poll ahead of it.
    Launch("second", 0);
    ASSERT_TRUE(m_driver->WaitFor([] { return UserModel::Find() && !Cloud().IsAnonymous(); }));
    // Forces a save at that moment and then crashes. Had the account's id been stored before the
    // merged profile, the next launch would pair that id with the 1 coin.
    GameModel::Instance().Save(true);
    Crash();
    Launch("second");
    EXPECT_EQ(Profile().SoftCurrency, 555);
}

TEST_P(ProfileJourney, AnotherSocialUserGetsTheirOwnRecord)
{
    Play();
    SetCoins(555);
    Link("Alex");
    const std::string firstUsersId = Cloud().DataId();
    FacebookScript::Instance().CallFBLogout();
    Link("Billie");
    SetCoins(1);
    Wait(2);
    // If the second user still wrote under the first one's id, the 1 coin would stand here.
    EXPECT_EQ(CoinsInCloud(firstUsersId), 555);
    EXPECT_EQ(CoinsInCloud(Cloud().DataId()), 1);
}

TEST_P(ProfileJourney, ClearingEmptiesBothRecordsAndTheNextLaunchIsAFirstOne)
{
    Play();
    SetCoins(555);
    // Gives the device its own record with 555 before the link, so that clearing has two records
    // to empty.
    Wait(2);
    const std::string deviceId = Cloud().DataId();
    Link("Alex");
    const std::string accountId = Cloud().DataId();
    GameModel::Instance().Save();

    EXPECT_EQ(Clear(), true);
    EXPECT_EQ(CoinsInCloud(accountId), NEW_PLAYER_COINS);
    EXPECT_EQ(CoinsInCloud(deviceId), NEW_PLAYER_COINS);
    Launch();
    // The privacy popup on top shows that the launch counts as a first one.
    EXPECT_EQ(ScreenHolder::Instance().TopPopupId(), "PrivacyPolicyPopup");
    EXPECT_EQ(Profile().SoftCurrency, NEW_PLAYER_COINS);
    EXPECT_TRUE(Cloud().IsAnonymous());
}

TEST_P(ProfileJourney, ClearingAlwaysCompletesAndReportsAnyFailedWrite)
{
    Play();
    SetCloudReachable(false);
    std::optional<bool> result;
    UserModel::Instance().ClearProfile([&](bool success) { result = success; });
    // The stored game state disappears while the cloud is still off, so clearing has started in
    // the outage. The cloud then returns, and a write that failed earlier must still make the
    // result false.
    ASSERT_TRUE(m_driver->WaitFor([] { return !Services::Get<IPreferences>().HasKey(GameModel::NewGameState); }));
    SetCloudReachable(true);
    Wait(0.5f);
    EXPECT_EQ(result, false);

    SetCoins(555);
    // With the cloud not initialised at all, the callback still has to come, and the local profile
    // is still reset.
    Cloud().IsInitialized = false;
    EXPECT_EQ(Clear(), false);
    EXPECT_EQ(Profile().SoftCurrency, NEW_PLAYER_COINS);
}

TEST_P(ProfileJourney, AnOutageLosesNothing)
{
    Play();
    const std::string dataId = Cloud().DataId();
    SetCloudReachable(false);
    SetCoins(555, 100);
    Wait(2);
    Crash();
    if (m_server)
        m_server->Start();
    // The 555 coins now exist on the device alone.
    EXPECT_EQ(CoinsInCloud(dataId), NEW_PLAYER_COINS);

    Launch();
    SetCloudReachable(false);
    UserModel::Instance().LoginAnonymous();
    // Long enough for several attempts. If a failed read passed for a missing record, the login
    // would go through without knowing what the cloud holds.
    Wait(2 * RETRY_TIME);
    EXPECT_FALSE(UserModel::Instance()._isProfileInitialized) << "a failed read is not a missing record";
    SetCloudReachable(true);
    Wait(RETRY_TIME + 1);
    EXPECT_EQ(Profile().SoftCurrency, 555);
    EXPECT_EQ(CoinsInCloud(dataId), 555);
}

TEST_P(ProfileJourney, ADamagedCloudRecordIsKeptBeforeItIsReplaced)
{
    Play();
    SetCoins(555);
    const std::string dataId = Cloud().DataId();
    // Valid JSON, two bytes over the limit because of the braces, though its spaces compress to
    // very little.
    const std::string tooLarge = "{" + std::string(ZipHelper::MAX_UNCOMPRESSED_BYTES, ' ') + "}";
    // Damage at successive depths: a cut-off envelope, a null one, data that does not decode, data
    // that unpacks to null, and data that unpacks to too much.
    for (const std::string& text :
         {std::string("{\"data\":"), std::string("null"), Envelope(dataId, "not base64"),
          Envelope(dataId, ZipHelper::Compress("null")), Envelope(dataId, ZipHelper::Compress(tooLarge))})
    {
        // Lets a pending save finish first, as it would otherwise overwrite the record planted
        // next.
        Wait(1.5f);
        SetRecord(dataId, text);
        UserModel::Instance().LoginAnonymous();
        Wait(1.5f);
        EXPECT_TRUE(HasKeptCopyOf(text)) << text.substr(0, 80);
        EXPECT_EQ(CoinsInCloud(Cloud().DataId()), 555);
    }
}

/// A backend that mixes up its keys must not hand this player another's profile, nor let it be saved as theirs.
TEST_P(ProfileJourney, ARecordThatNamesAnotherPlayerIsKeptAsideAndNeverTaken)
{
    const std::string foreign = ZipHelper::Compress(R"({"SoftCurrency": 777777777, "PlayerLevel": 20})");
    for (const std::string& otherId : {std::string(32, 'f'), std::string()})
    {
        Play();
        const std::string dataId = Cloud().DataId();
        SetCoins(555);
        Wait(1.5f);
        // The counter leads by 1000, so the record would win the merge; its id is the one thing
        // that speaks against it. Built before the quit because it needs the running profile's
        // version.
        const std::string text = Envelope(otherId, foreign, Profile().Version + 1000);
        Quit();
        // Planted after the quit, whose own save would replace it.
        SetRecord(dataId, text);

        Play();
        EXPECT_EQ(Profile().SoftCurrency, 555) << otherId;
        EXPECT_TRUE(HasKeptCopyOf(text)) << otherId;
        SetCoins(556);
        Wait(1.5f);
        // The next save writes an envelope under this player's id over the foreign one.
        EXPECT_EQ(Json::Read<UserData>(Record(dataId).value()).dataId, dataId);
        EXPECT_EQ(CoinsInCloud(dataId), 556) << otherId;
    }
}

/// A record larger than any reply can carry will never come through: asking again for ever would keep the player out.
TEST_P(ProfileJourney, ARecordTooLargeForAnyReplyLetsThisDevicesProfileGoOn)
{
    if (!m_server)
        GTEST_SKIP() << "only a reply has a limit";
    Play();
    const std::string dataId = Cloud().DataId();
    SetCoins(555);
    Wait(1.5f);
    // Its counter would win if the record ever arrived, so the 555 coins below show that it was
    // given up.
    const std::string text = Envelope(dataId, std::string(5'000'000, 'A'), Profile().Version + 1000);
    Quit();
    SetRecord(dataId, text);

    Play();
    EXPECT_TRUE(UserModel::Instance()._isProfileInitialized);
    EXPECT_EQ(Profile().SoftCurrency, 555);
    Wait(1.5f);
    EXPECT_EQ(CoinsInCloud(dataId), 555);
}

/// The read goes on failing while the connection itself is fine.
TEST_P(ProfileJourney, AReadThatKeepsFailingSaysWhatTheLoadingWaitsFor)
{
    Play();
    const std::string dataId = Cloud().DataId();
    SetCoins(555);
    Wait(1.5f);
    Quit();
    const std::string record = Record(dataId).value();
    Launch();
    // A record that the server cannot open is refused with an error status.
    const std::filesystem::path file = m_server ? m_server->FileOf("uData/" + dataId + ".json") : "";
    if (m_server)
    {
        std::filesystem::remove(file);
        // The link points to its own name, so opening it fails although the entry exists. Merely
        // deleting the file would look like a missing record, which is a different case.
        std::filesystem::create_symlink(file.filename(), file);
    }
    else
        Drive("service cloud fail");

    Drive("tap GuestButton");
    Wait(RETRY_TIME);
    EXPECT_EQ(WaitingFor(), "") << "two failed reads say nothing yet";
    // Brings the third failed read, at which the overlay names what it waits for.
    Wait(RETRY_TIME);
    EXPECT_THAT(WaitingFor(), testing::HasSubstr("Waiting for your saved game"));
    EXPECT_FALSE(UserModel::Instance()._isProfileInitialized);

    if (m_server)
    {
        // The looping link has to go first, since the record could not be written through it.
        std::filesystem::remove(file);
        SetRecord(dataId, record);
    }
    else
        Drive("service cloud recover");
    Wait(RETRY_TIME);
    EXPECT_TRUE(UserModel::Instance()._isProfileInitialized);
    EXPECT_EQ(Profile().SoftCurrency, 555);
    EXPECT_EQ(WaitingFor(), "(hidden)");
    EXPECT_EQ(LoadingOverlay::Instance().WaitingFor(), "") << "the next wait starts without a word";
}

/// The sign-in goes on failing, first with the connection fine, then without it.
TEST_P(ProfileJourney, ASignInThatKeepsFailingSaysWhatTheLoadingWaitsFor)
{
    Play();
    SetCoins(555);
    Wait(1.5f);
    Quit();
    Launch();
    Drive("service auth fail\ntap GuestButton");
    Wait(RETRY_TIME);
    EXPECT_EQ(WaitingFor(), "") << "two failed attempts say nothing yet";
    Wait(RETRY_TIME);
    EXPECT_THAT(WaitingFor(), testing::HasSubstr("Waiting to sign in"));

    // The popup that says why takes the overlay's place, and the overlay comes back when it has closed.
    SetOnline(false);
    // Losing the connection turns the silent retries into a popup, which may take up to 60 seconds
    // to appear.
    Drive("until AllwaysOnlinePopup 60");
    EXPECT_EQ(WaitingFor(), "(hidden)");
    SetOnline(true);
    Drive("tap TryAgainButton\nwithin 10 popups == []");
    Wait(RETRY_TIME);
    EXPECT_THAT(WaitingFor(), testing::HasSubstr("Waiting to sign in")) << "the login screen never lies bare";

    Drive("service auth recover");
    Wait(RETRY_TIME);
    EXPECT_TRUE(UserModel::Instance()._isProfileInitialized);
    EXPECT_EQ(Profile().SoftCurrency, 555);
    EXPECT_EQ(WaitingFor(), "(hidden)");
}

TEST_P(ProfileJourney, DamagedPreferencesAreKeptAndTheProfileReturnsFromTheCloud)
{
    Play();
    SetCoins(555);
    Quit();
    {
        // Opened after the quit and closed at the end of the block, so the game does not share the
        // file with this writer.
        SqlitePreferences preferences(DataPath("preferences.db"));
        preferences.SetString("UserProfileVo", "{\"SoftCurrency\":55");
        preferences.SetString("NewGameState", "null");
        // Neither this unusable id nor the empty device name may keep the player from the right
        // record, which the 555 coins confirm.
        preferences.SetString("uData_prefs", "../../../../../../../../etc/motd");
        preferences.SetString("DeviceName", "");
        preferences.Flush();
    }
    Play();
    EXPECT_EQ(Profile().SoftCurrency, 555);
    EXPECT_TRUE(HasKeptCopyOf("{\"SoftCurrency\":55"));
    EXPECT_TRUE(HasKeptCopyOf("null"));
}

TEST_P(ProfileJourney, ALinkedPlayerWhoseLocalProfileIsDamagedGetsTheAccountsBack)
{
    Play();
    SetCoins(555);
    Link("Alex");
    Quit();
    {
        SqlitePreferences preferences(DataPath("preferences.db"));
        preferences.SetString("UserProfileVo", "{\"SoftCurrency\":55");
        preferences.Flush();
    }
    // The login is stored apart from the damaged profile, so the account's record returns without
    // a tap.
    Launch(FIRST_DEVICE, START_UP_SECONDS + 2);
    EXPECT_EQ(Profile().SoftCurrency, 555);
    // The new player's profile that stands in for the damaged one must not have been saved over
    // the account's.
    EXPECT_EQ(CoinsInCloud(Cloud().DataId()), 555);
}

TEST_P(ProfileJourney, AProfileThatCannotBeSerialisedReplacesNoGoodRecord)
{
    Play();
    SetCoins(555);
    EXPECT_TRUE(UserModel::Instance().SaveDurably());
    SetCoins(1);
    // JSON has no form for NaN, so writing this profile fails as a whole.
    Profile().CurrentPiggydefinition.emplace().CapPercent = NAN;
    EXPECT_FALSE(UserModel::Instance().SaveDurably());
    Launch();
    // The failed save left the earlier 555 in place on the device and in the cloud, rather than
    // the 1 coin or a broken text.
    EXPECT_EQ(Profile().SoftCurrency, 555);
    EXPECT_EQ(CoinsInCloud(Cloud().DataId()), 555);
}

INSTANTIATE_ON_BOTH_CLOUDS(ProfileJourney);
} // namespace glimmerpot
