/*
 * Checks the player's progress: coins, spins, bets, experience, level-ups and the bonuses that
 * grow with the level. Tests set the profile to a point next to a boundary, make one change
 * through ProfileHelper and compare the exact result. The pending level-up and the selected bet
 * are kept outside the profile, so tests that repeat a change set those as well.
 */
#include "tests/app/model/economy/EconomyTest.hpp"

#include <gtest/gtest.h>

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
using Balance = EconomyTest;
using Bets = EconomyTest;
using Experience = EconomyTest;
using Incomes = EconomyTest;
using Amounts = std::vector<std::int64_t>;

TEST_F(Balance, ListenersHearOfAChangeOnceItIsComplete)
{
    std::vector<std::string> heard;
    ProfileHelper::SIGNAL_USER_PROFILE_CHANGED().AddListener(m_listener, [&] { heard.push_back("profile"); });
    ProfileHelper::SIGNAL_SOFTCURRENCY_BALANCE_CHANGED().AddListener(
        m_listener, [&](std::int64_t change, const std::string& source, bool animated) {
            heard.push_back(
                fmt::format("{} {} {} -> {} v{}", change, source, animated, Profile().SoftCurrency, Profile().Version));
        });
    // Each change sends the profile signal first and the balance signal second, and by then both
    // the balance and the version are new. From 1,000,000 coins, 500 more make 1,000,500. Taking
    // 2,000,000 then leaves -999,500, as the balance does not stop at zero.
    ProfileHelper::AddSoftCurrency(500, CurrencyDispatcher::DEFAULT, true);
    ProfileHelper::AddSoftCurrency(-2'000'000, CurrencyDispatcher::CITY);

    EXPECT_EQ(heard, (std::vector<std::string>{"profile", "500 DEFAULT true -> 1000500 v1", "profile",
                                               "-2000000 CITY false -> -999500 v2"}));
    // The best balance keeps its peak when coins are spent.
    EXPECT_EQ(Profile().CreditBestDealMaxAchieved, 1'000'500);
}

TEST_F(Balance, SumsNeverWrapAround)
{
    // One below the limit, so that the next gain has to stop at INT64_MAX. The coins do the same,
    // because the profile already holds some when INT64_MAX is added.
    Profile().ExperienceTotal = INT64_MAX - 1;
    ProfileHelper::AddExperience(50'000);
    ProfileHelper::AddSoftCurrency(INT64_MAX, CurrencyDispatcher::DEFAULT);

    EXPECT_EQ(Profile().ExperienceTotal, INT64_MAX);
    EXPECT_EQ(ProfileHelper::GetSoftCurrency(), INT64_MAX);
}

TEST_F(Balance, SpinsAreCountedByMachineAndShortenThePauseAfterAPurchase)
{
    Profile().SlotsStats = {{"SlotDefBooks", 10}};
    Profile().SpinsAfterPurchaseCounter = 1;
    ProfileHelper::ReportSpin("SlotDefBooks");
    ProfileHelper::ReportSpin("SlotDefLucky");

    EXPECT_EQ(ProfileHelper::GetSlotsStats("SlotDefBooks").Spins, 11);
    EXPECT_EQ(ProfileHelper::GetSlotsStats("SlotDefTigers").Spins, 0);
    // The list began with one machine. Spinning SlotDefLucky added the second, and merely asking
    // for SlotDefTigers added the third, so this check depends on the query above.
    EXPECT_EQ(Profile().SlotsStats.size(), 3u);
    // The total is 11 + 1 and includes the 10 stored spins, while the session counts just the two
    // made here.
    EXPECT_EQ(ProfileHelper::GetTotalSpins(), 12);
    EXPECT_EQ(ProfileHelper::GetTotalSpinsOnSession(), 2);
    // The pause was 1 and two spins were made, so it stops at 0 and does not go negative.
    EXPECT_EQ(Profile().SpinsAfterPurchaseCounter, 0);
}

TEST_F(Bets, LevelAndBalanceOpenTheLadder)
{
    struct Case
    {
        int level;
        std::int64_t balance, min, max;
        std::size_t steps;
        Amounts super;
    };
    // The level alone sets the ordinary bets: at level 2 even 10 billion coins leave a single
    // step. The balance opens super bets on top. At level 20, one coin short of 100,000,000 opens
    // none, the full amount opens 20,000,000, and 250,000,000 adds 30,000,000.
    const Case cases[] = {
        {2, 10'000'000'000, 50'000, 50'000, 1, {}},
        {3, 0, 50'000, 100'000, 2, {}},
        {19, 10'000'000'000, 50'000, 5'000'000, 9, {}},
        {20, 99'999'999, 100'000, 10'000'000, 9, {}},
        {20, 100'000'000, 100'000, 10'000'000, 9, {20'000'000}},
        {20, 250'000'000, 100'000, 10'000'000, 9, {20'000'000, 30'000'000}},
        {5000, INT64_MAX, 50'000'000, 500'000'000'000, 13, {}},
    };
    for (const Case& c : cases)
    {
        Profile().PlayerLevel = c.level;
        // Starting from zero makes the added amount the whole balance, without the previous case's
        // coins.
        Profile().SoftCurrency = 0;
        ProfileHelper::AddSoftCurrency(c.balance, CurrencyDispatcher::DEFAULT);

        const BetInfoVo& info = ProfileHelper::BetInfo();
        EXPECT_EQ(std::tuple(info.MinBet, info.MaxBet, info.BetListByLevel.size(), info.BetListSuperBet),
                  std::tuple(c.min, c.max, c.steps, c.super));
        // Without super bets the highest super bet equals the highest ordinary one, so callers can
        // use it as the upper limit either way.
        EXPECT_EQ(info.MaxSuperBet, c.super.empty() ? c.max : c.super.back());
        EXPECT_EQ(info.BetListAll.size(), 25u);
    }
}

TEST_F(Bets, TheStoredBetIsBroughtWithinReach)
{
    // A stored bet that is a step within reach is kept. 75,000 lies between two steps and becomes
    // 200,000, not a neighbouring step. 30,000,000 is more than 100,000,000 coins open at level
    // 20, so it falls to 20,000,000.
    const std::tuple<int, std::int64_t, std::int64_t> cases[] = {
        {5, 0, 50'000}, {5, 75'000, 200'000}, {5, 100'000, 100'000}, {20, 30'000'000, 20'000'000}};
    std::int64_t& selected = GameModel::Instance()._GameStateVo.CurrentSelectedBet;
    Profile().SoftCurrency = 100'000'000;
    for (const auto& [level, stored, expected] : cases)
    {
        Profile().PlayerLevel = level;
        selected = stored;
        EXPECT_EQ(ProfileHelper::GetLastUsedBet("SlotDefBooks"), expected);
        // selected refers to the game state itself, so this shows that the corrected bet was also
        // written back.
        EXPECT_EQ(selected, expected);
    }
}

TEST_F(Experience, RequirementsFollowTheTableAndThenTheCurve)
{
    // Up to level 12 the figures are round ones from the table, and 19,786,161 at level 13 comes
    // from the curve. From level 1000 the requirement stops growing.
    const std::pair<int, std::int64_t> cases[] = {
        {1, 250'000},      {11, 12'000'000},     {12, 16'000'000},          {13, 19'786'161},         {20, 62'057'982},
        {30, 181'994'142}, {100, 4'441'410'462}, {1000, 2'000'000'000'000}, {1001, 2'000'000'000'000}};
    for (const auto& [level, need] : cases)
        EXPECT_EQ(ProfileHelper::GetExperienceNeedForNextLevel(level), need) << level;
}

TEST_F(Experience, OneGainCanFillSeveralLevels)
{
    int changes = 0;
    ProfileHelper::SIGNAL_USER_PROFILE_CHANGED().AddListener(m_listener, [&] { ++changes; });
    ProfileHelper::AddExperience(249'999);
    EXPECT_FALSE(ProfileHelper::LastLevelUpInfo().IsLevelUp);
    // The total becomes 900,000. That pays the 250,000 of level 1 and all of level 2, and what
    // remains is a quarter of level 3.
    ProfileHelper::AddExperience(650'001);

    const LevelUpVo& info = ProfileHelper::LastLevelUpInfo();
    EXPECT_EQ(info.Levels, (std::vector{2, 3}));
    EXPECT_EQ(info.LevelUpReward, 500'000);
    EXPECT_TRUE(info.IsLevelUp && info.IsFirstLevelUpThisSession);
    EXPECT_EQ(ProfileHelper::GetLevelProgress(), 0.25f);
    EXPECT_EQ(Profile().ExperienceTotal, 900'000);
    // The signal is sent once for each gain, however many levels it fills.
    EXPECT_EQ(changes, 2);
}

TEST_F(Experience, ALevelWorthFewerThanSixSpinsIsQuiet)
{
    // Level 12 needs 16,000,000. Divided by 2,666,666 that is just over six gains, so the level-up
    // is shown, and by 2,666,667 just under six, so it is quiet. A gain of 0 must not break the
    // division and counts as quiet.
    for (const auto& [gain, quiet] : {std::pair{2'666'666, false}, {2'666'667, true}, {0, true}})
    {
        Profile().PlayerLevel = 12;
        // Starts exactly one gain below the requirement, so each case rises by one level, even the
        // one that gains nothing.
        Profile().ExperienceCurrentLevel = 16'000'000 - gain;
        // Marks the previous level-up as shown. While it is pending, new levels are added to its
        // list, and Levels would no longer be just 13.
        ProfileHelper::LastLevelUpInfo().IsLevelUp = false;
        ProfileHelper::AddExperience(gain);

        EXPECT_EQ(ProfileHelper::LastLevelUpInfo().IsQuietLevelUp, quiet) << gain;
        EXPECT_EQ(ProfileHelper::LastLevelUpInfo().Levels, std::vector{13});
    }
    EXPECT_FALSE(ProfileHelper::LastLevelUpInfo().IsFirstLevelUpThisSession);
}

TEST_F(Experience, ALevelUpNotYetShownKeepsItsRewardAndItsPopup)
{
    Profile().ExperienceCurrentLevel = 249'999;
    ProfileHelper::AddExperience(1);
    // This gain fills level 2 in one go and would be quiet by itself. The first level-up, reached
    // with a gain of 1, was not quiet and is still waiting, so the two are joined and shown.
    ProfileHelper::AddExperience(500'000);

    const LevelUpVo& info = ProfileHelper::LastLevelUpInfo();
    EXPECT_EQ(info.Levels, (std::vector{2, 3}));
    EXPECT_EQ(info.LevelUpReward, 500'000);
    EXPECT_FALSE(info.IsQuietLevelUp);
    EXPECT_TRUE(info.IsFirstLevelUpThisSession);
}

TEST_F(Incomes, BonusesGrowWithTheLevelAndKeepTheirFloatNoise)
{
    const std::tuple<int, std::int64_t, std::int64_t, std::int64_t> cases[] = {
        {1, 200'000, 300'000, 2'000'000},
        {45, 11'600'000, 17'400'000, 116'000'000},
        {1000, 5'000'000'000, 7'500'000'256, 50'000'000'000}};
    // The daily bonus is one and a half times the hourly one and passes through a float. Near 7.5
    // billion floats lie 512 apart, so 7,500,000,000 becomes 7,500,000,256. The wheel's tenfold
    // amount comes out exact.
    for (const auto& [level, hourly, daily, wheel] : cases)
    {
        EXPECT_EQ(ProfileHelper::GetIncomecHourlyCreditsBasic(level), hourly);
        Profile().PlayerLevel = level;
        EXPECT_EQ(ProfileHelper::GetIncomecDailyBonussBasic(), daily);
        EXPECT_EQ(ProfileHelper::GetIncomeCreditsLuckyWeheelBase(), wheel);
    }
}

TEST_F(Incomes, WheelPrizesAreRoundedFromSinglePrecision)
{
    // Dividing a whole number of coins by 1e6 gives the same double as the decimal literal, so the
    // lists can be compared without a margin.
    const auto millions = [](std::int64_t (*prize)(int)) {
        std::vector<double> prizes;
        for (int id = 1; id <= 10; ++id)
            prizes.push_back(static_cast<double>(prize(id)) / 1e6);
        return prizes;
    };
    EXPECT_EQ(millions(ProfileHelper::GetIncomeCreditsLuckyWheelById),
              (std::vector<double>{6, 4, 2.8, 2, 1.5, 1.1, 0.8, 0.7, 0.6, 0.5}));
    EXPECT_EQ(millions(ProfileHelper::GetIncomeCreditsDealOfFunById),
              (std::vector<double>{1400, 960, 670, 480, 360, 260, 190, 170, 140, 120}));

    // Three quarters of 50 billion is just under 37.5 billion as a float.
    Profile().PlayerLevel = 1000;
    // The nearest float is 37,499,998,208. Rounded to two digits, that gives 37 billion and not
    // 38.
    EXPECT_EQ(ProfileHelper::GetIncomeCreditsLuckyWheelById(5), 37'000'000'000);
}

TEST_F(Incomes, AnUnknownSegmentPaysNothingAndIsReported)
{
    // Segments run from 1 to 10, so 11 is the first id past the end.
    EXPECT_EQ(ProfileHelper::GetIncomeCreditsLuckyWheelById(11), 0);
    EXPECT_EQ(m_analytics->exceptions,
              std::vector<std::string>{
                  "Profilehelper/GetIncomeCreditsLuckyWheelById/ error: selected id: 11nemam definiciu kolesa"});
}
} // namespace
} // namespace glimmerpot
