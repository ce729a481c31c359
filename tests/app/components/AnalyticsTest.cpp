/*
 * Sends events through AnalyticsWrapper and reads back either the analytics file or the counters.
 * The counters are kept twice, for the current series of spins and for the whole run, and closing
 * a series clears only the first. Events carry the player's parameters once a profile is signed
 * in; the last test checks how the level among them is rounded.
 */
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/PlayStatistics.hpp"
#include "app/components/PlayerParameters.hpp"
#include "platform/host/services/AnalyticsFile.hpp"
#include "platform/storage/DataDirectory.hpp"
#include "tests/support/GameTest.hpp"

namespace glimmerpot
{
namespace
{
struct AnalyticsTest : GameTest
{
    /// Empty when there is none.
    std::string File(const char* name = "analytics.jsonl")
    {
        // Lets the game run briefly so that events just sent are in the file.
        Drive("wait 0.1");
        return Services::Get<DataDirectory>().Read(name).value_or("");
    }

    std::string ParametersSentWith(const std::string& buttonName)
    {
        AnalyticsWrapper::TrackButtonClick(buttonName);
        const std::string file = File();
        // Finds the latest click and cuts it off at the end of its line. Without one, start is
        // npos and substr throws std::out_of_range, which fails the test.
        const std::size_t start = file.rfind(R"("event":"button_click")");
        return file.substr(start, file.find('\n', start) - start);
    }
};
} // namespace

TEST_F(AnalyticsTest, EventsCarryThePlayersStateOnlyAfterSignIn)
{
    EXPECT_EQ(ParametersSentWith("A/B"), R"("event":"button_click","parameters":{"button_name":"A/B"}})");
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // change the last digit.
    Drive("lobby\n set SoftCurrency 9007199254740993");
    const std::string line = ParametersSentWith("C/D");
    EXPECT_NE(
        line.find(
            R"("button_name":"C/D","level":1,"player_level_progress":1.0,"player_credits":9007199254740993,"player_session":1,"player_min_bet":)"),
        line.npos)
        << line;
    EXPECT_EQ(AnalyticsWrapper::GetAnyEventProperies().size(), 12u);
}

TEST_F(AnalyticsTest, TheFileStaysWithinItsBound)
{
    // The byte 0xFF is not valid UTF-8, and the event must be written all the same. 150 events of
    // 10,000 characters make about 1.5 MB.
    for (int event = 0; event < 150; ++event)
        AnalyticsWrapper::TrackButtonClick(std::string(10'000, 'x') + "\xFF" + std::to_string(event));
    EXPECT_NE(File().find("149\""), std::string::npos);
    EXPECT_LE(File().size(), AnalyticsFile::MAX_FILE_BYTES);
    EXPECT_LE(File("analytics.jsonl.1").size(), AnalyticsFile::MAX_FILE_BYTES);
}

TEST_F(AnalyticsTest, ClosingASeriesResetsItsCountersButNotTheRuns)
{
    // The end is reported with the bet taken off but the win not yet added: 100 becomes 90, and 90
    // + 50 = 140 starts the next spin.
    const auto spin = [](std::int64_t balance, float multiplier) {
        AnalyticsWrapper::ReportSpinStart(balance, 10, false);
        AnalyticsWrapper::ReportSpinEnd(balance - 10, static_cast<std::int64_t>(10 * multiplier), multiplier, false);
    };
    spin(100, 5);
    spin(140, 20);
    AnalyticsWrapper::TrackSpinEnd("button_back");
    spin(330, 0);

    const PlayStatistics& statistics = AnalyticsWrapper::Statistics();
    using Classes = decltype(PlayCounters::spinsPerClass);
    EXPECT_EQ(statistics.series.spinsPerClass, (Classes{{"lose", 1}}));
    // 330 - 10 from the spin after the close; the run still remembers 90 from the first spin.
    EXPECT_EQ(statistics.series.lowestBalance, 320);
    EXPECT_EQ(statistics.run.spinsPerClass, (Classes{{"fire", 1}, {"mega", 1}, {"lose", 1}}));
    EXPECT_EQ(std::tuple(statistics.run.lowestBalance, statistics.run.won.longestStreak, statistics.run.won.streak),
              std::tuple(90, 2, 0));
}

TEST(PlayerParameters, LevelProgressIsRoundedToSevenDigitsAndThenFourDecimals)
{
    EXPECT_EQ(PlayerParameters::LevelWithProgress(3, 0.123456f), 3.1235f);
    // Seven digits give 3.123450, which then rounds up to 3.1235; rounding once would give 3.1234.
    // For 1234.5678 the first rounding already leaves 1234.568.
    EXPECT_EQ(PlayerParameters::LevelWithProgress(3, 0.1234497f), 3.1235f);
    EXPECT_EQ(PlayerParameters::LevelWithProgress(12, 0.5f), 12.5f);
    EXPECT_EQ(PlayerParameters::LevelWithProgress(1234, 0.5678f), 1234.568f);
}
} // namespace glimmerpot
