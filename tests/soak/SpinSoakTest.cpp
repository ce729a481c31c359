/*
 * Plays single spins on each machine and checks them in two ways: after each spin the balance must
 * match a sum kept by the test, and at the end the spread of payouts must match the odds table.
 * Each spin adds one to m_seen and its probabilities to m_expected, both keyed by ClassOf, and
 * ExpectSharesToFit compares the two after the last spin.
 */
#include "app/components/BrainScript.hpp"
#include "game/common/Coins.hpp"
#include "game/common/WinExpectationVo.hpp"
#include "game/components/SlotMachine.hpp"
#include "tests/soak/Soak.hpp"
#include "tests/support/GameTest.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

namespace glimmerpot
{
namespace
{
class SpinSoak : public GameTest, public testing::WithParamInterface<std::size_t>
{
protected:
    SpinSoak() : GameTest({.seed = SoakSeed()}) {}

    static const MachineInfo& Info() { return MACHINES[GetParam()]; }

    /// Multipliers in tenths; every feature, whatever its code, counts as -1.
    static int ClassOf(float multiplier)
    {
        return multiplier < 0 ? -1 : static_cast<int>(std::lround(multiplier * 10));
    }

    /// Adds one spin's odds under the brain that drew it.
    void Expect(int brainType)
    {
        const WinExpectationVo& table = *std::ranges::find(m_tables, brainType, &WinExpectationVo::BrainType);
        // The spin starts out wholly in class 0, and each row takes its share from there. SumCount
        // is read as a running total capped at SampleCount: with 1000 samples and sums of 100, 250
        // and 1200, the shares are 0.1, 0.15 and 0.75, which leaves nothing for class 0.
        m_expected[0] += 1;
        int covered = 0;
        for (const MultiplierChanceVo& row : table.MultiplierChanceList)
        {
            const int upTo = std::min(row.SumCount, table.SampleCount);
            const double chance = static_cast<double>(upTo - std::exchange(covered, upTo)) / table.SampleCount;
            m_expected[ClassOf(row.Multiplier)] += chance;
            m_expected[0] -= chance;
        }
    }

    void ExpectSharesToFit()
    {
        for (const auto& [tenths, count] : m_seen)
            EXPECT_TRUE(m_expected.contains(tenths)) << count << " spins paid " << tenths << " tenths";
        // The tolerance grows with the square root of the expected count, as random scatter does:
        // 100 expected spins may be off by 53, and 4 by 13. The added 3 leaves room for classes
        // that are rarely due.
        for (const auto& [tenths, expected] : m_expected)
            EXPECT_NEAR(m_seen[tenths], expected, 5 * std::sqrt(expected) + 3) << tenths << " tenths";
    }

    std::vector<WinExpectationVo> m_tables = WinExpectationVo::CreateWinExpectations(Info().id);
    std::map<int, double> m_expected;
    std::map<int, int> m_seen;
};

TEST_P(SpinSoak, EveryCoinIsAccountedForAndTheSharesFitTheTable)
{
    WinExpectationVo::RecountWinExpectationsList(m_tables);
    Drive(fmt::format("lobby\n set PlayerLevel 20\n set SoftCurrency 100000000000\n open {}", Info().Name()));
    const MachineRules& rules = LevelEngine::Instance().Rules();
    // Read once and then carried forward by the test's own sums, so that a wrong balance cannot
    // slip in by rereading the profile.
    std::int64_t balance = m_driver.Query("profile.SoftCurrency");
    for (int left = SoakRounds(20); left > 0; --left)
    {
        m_answers.clear();
        Drive("play 1");
        const Answer spin = Answer::parse(m_answers.back());
        const std::int64_t bet = spin["bet"];
        const std::int64_t win = spin["win"];
        balance += win - bet + spin["other"].get<std::int64_t>();
        ASSERT_EQ(spin["after"], balance) << spin;

        const WinList wins = rules.Evaluate(rules.MakeGrid(spin["symbols"].get<std::vector<int>>()));
        const bool hasBaskets = spin["feature"] && Info().id == MachineId::RariDodod;
        // A basket feature is classed by what it paid. Spins without a feature are classed by the
        // recomputed wins, so a Tigers jackpot does not shift their class.
        ++m_seen[hasBaskets        ? ClassOf(static_cast<float>(win) / static_cast<float>(bet))
                 : spin["feature"] ? -1
                                   : ClassOf(TotalMultiplier(wins))];
        Expect(BrainScript::Instance().IsLooseBrainActive ? WinExpectationVo::WIN_EXPECTATION_BRAIN_LOOSE
                                                          : WinExpectationVo::WIN_EXPECTATION_BRAIN_NORMAL);
        // Tigers may add its jackpot.
        if (!spin["feature"])
        {
            ASSERT_TRUE(win == TotalWin(wins, bet) || (Info().id == MachineId::Tigers && win > TotalWin(wins, bet)))
                << spin;
        }
    }
    EXPECT_EQ(m_driver.Errors(), std::vector<std::string>());
    ExpectSharesToFit();
}

INSTANTIATE_TEST_SUITE_P(, SpinSoak, testing::Range<std::size_t>(0, MACHINES.size()),
                         [](const auto& each) { return std::string(MACHINES[each.param].Name()); });
} // namespace
} // namespace glimmerpot
