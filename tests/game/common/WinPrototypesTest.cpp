/*
 * Exercises the store of prepared spin outcomes: how it loads a machine's win and loss lists,
 * reports damage and misses, and chooses a record for a multiplier or a loss. The fixture feeds it
 * files from a map, counts the reads, collects the reports and sets the eye counter, so that a
 * test controls what the store sees. Most tests write small lists with Open and then draw many
 * times to learn which records can come up. The last one loads the shipped lists and holds them
 * against the machines' rules.
 */
#include "game/common/WinPrototypes.hpp"

#include "game/common/MachineRules.hpp"
#include "platform/core/RandomSource.hpp"
#include "platform/core/Resources.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace glimmerpot
{
namespace
{
class WinPrototypesTest : public testing::Test
{
protected:
    /// Gives a machine its two files and opens it.
    void Open(MachineId machine, std::string wins, std::string losses = "[]")
    {
        files[InfoOf(machine).ListFileName(ListKind::Win)] = std::move(wins);
        files[InfoOf(machine).ListFileName(ListKind::Lose)] = std::move(losses);
        store.InitWinData(InfoOf(machine).levelId);
    }

    /// The records below are told apart by their only symbol; these are the ones that many draws give.
    static std::set<int> Drawn(const std::function<Prototype()>& draw)
    {
        // The set drops repeats, so neither the order nor the frequency of the draws matters. Each
        // draw must give a record with at least one symbol, since the pointer is followed
        // unchecked.
        std::set<int> marks;
        for (int count = 0; count < 100; ++count)
            marks.insert(draw()->SymbolTypes.at(0));
        return marks;
    }

    std::set<int> Wins(float multiplier, std::string_view levelId)
    {
        return Drawn([&] { return store.GetRandomByWinMultiplier(multiplier, levelId); });
    }

    std::set<int> Losses(std::string_view levelId, bool isLastSpin)
    {
        return Drawn([&] { return store.GetRandomLoosePrototype(levelId, isLastSpin); });
    }

    std::optional<std::string> Read(const std::string& name)
    {
        // A request for a file that is not in the map counts as well.
        ++reads;
        return files.contains(name) ? std::optional(files[name]) : std::nullopt;
    }

    // The store's callbacks reach these members through this, so they are declared before it: they
    // are built earlier and destroyed later.
    std::map<std::string, std::string> files;
    int reads = 0;
    std::vector<std::string> reports;
    int eyeCounter = 3;
    RandomSource random{7};
    WinPrototypes store{{random, [this](const std::string& name) { return Read(name); },
                         [this](const std::string& report) { reports.push_back(report); },
                         [this] { return eyeCounter; }}};
};

TEST_F(WinPrototypesTest, ListsLoadOnceAndByKey)
{
    // This leaves the win list empty, and so the next Open reads both files again.
    Open(MachineId::Books, "null");
    Open(MachineId::Books, R"([{"Note":{"PocetKnih":[1,{"a":"b"}]},"BetWinMultiplier":2.5,"SymbolTypes":[10,1]}])");
    store.InitWinData("Levels/Books");
    store.InitWinData("Levels/books");

    // Two files for each Open make 4; the two further calls read nothing.
    EXPECT_EQ(reads, 4);
    const auto& record = RecordAs<BooksWinPrototypeVo>(*store.Lists(MachineId::Books).wins.at(0));
    EXPECT_EQ(record.BetWinMultiplier, 2.5F);
    EXPECT_EQ(record.SymbolTypes, (std::vector{10, 1}));
    // In the text this name stands only inside Note, so it must not reach the record's own field.
    EXPECT_EQ(record.PocetKnih, 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(WinPrototypesTest, ADamagedListIsReportedAndLoadsAsEmpty)
{
    // One bad record empties the whole list, even after a good one. Symbol 10 is refused here
    // though Books took it above, so the permitted symbols depend on the machine. The number
    // 4294967297 would turn into 1 if it were cut to 32 bits, and 1e300 does not fit a float.
    for (const char* text :
         {"", "[{}", "[{}] x", "{}", "[1]", "[null]", "[[]]", R"([{},{"SymbolTypes":[10]}])",
          R"([{"SymbolTypes":[0]}])", R"([{"SymbolTypes":[1.5]}])", R"([{"SymbolTypes":[[1]]}])",
          R"([{"SymbolTypes":[4294967297]}])", R"([{"IsWin":"yes"}])", R"([{"BetWinMultiplier":1e300}])"})
    {
        reports.clear();
        Open(MachineId::Zozidida, text);
        EXPECT_TRUE(store.Lists(MachineId::Zozidida).wins.empty()) << text;
        ASSERT_EQ(reports.size(), 1U) << text;
        EXPECT_NE(reports[0].find("DududuroWinData"), std::string::npos);
    }
}

TEST_F(WinPrototypesTest, AMissIsReportedAndGivesTheFirstRecordIfThereIsOne)
{
    const std::string miss =
        "WinPrototypesGetRandomByWinMultiplier/ error:nemam prototyp s danym nasobicom :7 levelId: ";
    EXPECT_EQ(store.GetRandomByWinMultiplier(7, "Levels/Zozidida"), nullptr);
    EXPECT_EQ(store.GetRandomByWinMultiplier(7, "Nowhere"), nullptr);
    EXPECT_EQ(store.GetRandomLoosePrototype("Levels/Zozidida", false), nullptr);
    EXPECT_EQ(reports, (std::vector{miss + "Levels/Zozidida", miss + "Levels/Zozidida", miss + "Nowhere"}));

    Open(MachineId::Zozidida, R"([{"BetWinMultiplier":40},{"BetWinMultiplier":1}])", R"([{"SymbolTypes":[5]}])");
    // No record pays 7, so the first one in the list is given, whatever it pays.
    EXPECT_EQ(store.GetRandomByWinMultiplier(7, "Levels/Zozidida")->BetWinMultiplier, 40);
    // An unknown level draws from the losses of Zozidida.
    EXPECT_EQ(Losses("Nowhere", false), std::set{5});
    EXPECT_EQ(store.GetWinMultiplierByBrainType(7, "Levels/Zozidida"), 0);
}

TEST_F(WinPrototypesTest, OrdinaryDrawsAndFeatureCodesTakeTheirOwnRecords)
{
    Open(MachineId::DureZuzera, R"([{"SymbolTypes":[1],"BetWinMultiplier":10,"IsChipChance":true},
        {"SymbolTypes":[2],"BetWinMultiplier":2,"IsChipChance":true}, {"SymbolTypes":[3],"BetWinMultiplier":2}])");
    // Records 2 and 3 both pay 2, and the flag alone parts them: the code -1 takes the flagged one
    // and the plain multiplier the other. Record 1 is flagged too, but it pays 10 and is not drawn
    // for -1.
    EXPECT_EQ(Wins(-1, "Levels/DureZuzera"), std::set{2});
    EXPECT_EQ(Wins(2, "Levels/DureZuzera"), std::set{3});

    Open(MachineId::DiruzOravid, R"([{"SymbolTypes":[1],"BetWinMultiplier":30,"IsFeatureLow":true},
        {"SymbolTypes":[2],"BetWinMultiplier":30,"IsFeatureHigh":true}, {"SymbolTypes":[3],"BetWinMultiplier":30}])");
    // All three pay 30, so only the flags can tell the low feature, the high feature and the
    // ordinary win apart.
    EXPECT_EQ(Wins(-1, "Levels/DiruzOravid"), std::set{1});
    EXPECT_EQ(Wins(-2, "Levels/DiruzOravid"), std::set{2});
    EXPECT_EQ(Wins(30, "Levels/DiruzOravid"), std::set{3});

    Open(MachineId::RariDodod, R"([{"SymbolTypes":[1],"IsFeature":true},
        {"SymbolTypes":[2],"BetWinMultiplier":30}, {"SymbolTypes":[3],"BetWinMultiplier":25}])");
    // The feature record states no multiplier in its list, yet it is drawn for 30 beside the
    // ordinary record, and not for 25.
    EXPECT_EQ(Wins(30, "Levels/RariDodod"), (std::set{1, 2}));
    EXPECT_EQ(Wins(25, "Levels/RariDodod"), std::set{3});
    EXPECT_EQ(RecordAs<RariDododWinPrototypeVo>(*store.Lists(MachineId::RariDodod).wins[0]).FeatureBetWinMultiplier,
              30);
    EXPECT_TRUE(reports.empty());
}

TEST_F(WinPrototypesTest, TigersShowTheEyeExactlyWhenItIsDue)
{
    const std::string plainAndEye = R"({"SymbolTypes":[1],"BetWinMultiplier":5},
        {"SymbolTypes":[2],"BetWinMultiplier":5,"IsTigerEye":true})";
    Open(MachineId::Tigers, "[" + plainAndEye + R"(,{"SymbolTypes":[3],"BetWinMultiplier":5,"IsBonusGame":true}])",
         "[" + plainAndEye + "]");
    // While the counter stands at 3, the eye record stays out although it pays the same. The bonus
    // record does not come up in ordinary draws either.
    EXPECT_EQ(Wins(5, "Levels/Tigers"), std::set{1});
    EXPECT_EQ(Losses("Levels/Tigers", false), std::set{1});
    // The store asks for the counter through its callback, so the change takes effect without
    // loading the lists again.
    eyeCounter = 0;
    EXPECT_EQ(Wins(5, "Levels/Tigers"), std::set{2});
    EXPECT_EQ(Losses("Levels/Tigers", false), std::set{2});

    // The list holds one bonus record and says nothing of IsLow, so the flag follows from the code
    // that was asked for.
    EXPECT_TRUE(RecordAs<TigersWinPrototypeVo>(*store.GetRandomByWinMultiplier(-1, "Levels/Tigers")).IsLow);
    EXPECT_FALSE(RecordAs<TigersWinPrototypeVo>(*store.GetRandomByWinMultiplier(-2, "Levels/Tigers")).IsLow);
}

TEST_F(WinPrototypesTest, HuntersPassesOnTheBonusSizeAndSoftensTheLastSpin)
{
    Open(MachineId::Hunters, "[]", R"([{"SymbolTypes":[1]}])");
    // With no record marked NiceLoose, the last spin falls back to an ordinary loss.
    EXPECT_EQ(Losses("Levels/Hunters", true), std::set{1});

    // The win list was empty until now, so both files are read again and the new losses replace
    // the old.
    Open(MachineId::Hunters, R"([{},{"IsBonusGame":true}])",
         R"([{"SymbolTypes":[1]},{"SymbolTypes":[2],"NiceLoose":true}])");
    EXPECT_EQ(Losses("Levels/Hunters", true), std::set{2});
    EXPECT_EQ(Losses("Levels/Hunters", false), (std::set{1, 2}));
    EXPECT_EQ(
        RecordAs<HuntersWinPrototypeVo>(*store.GetRandomByWinMultiplier(-60, "Levels/Hunters")).BonusGameMultiplier,
        -60);
}

TEST(DrawRule, TheBookRollPicksThreeFourOrFiveBooks)
{
    // The rolls sit on the edges of the ranges: 79 still gives three books, 80 and 89 both give
    // four, and 90 gives five.
    for (const auto& [roll, books] : {std::pair{79, 3}, {80, 4}, {89, 4}, {90, 5}})
    {
        BooksWinPrototypeVo record;
        record.PocetKnih = books;
        EXPECT_TRUE(DrawRule::For(MachineId::Books, -1, {.bookRoll = roll}).accepts(record)) << roll;
    }
}

TEST_F(WinPrototypesTest, TheShippedListsPayEveryMultiplierWithAScreenWorthIt)
{
    for (const MachineInfo& machine : MACHINES)
    {
        Open(machine.id, Resources::Read("Resources/" + machine.ListFileName(ListKind::Win)),
             Resources::Read("Resources/" + machine.ListFileName(ListKind::Lose)));
        const MachineRules& rules = MachineRules::Of(machine.id);
        for (const float multiplier : WantedMultipliers(machine.id))
        {
            // Zero is a wanted multiplier for some machines and is served from the loss list.
            const Prototype drawn = multiplier > 0 ? store.GetRandomByWinMultiplier(multiplier, machine.levelId)
                                                   : store.GetRandomLoosePrototype(machine.levelId, false);
            // The cast gives null for the records of other machines. What the basket pays is not
            // on the screen, so it is added to the value of the symbols.
            const auto* basket = dynamic_cast<const RariDododWinPrototypeVo*>(drawn.get());
            const float paid = TotalMultiplier(rules.Evaluate(rules.MakeGrid(drawn->SymbolTypes)));
            EXPECT_EQ(paid + (basket != nullptr ? basket->FeatureBetWinMultiplier : 0), multiplier) << machine.Name();
        }
        // Goes through the brain types 1, 2 and 3, fifty times each.
        for (int spin = 0; spin < 150; ++spin)
            EXPECT_NE(store.GetPrototypeByBrainType(1 + spin % 3, machine.levelId, false), nullptr);
    }
    EXPECT_EQ(reports, std::vector<std::string>());
}
} // namespace
} // namespace glimmerpot
