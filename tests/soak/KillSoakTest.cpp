#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "game/common/MachineInfo.hpp"
#include "platform/core/RandomSource.hpp"
#include "platform/scene/Time.hpp"
#include "tests/soak/Soak.hpp"
#include "tests/support/GameTest.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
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

TEST_F(KillSoak, AtMostTheLastSecondOfPlayIsMissing)
{
    constexpr std::size_t FRAMES_KEPT = Time::FRAMES_PER_SECOND + 3;
    Drive("lobby\n set SoftCurrency 5000000000");
    for (int round = 0; round < SoakRounds(3); ++round)
    {
        Drive(fmt::format("open {}\n wait 1.1", MACHINES[m_random.Range(0, 10)].Name()));
        std::deque<std::int64_t> recent{ProfileHelper::GetSoftCurrency()};
        const ListenerId recording = m_driver.SignalStepped.AddListener({}, [&] {
            recent.push_back(ProfileHelper::GetSoftCurrency());
            if (recent.size() > FRAMES_KEPT)
                recent.pop_front();
        });
        Drive(fmt::format("hold Spin 1.3\n wait {}", m_random.Range(0.0f, 20.0f)));
        m_driver.SignalStepped.RemoveListener(recording);

        Drive("restart killed\n until LoadGame/LoadGameLogin");
        ASSERT_NE(std::ranges::find(recent, ProfileHelper::GetSoftCurrency()), recent.end()) << "round " << round;
    }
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
