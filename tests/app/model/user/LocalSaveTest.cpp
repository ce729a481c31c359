/*
 * Plays the game against storage that refuses writes or holds damaged records, and checks that
 * progress survives and that the player is told when it matters. A test prepares the stored state,
 * launches, and then reads the profile in memory, the database file or the notice popup. Quit()
 * and Crash() are not interchangeable here: a test that must prove an earlier save ends with a
 * crash, so that nothing done while quitting can stand in for it.
 */
#include "app/MainContextBootstrap.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/FirebaseDB.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/notices/NoticePopupView.hpp"
#include "platform/core/Files.hpp"
#include "platform/host/storage/SqlitePreferences.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Services.hpp"
#include "platform/storage/StorageError.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/CloudTest.hpp"
#include "tests/support/FullDisk.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

namespace glimmerpot
{
namespace
{
constexpr std::int64_t NEW_PLAYER_COINS = 1'000'000;
// Both damaged texts are JSON broken off in the middle, so no reader can take them for a complete
// record.
constexpr std::string_view DAMAGED_PROFILE = "{\"SoftCurrency\":55";
constexpr std::string_view DAMAGED_RECORD = "{\"data\":";

/// The profile on the device, as a launch finds it, beside the edges of its storage.
struct LocalSave : CloudTest
{
    static UserProfileVo& Profile() { return UserModel::Instance().UserProfileVo; }
    static std::string DataId() { return MainContextBootstrap::Instance().FirebaseDB->DataId(); }

    static bool IsNoticeOpen() { return ScreenHolder::Instance().IsPopupOpen(NoticePopupView::ID); }
    // Reads the view that is open now, so tests first assert IsNoticeOpen().
    static std::string NoticeText()
    {
        return ScreenHolder::Instance()
            .FindView<NoticePopupView>(NoticePopupView::ID)
            ->GetNode()
            .Require<Text>("Message")
            .GetText();
    }

    /// The game hands its changes to the disk without waiting, and hears of a refusal in a later frame.
    void AwaitTheDisk()
    {
        // A refusal is expected here, so this helper works only while the disk is full.
        EXPECT_FALSE(Services::Get<IPreferences>().FlushDurably());
        Wait(0.1);
    }

    // Opens the database file separately and returns the raw text, so it shows what reached the
    // disk and not what the game holds in memory.
    std::string StoredProfile() { return SqlitePreferences(DataPath("preferences.db")).GetString("UserProfileVo"); }

    /// Quits a player who has a history, and damages what is stored of it. Returns the player's data id.
    std::string DamageAfterPlaying(bool onTheDevice, bool inTheCloud)
    {
        Play();
        Profile().SoftCurrency = 555;
        Profile().Save();
        // The id comes from the running game and must be read before Quit().
        const std::string dataId = DataId();
        Quit();
        // The damage is done after quitting, so that the game's own saving cannot write over it.
        if (onTheDevice)
        {
            SqlitePreferences preferences(DataPath("preferences.db"));
            preferences.SetString("UserProfileVo", DAMAGED_PROFILE);
            preferences.Flush();
        }
        if (inTheCloud)
            SetRecord(dataId, std::string(DAMAGED_RECORD));
        return dataId;
    }

    /// What stopped the game, if anything did.
    std::string StoppedPlaying()
    {
        // An empty result means that the game is running and the caller has to quit it. After a
        // storage error it has already been ended here.
        try
        {
            Play();
            return {};
        }
        catch (const StorageError& error)
        {
            Crash();
            return error.what();
        }
    }
};
} // namespace

TEST_P(LocalSave, ProgressThatTheDiskRefusedIsStoredOnceThereIsRoomAndThePlayerIsToldOnce)
{
    Play();
    Drive("lobby\nopen Books");
    std::int64_t balance = 0;
    {
        // The disk is full until the end of this block, where the object's destructor makes room
        // again.
        const FullDisk fullDisk;
        Drive("set SoftCurrency 2000000\nwait 1");
        AwaitTheDisk();
        ASSERT_TRUE(IsNoticeOpen());
        EXPECT_THAT(NoticeText(), testing::HasSubstr(DataPath("preferences.db")));
        Drive("tap OkButton\nset SoftCurrency 3000000\nwait 5");
        EXPECT_FALSE(IsNoticeOpen()) << "the player has been told already";
        Drive("play 3");
        // Taken after the spins, while the disk still refuses, so this balance has not been stored
        // yet.
        balance = Profile().SoftCurrency;
        AwaitTheDisk();
    }
    // No further change asks for a save.
    Wait(UserModel::STORE_RETRY_SECONDS + 1);
    // Only the retry can have stored the balance by now, and crashing keeps a save on the way out
    // from hiding a retry that never ran.
    Crash();
    EXPECT_EQ(Json::Read<UserProfileVo>(StoredProfile()).SoftCurrency, balance);
    // Rules out a match in which both sides are just a new player's coins.
    EXPECT_NE(balance, NEW_PLAYER_COINS);
}

TEST_P(LocalSave, TheNoticeOfARefusalThatAPopupClosedUnreadComesBackAtRestWhileTheRefusalLasts)
{
    for (const bool roomComesFirst : {false, true})
    {
        Play();
        // In autoplay, one spin short of a level that unlocks no machine.
        Drive(fmt::format("lobby\n set OrderingType 0\n set WelcomeBonusCollected 1\n set PlayerLevel 10\n"
                          "set ExperienceCurrentLevel {}\n open Zozidida\n force 0\n hold Spin 1.3\n"
                          "until LevelUpPopup",
                          ProfileHelper::GetExperienceNeedForNextLevel(10) - 1));
        // An optional lets one branch give the room back in the middle of the test, while the
        // other keeps the disk full to the end of the pass.
        std::optional<FullDisk> fullDisk(std::in_place);
        Drive("set SoftCurrency 2000000\n wait 0.1");
        AwaitTheDisk();
        Drive("expect popups == [\"LevelUpPopup\", \"NoticePopup\"]");
        // Autoplay takes the reward, and the level-up closes every popup as it leaves.
        Drive("await popups == []");
        if (roomComesFirst)
        {
            fullDisk.reset();
            // Proves that the refusal is over before the machine goes on, so a notice that still
            // came back would be a stale one.
            EXPECT_TRUE(Services::Get<IPreferences>().FlushDurably());
            Drive("await machine.autoplay == true\n wait 20\n expect not popups has NoticePopup");
        }
        else
        {
            // While the refusal lasts, the notice has to return by itself once the machine is at
            // rest, and after OK it must stay away for the 20 seconds of autoplay that follow.
            Drive("await popups has NoticePopup\n expect popups == [\"NoticePopup\"]\n"
                  "expect machine.at_rest == true\n wait 1\n tap OkButton\n await machine.autoplay == true\n wait 20\n"
                  "expect not popups has NoticePopup");
        }
        Quit();
        // Deletes the stored data, so the next pass begins with a new player.
        std::filesystem::remove_all(DataPath(""));
    }
}

TEST_P(LocalSave, ADamagedRecordIsNeverReplacedUntilItsCopyIsKept)
{
    struct Case
    {
        bool onTheDevice;
        bool inTheCloud;
        std::string_view label;
    };
    for (const Case& damage : {Case{true, false, "UserProfileVo"}, Case{false, true, "uData-"}})
    {
        const std::string dataId = DamageAfterPlaying(damage.onTheDevice, damage.inTheCloud);
        // A file that has the folder's name makes it impossible to keep a copy, which is the case
        // in which the game must stop and not go on.
        Files::Replace(DataPath("damaged"), "a file where the copies' folder goes");

        const std::string reason = StoppedPlaying();
        EXPECT_THAT(reason, testing::HasSubstr(damage.label));
        EXPECT_THAT(reason, testing::HasSubstr(DataPath("damaged/")));
        if (damage.onTheDevice)
        {
            // The damaged text must still be there byte for byte, because no copy of it exists
            // yet.
            EXPECT_EQ(StoredProfile(), DAMAGED_PROFILE);
        }
        if (damage.inTheCloud)
        {
            EXPECT_EQ(Record(dataId), DAMAGED_RECORD);
        }

        // With the obstacle gone the copy can be kept, and the same launch now goes through.
        std::filesystem::remove(DataPath("damaged"));
        EXPECT_EQ(StoppedPlaying(), "");
        EXPECT_EQ(Profile().SoftCurrency, 555) << "the copy that is intact takes the damaged one's place";
        Quit();
        std::filesystem::remove_all(DataPath(""));
    }
}

TEST_P(LocalSave, APlayerWhoseProfileAndCloudCopyAreBothDamagedIsToldWhereTheCopiesAre)
{
    DamageAfterPlaying(true, true);
    Play();
    // With neither copy readable the player starts over, which is why this case needs a notice.
    EXPECT_EQ(Profile().SoftCurrency, NEW_PLAYER_COINS);
    ASSERT_TRUE(IsNoticeOpen());
    EXPECT_THAT(NoticeText(), testing::HasSubstr(DataPath("damaged")));

    Quit();
    Play();
    EXPECT_FALSE(IsNoticeOpen()) << "the new profile is the player's now";

    // Now just the device's profile is damaged, so the 555 coins come back from the cloud and
    // there is nothing to tell the player.
    DamageAfterPlaying(true, false);
    Play();
    EXPECT_EQ(Profile().SoftCurrency, 555);
    EXPECT_FALSE(IsNoticeOpen()) << "the cloud copy took the damaged profile's place";
}

// The name function returns one fixed name, and GoogleTest needs a different name for each
// parameter, so a second kind of cloud would need a function that tells them apart.
INSTANTIATE_TEST_SUITE_P(Clouds, LocalSave, testing::Values(CloudKind::Embedded),
                         [](const auto&) { return "Embedded"; });
} // namespace glimmerpot
