/*
 * Writes and reads one record with fields of many kinds and checks the exact text, round trips,
 * defaults, refusals and error messages. A record describes itself in MapJson, which both
 * directions go through, so one list of fields decides what is written and what is read.
 */
#include "platform/storage/Json.hpp"
#include "platform/core/DateTime.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace glimmerpot
{
namespace
{
struct Leaf
{
    int Count = 7;

    void MapJson(JsonMapper& json) { json.Field("Count", Count); }
};

struct Sample
{
    std::int64_t Coins = 1;
    float Share = 0.1f;
    double Price = 2;
    bool Flag = true;
    std::string Name = "default";
    DateTime When = DateTime::Earliest();
    Leaf Nested;
    std::optional<Leaf> Maybe;
    std::vector<std::vector<int>> Rows{{1, 2}, {}};
    std::map<std::string, Leaf> ById{{"a", {}}};

    // The order of these calls is the order of the keys in the text. A key that is missing on
    // reading leaves the field at its initial value.
    void MapJson(JsonMapper& json)
    {
        json.Field("Coins", Coins);
        json.Field("Share", Share);
        json.Field("Price", Price);
        json.Field("Flag", Flag);
        json.Field("Name", Name);
        json.Field("When", When);
        json.Field("Nested", Nested);
        json.Field("Maybe", Maybe);
        json.Field("Rows", Rows);
        json.Field("ById", ById);
    }
};

TEST(Json, WritesKeysInDeclaredOrder)
{
    // A float is written by its own shortest digits, 0.1 and not 0.10000000149, and a whole double
    // keeps its ".0".
    EXPECT_EQ(Json::Write(Sample{}), R"({"Coins":1,"Share":0.1,"Price":2.0,"Flag":true,"Name":"default",)"
                                     R"("When":"0001-01-01T00:00:00","Nested":{"Count":7},"Maybe":null,)"
                                     R"("Rows":[[1,2],[]],"ById":{"a":{"Count":7}}})");
}

TEST(Json, ValuesSurviveARoundTripExactly)
{
    // INT64_MAX - 1 has no exact double, so it would change if numbers went through one. The name
    // holds quotes, a backslash, a line break and brackets that must not be taken for structure.
    Sample sample{.Coins = INT64_MAX - 1, .Share = 1.0f / 3, .Price = 0.99f, .Name = "\"Žofia\"\\\n{["};
    sample.When = DateTime::FromIso("2031-05-06T07:08:09.1234567+02:00").value();
    sample.Maybe = Leaf{-3};
    sample.ById = {{"x{", {1}}, {"y", {2}}};
    const std::string text = Json::Write(sample);
    const auto read = Json::Read<Sample>(text);

    EXPECT_EQ(read.Coins, INT64_MAX - 1);
    EXPECT_EQ(read.Share, sample.Share);
    EXPECT_EQ(read.Price, sample.Price);
    EXPECT_EQ(read.Name, sample.Name);
    // The offset is taken off, 07:08 + 02:00 becoming 05:08 in UTC, and the seventh decimal is
    // dropped, not rounded.
    EXPECT_NE(text.find("2031-05-06T05:08:09.123456Z"), std::string::npos);
    EXPECT_EQ(Json::Write(read), text);
}

TEST(Json, MissingKeysKeepDefaultsAndNullIsEmpty)
{
    // Unknown keys are skipped and 5.0 passes as a whole number. Null empties a string, list or
    // map, but leaves a nested record at its defaults.
    const auto read =
        Json::Read<Sample>(R"({"Old":[{}],"Coins":5.0,"Name":null,"Nested":null,"Rows":null,"ById":null})");

    EXPECT_EQ(read.Coins, 5);
    EXPECT_TRUE(read.Flag);
    EXPECT_EQ(read.Nested.Count, 7);
    EXPECT_TRUE(read.Name.empty() && read.Rows.empty() && read.ById.empty());
}

TEST(Json, RefusesWhatIsNotTheRecord)
{
    // The nesting sits under a key that the record lacks, so depth has to be bounded even for
    // values that are skipped.
    const std::string tooDeep = R"({"Old":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The large numbers lie just past the ranges of int64, int and, at about 3.4e38, float. Null
    // is refused for a number and for a record inside a map, though Nested accepts it.
    for (const char* text :
         {"", "null", "[]", "{", "{} {}", R"({"Coins":"5"})", R"({"Coins":1.5})", R"({"Coins":null})",
          R"({"Coins":9223372036854775808})", R"({"Nested":{"Count":2147483648}})", R"({"Share":1e39})",
          R"({"Price":1e999})", R"({"Flag":1})", R"({"Name":5})", R"({"When":"2031-02-30T00:00:00"})", R"({"Rows":{}})",
          R"({"ById":[]})", R"({"ById":{"a":null}})", tooDeep.c_str()})
        EXPECT_FALSE(Json::TryRead<Sample>(text)) << std::string_view(text).substr(0, 50);
}

TEST(Json, AnErrorNamesThePlaceButNotTheContent)
{
    try
    {
        Json::Read<Sample>(R"({"Rows":[[],[1,"secret"]]})");
        FAIL();
    }
    catch (const JsonError& error)
    {
        EXPECT_STREQ(error.what(), "$.Rows[1][1]: expected a whole number within range");
    }
}

TEST(Json, BrokenTextIsWrittenButANumberThatIsNotFiniteIsNot)
{
    // The byte FF can't occur in UTF-8, so U+FFFD takes its place.
    EXPECT_EQ(Json::Read<std::string>(Json::Write(std::string("a\xFF"))), "a\uFFFD");
    EXPECT_THROW(Json::Write(Sample{.Share = NAN}), JsonError);
}
} // namespace
} // namespace glimmerpot
