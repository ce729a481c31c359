/*
 * Pins down how numbers, prices, times and colours turn into text and back, mostly through tables
 * of inputs and exact results. The helpers are called without an engine, so those tests are plain
 * TEST cases. Only the counting label needs frames to pass and therefore has a fixture on
 * EngineTest, where Wait moves the count along between checks.
 */
#include "External_Assets/Utils/ColorHelper.hpp"
#include "External_Assets/Utils/DebugLog.hpp"
#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/StringHelper.hpp"
#include "External_Assets/Utils/TextHelper.hpp"
#include "External_Assets/Utils/time/DateTimeHelper.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/EngineTest.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
TEST(StringHelper, GroupsMoneyWithCommas)
{
    // INT64_MIN has no positive counterpart in 64 bits, so the sign cannot be dropped by simply
    // negating the value.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},        {999, "999"},           {-999, "-999"},
        {1000, "1,000"}, {-123'456, "-123,456"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(StringHelper::FormatCurrency(value), text);
    EXPECT_EQ(StringHelper::FormatCurrency(-5, true), "$-5");
}

TEST(StringHelper, ShortensLargeNumbers)
{
    // Halves round away from zero, even for 1150, where 1.15 as a double lies just below the half.
    // The unit is chosen before rounding, so 999,999 becomes 1000K and not 1M. B is the largest
    // unit, and negative numbers are grouped instead of shortened.
    const std::pair<double, const char*> cases[] = {
        {999, "999"},       {1000, "1K"},        {1049, "1K"},    {1150, "1.2K"},    {1250, "1.3K"},
        {999'999, "1000K"}, {1'550'000, "1.6M"}, {2.5e9, "2.5B"}, {5e14, "500000B"}, {-2000, "-2,000"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(StringHelper::FormatNumberToShortString(value), text);
    EXPECT_EQ(StringHelper::FormatNumber(9999), "9,999");
    // Four digits are kept whatever the unit: 12.35k but 123.5M.
    EXPECT_EQ(StringHelper::FormatNumber(12'345), "12.35k");
    EXPECT_EQ(StringHelper::FormatNumber(123'456'789), "123.5M");
}

TEST(StringHelper, TakesAStorePriceApart)
{
    EXPECT_EQ(StringHelper::GetPriceStringFromMarketPriceAndCurrency("1 204,99 Kč"), "1204,99");
    EXPECT_EQ(StringHelper::GetCurrencySymbol("1 204,99 Kč"), "Kč");
    EXPECT_TRUE(StringHelper::IsCurrencyLeading(" €4.99"));
    EXPECT_FALSE(StringHelper::IsCurrencyLeading("4,99 €"));
}

TEST(DateTimeHelper, CutsCountdownsToWholeSeconds)
{
    // Fractions are cut off, so 59.9 does not show a minute too early. Hours appear from 3600
    // seconds and go on past 99; a negative time gives an empty text.
    const std::pair<float, const char*> cases[] = {{-0.5f, ""},         {0, "00:00"},       {59.9f, "00:59"},
                                                   {3599.99f, "59:59"}, {3600, "01:00:00"}, {360'000, "100:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(DateTimeHelper::FormatTimeIntervalDigital(seconds), text);
    // Parts that are zero are left out, here the minutes.
    EXPECT_EQ(DateTimeHelper::SimpleTimeFormat(7205), "2h 5s");
    EXPECT_EQ(DateTimeHelper::SimpleTimeFormat(-61), "");
}

TEST(MathHelper, RoundsToSignificantDigits)
{
    const std::tuple<double, int, double> cases[] = {{0, 2, 0},
                                                     {123'456, 2, 120'000},
                                                     {125'000, 2, 130'000},
                                                     {-125'000, 2, -130'000},
                                                     {1'234'567, 3, 1'230'000},
                                                     {0.01234, 2, 0.012},
                                                     {999'999, 2, 1'000'000},
                                                     {5'700'001, 2, 5'700'000}};
    // EXPECT_EQ compares doubles exactly, so a result such as 0.012 must be the very double of the
    // literal, without a trace of scaling error.
    for (const auto& [value, digits, rounded] : cases)
        EXPECT_EQ(MathHelper::RoundToSignificantDigits(value, digits), rounded) << value;
}

TEST(MathHelper, CoinArithmeticStopsAtTheLimits)
{
    EXPECT_EQ(MathHelper::SaturatingAdd(INT64_MAX - 1, 2), INT64_MAX);
    EXPECT_EQ(MathHelper::SaturatingAdd(-2, INT64_MIN), INT64_MIN);
    // Operands at opposite limits cannot overflow, so the plain sum must come through.
    EXPECT_EQ(MathHelper::SaturatingAdd(INT64_MAX, INT64_MIN), -1);
    // INT64_MIN cannot be negated, so subtracting is not simply adding the negated value.
    EXPECT_EQ(MathHelper::SaturatingSubtract(0, INT64_MIN), INT64_MAX);
    EXPECT_EQ(MathHelper::SaturatingSubtract(-2, INT64_MAX), INT64_MIN);
    // Converting a double outside the range to an integer is undefined in C++, so the limit has to
    // be applied before the cast.
    EXPECT_EQ(MathHelper::Truncate(1e30), INT64_MAX);
    EXPECT_EQ(MathHelper::Truncate(-7.9), -7);
}

TEST(ColorHelper, ReadsAndWritesHexadecimal)
{
    // Both prefixes are accepted, with eight digits or six; the three-digit short form throws.
    EXPECT_EQ(ColorHelper::HexToColor("0xFF000080"), ColorHelper::UIntToColor(0xFF000080));
    EXPECT_EQ(ColorHelper::ColorToHex(ColorHelper::HexToColor("#52a169")), "52A169");
    EXPECT_THROW(ColorHelper::HexToColor("#FFF"), std::invalid_argument);
}

TEST(DebugLog, DescribesListsRecordsAndAbsentValues)
{
    EXPECT_EQ(DebugLog::GetLogFor(std::vector<std::optional<int>>{1, std::nullopt}), " 1 null");
    EXPECT_EQ(DebugLog::GetLogFor(std::map<std::string, int>{{"a", 1}}), R"({"a":1})");
    EXPECT_EQ(DebugLog::GetLogFor("text"), "text");
}

class TextHelperTest : public EngineTest
{
protected:
    // The engine base is constructed before these members, and the label before the helper that is
    // added to its node.
    Text& m_label = Root().CreateChild("Amount").AddComponent<Text>();
    TextHelper& m_helper = m_label.GetNode().AddComponent<TextHelper>();
};

TEST_F(TextHelperTest, CountsEvenlyAfterItsDelayAndEndsExactly)
{
    // This is 2^53 + 1, which a double cannot hold. The count may run in doubles, but the last
    // value must be set from the integer itself.
    constexpr std::int64_t BEYOND_DOUBLE = 9'007'199'254'740'993;
    m_helper._prefix = "$";
    m_helper.SetNumberWithAnimation(BEYOND_DOUBLE, 2, 1);
    Wait(0.9);
    EXPECT_EQ(m_helper._currentNumber, 0);
    // Two seconds in all: one of delay and one of the two seconds of counting, hence half the
    // number.
    Wait(1.1);
    EXPECT_NEAR(static_cast<double>(m_helper._currentNumber) / BEYOND_DOUBLE, 0.5, 0.02);
    Wait(1.1);
    EXPECT_EQ(m_label.GetText(), "$9,007,199,254,740,993");
}

TEST_F(TextHelperTest, ANewCountGoesOnFromTheNumberReached)
{
    m_helper._clearZero = true;
    m_helper.SetNumberWithAnimation(6000, 1);
    Wait(0.5);
    m_helper.SetNumberWithAnimation(0, 1);
    Wait(0.5);
    // The second count starts from about 3000, where the first was broken off, and is halfway down
    // to 0.
    EXPECT_NEAR(m_helper._currentNumber, 1500, 150);
    Wait(0.6);
    EXPECT_EQ(m_label.GetText(), "");
}

TEST_F(TextHelperTest, OnlyStoppingMakesANumberStay)
{
    m_helper.SetNumberWithAnimation(6000, 1);
    Wait(0.2);
    m_helper.SetNumber(5);
    Step(1);
    // The running count overwrites the 5 on the next frame; after 0.2 seconds it stands near 1200.
    EXPECT_GT(m_helper._currentNumber, 1000);
    m_helper.StopTweeen();
    m_helper.SetNumber(5);
    Wait(1);
    EXPECT_EQ(m_label.GetText(), "5");
}
} // namespace
} // namespace glimmerpot
