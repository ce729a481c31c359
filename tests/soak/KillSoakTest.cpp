#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/model/user/WheelSpinVO.hpp"
#include "app/screens/luckyWheel/WheelLedger.hpp"
#include "game/LevelEngine.hpp"
#include "game/common/MachineInfo.hpp"
#include "platform/core/RandomSource.hpp"
#include "platform/host/services/SandboxStore.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Time.hpp"
#include "tests/soak/Soak.hpp"
#include "tests/support/GameTest.hpp"
#include "tools/drive/PlainPlayer.hpp"
#include "tools/drive/Pointer.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

namespace glimmerpot
{
namespace
{
class KillSoak : public GameTest
{
protected:
    KillSoak() : GameTest({.seed = SoakSeed()}) {}

    /// Runs a script in a driver process of its own on this test's data, and kills that without warning.
    void RunAndKill(const std::string& script, int milliseconds)
    {
        const std::string scriptFile = DataPath() + "/script";
        std::ofstream(scriptFile) << script;
        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("glimmerpot-drive");
        const std::string seed = std::to_string(m_random.Range(1, 1'000'000'000));
        const char* words[] = {program.c_str(),    "--data-dir", DataPath().c_str(), "--seed", seed.c_str(),
                               scriptFile.c_str(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, words[0], nullptr, nullptr, const_cast<char**>(words), environ), 0);
        usleep(milliseconds * 1000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the script ended by itself";
    }

    void ExpectNothingDamaged() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(DataPath()))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
    }

    RandomSource m_random{SoakSeed()};
};

/// Paid spins of known wins on every machine, some gambled, some filling a level, some starting a feature, each killed
/// at a moment of its own. The books enter the bet and the win at the press, each guess of the card game as the stake
/// changes, and the reward of every level reached.
class KillLedgerSoak : public KillSoak
{
protected:
    /// Longer than a spin with a celebration, a gamble and a level-up.
    static constexpr int LONGEST_ROUND = 16 * Time::FRAMES_PER_SECOND;
    static constexpr int GUESSES = 3;

    void SetUp() override
    {
        Drive("lobby\n set WelcomeBonusCollected 1\n set PlayerLevel 50\n set SoftCurrency 100000000000\n ledger");
        m_frames = m_driver.SignalStepped.AddListener({}, [this] { ++m_frame; });
    }

    void TearDown() override { m_driver.SignalStepped.RemoveListener(m_frames); }

    bool IsTimeUp() const { return m_frame >= m_killFrame; }

    /// Plays as a plain player would until the condition holds or the round's time is up.
    void PlayUntil(const std::function<bool()>& isDone)
    {
        PlainPlayer(m_driver).PlayUntil([&] { return IsTimeUp() || isDone(); });
    }

    void Book(std::int64_t coins) { m_driver.BookedBalance += coins; }

    /// The reward of every level above `from` that the player has reached.
    static std::int64_t RewardsAbove(int from)
    {
        std::int64_t rewards = 0;
        for (int level = from + 1; level <= ProfileHelper::GetPlayerLevel(); ++level)
            rewards += ProfileHelper::GetLevelUpRewardByPlayerLevel(level);
        return rewards;
    }

    void Gamble()
    {
        PlayUntil([] { return LevelEngine::Instance().AwaitsPress() && Pointer::FindTarget("Gamble"); });
        if (IsTimeUp())
            return;
        Drive(fmt::format("switch RISK_ALWAYS_WIN {}\n tap Gamble", m_random.Range(0, 2) ? "on" : "off"));
        for (int guess = 0; guess < GUESSES && !IsTimeUp() && LevelEngine::Instance()._currentWin > 0; ++guess)
        {
            PlayUntil([] { return Pointer::FindTarget("RedButton").has_value(); });
            if (IsTimeUp())
                return;
            const std::int64_t stake = LevelEngine::Instance()._currentWin;
            Drive("tap RedButton");
            Book(LevelEngine::Instance()._currentWin - stake);
        }
    }

    ListenerId m_frames = 0;
    int m_frame = 0;
    int m_killFrame = 0;
};

TEST_F(KillLedgerSoak, AfterAKillTheBalanceIsWhatTheBooksSay)
{
    constexpr int MULTIPLES[] = {2, 4, 20};
    for (int round = 0; round < SoakRounds(24); ++round)
    {
        const bool isFeature = round % 4 == 3;
        constexpr std::string_view FEATURES[] = {"RariDodod", "Books", "DureZuzera", "Lucky", "Tigers", "Hunters"};
        // All but RariDodod, some of whose records of a multiple begin its basket game.
        constexpr std::string_view LINES[] = {"Zozidida",   "Books",       "DureZuzera", "Zizavavad81", "Lucky",
                                              "DudodAzev2", "DiruzOravid", "Tigers",     "Hunters"};
        const std::string_view machine =
            isFeature ? FEATURES[round / 4 % std::size(FEATURES)] : LINES[round % std::size(LINES)];
        SCOPED_TRACE(fmt::format("round {} on {}", round, machine));
        Drive(fmt::format("open {}\n wait 1.1", machine));
        if (m_random.Range(0, 3) == 0)
        {
            const std::int64_t need = ProfileHelper::GetExperienceNeedForNextLevel(ProfileHelper::GetPlayerLevel());
            Drive(fmt::format("set ExperienceCurrentLevel {}", need - 1));
        }
        const int multiple = MULTIPLES[m_random.Range(0, 3)];
        const int level = ProfileHelper::GetPlayerLevel();
        const std::int64_t bet = LevelEngine::Instance()._bet;
        // Every step of a spin over the rounds, and a moment of its own in each.
        m_frame = 0;
        m_killFrame = (round * 41 + m_random.Range(0, 41)) % LONGEST_ROUND;

        Drive(isFeature ? "force feature\n tap Spin" : fmt::format("force {}\n tap Spin", multiple));
        if (!isFeature)
            Book((multiple - 1) * bet);
        if (!isFeature && m_random.Range(0, 2) == 0)
            Gamble();
        PlayUntil([] { return false; });
        if (isFeature)
        {
            // What a feature will pay is not known in advance: the books take what is owed at the kill.
            const UserProfileVo& profile = ProfileHelper::Profile();
            m_driver.BookedBalance = profile.SoftCurrency + profile.OwedWin + profile.OwedLevelUpReward;
        }
        else
            Book(RewardsAbove(level));

        Drive("restart killed\n lobby\n reconcile");
    }
}

TEST_F(KillLedgerSoak, AKilledWheelOrPurchaseLeavesTheBalanceThatTheBooksSay)
{
    struct Killed
    {
    };
    const Object watcher;
    m_driver.SignalStepped.AddListener(watcher, [this] {
        if (m_frame == m_killFrame)
            throw Killed();
    });
    int kills = 0;
    for (int round = 0; round < SoakRounds(8); ++round)
    {
        const bool isWheel = round % 2 == 0;
        SCOPED_TRACE(fmt::format("round {}, {}", round, isWheel ? "the wheel" : "a purchase"));
        Drive("lobby");
        const std::int64_t pack = ProfileHelper::GetCreditsValueByGameProductId("SHOP_ITEM_1");
        const auto payments = [] {
            StoreLedger& ledger = Services::Get<SandboxStore>().Ledger();
            return ledger.Count(StoreLedger::State::Paid) + ledger.Count(StoreLedger::State::Finished);
        };
        const std::int64_t paymentsBefore = payments();
        std::optional<WheelSpinVO> owed;
        const ListenerId following = m_driver.SignalStepped.AddListener({}, [&] {
            // The record is there from the sign-in on.
            if (const WheelSpinVO* spin = UserModel::Find() ? WheelLedger::Owed() : nullptr)
                owed = *spin;
        });
        m_frame = 0;
        // Over the rounds, every step of the one and of the other.
        const int window = (isWheel ? 14 : 6) * Time::FRAMES_PER_SECOND;
        m_killFrame = 1 + (round / 2 * window / 4 + m_random.Range(0, window / 4)) % window;
        try
        {
            Drive(isWheel
                      ? "set LuckySpinPointer 4\n await target SpinButton\n tap SpinButton\n until LuckyWheelPopup\n"
                        "wait 2\n tap SpinButton\n until WheelWinPopUp\n wait 1.5\n tap CollectButton\n wait 3"
                      : "show ShopPopup\n wait 0.7\n tap Pack1\n tap ShopPopup/BuyButton\n tap SandboxBuy\n"
                        "await target ClaimButton\n tap ClaimButton\n wait 3");
        }
        catch (const Killed&)
        {
            ++kills;
        }
        // A script that ended first is killed at its end.
        m_killFrame = -1;
        // The coins of a payment are the player's once the store has taken it; a wheel's once it is collected.
        Book((payments() - paymentsBefore) * pack);
        if (owed && !WheelLedger::Owed())
            Book(owed->PrizeOf(owed->WinId));

        if (!isWheel)
            Drive("restart killed\n lobby\n wait 3\n lobby\n reconcile");
        else
        {
            // Only as far as the lobby's first frame, so that a wheel that comes back stays open.
            Drive("restart killed\n await target GuestButton\n tap GuestButton\n await screen == MainMenuScreen\n"
                  "reconcile");
            if (const WheelSpinVO* spin = WheelLedger::Owed())
            {
                // A wheel that has drawn its segment turns by itself.
                if (!spin->IsPaid() && spin->WinId == 0)
                    Drive("until LuckyWheelPopup\n wait 2\n tap SpinButton");
                owed.reset();
                Drive("until WheelWinPopUp\n wait 1.5\n tap CollectButton\n wait 1");
                Book(owed->PrizeOf(owed->WinId));
                Drive("reconcile");
            }
        }
        m_driver.SignalStepped.RemoveListener(following);
    }
    EXPECT_GE(kills, SoakRounds(8) / 2) << "most scripts ended before their kill";
}

TEST_F(KillSoak, AKilledProcessLeavesAProfileThatLoadsAndEveryPurchaseIsGrantedOnce)
{
    std::string shopping = "lobby\n";
    for (int i = 0; i < 200; ++i)
        for (const char* product : {"SHOP_ITEM_1", "LUCKY_WHEEL_RESPIN_1", "SHOP_ITEM_2"})
            shopping += fmt::format("buy {}\n await target SandboxBuy\n tap SandboxBuy\n wait 1\n lobby\n", product);

    Drive("lobby");
    for (int round = 0; round < SoakRounds(3); ++round)
    {
        m_driver.End(Driver::Ending::Orderly);
        RunAndKill(shopping, m_random.Range(10, 400));
        m_driver.Launch();
        Drive("lobby\n wait 3\n lobby\n expect transactions.paid == 0\n expect errors == []");

        const UserProfileVo& profile = ProfileHelper::Profile();
        const std::set<std::string> distinct(profile.GrantedTransactionIds.begin(),
                                             profile.GrantedTransactionIds.end());
        ASSERT_EQ(m_driver.Query("transactions.finished"), profile.ProductsOwnedList.size()) << "round " << round;
        ASSERT_EQ(distinct.size(), profile.GrantedTransactionIds.size());
        ExpectNothingDamaged();
    }
}
} // namespace
} // namespace glimmerpot
