/*
 * Checks the chain that makes lists of outcomes: a screen becomes a record or is refused, a
 * Collector limits how many of each class the lists take, a Generator fills them from random
 * screens, and a Verifier looks for faults in the result. Screens are written as text with the
 * rows parted by slashes. Record goes through the tool's own checks, whereas HandMade skips them
 * to build lists that the tool would not produce. The random sources that fill lists have fixed
 * seeds, so a test meets the same screens on every run.
 */
#include "tools/outcomes/Generator.hpp"

#include "platform/core/RandomSource.hpp"
#include "tests/game/common/ScreenText.hpp"
#include "tools/outcomes/Recorder.hpp"
#include "tools/outcomes/Verifier.hpp"
#include "tools/outcomes/YoloCombinations.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace glimmerpot
{
namespace
{
using enum MachineId;

// Gives null for a screen that the machine refuses, so a caller must know that the screen is fit
// before it dereferences the result.
std::shared_ptr<WinPrototypeVo> Record(MachineId machine, std::string_view screen)
{
    return VygenerujPrototype(machine, ScreenFromText(screen)).record;
}

/// A record of the screen as it stands, also where the tool would refuse it, as a hand-edited list may hold it.
std::shared_ptr<WinPrototypeVo> HandMade(MachineId machine, std::string_view screen)
{
    const SymbolGrid grid = ScreenFromText(screen);
    const WinList wins = MachineRules::Of(machine).Evaluate(grid);
    // Only the three common fields are filled in below. Whatever a machine's own record type adds
    // keeps the value that MakePrototype gave it.
    auto record = MakePrototype(machine);
    record->IsWin = !wins.empty();
    record->BetWinMultiplier = TotalMultiplier(wins);
    record->SymbolTypes = grid.ToList();
    return record;
}

int Occurrences(std::string_view text, std::string_view part)
{
    int count = 0;
    // The search resumes one character after the last match, so overlapping matches count too:
    // "aa" occurs twice in "aaa".
    for (auto place = text.find(part); place != std::string_view::npos; place = text.find(part, place + 1))
        ++count;
    return count;
}

/// How many copies of a screen the lists still take.
int Room(MachineId machine, PrototypeLists& lists, std::string_view screen)
{
    // A new Collector on each call over the same lists: a second call finds room only if the
    // Collector counts what the lists already hold.
    Collector collector(machine, lists);
    int kept = 0;
    // The limit of 5000 ends the loop should a class have no cap. It lies above the largest cap
    // expected here, 2000.
    while (kept < 5000 && collector.AddPrototype(Record(machine, screen)))
        ++kept;
    return kept;
}

TEST(Recorder, RejectsTheScreensThatTheGameMustNotBeDealt)
{
    // Several cases differ in one cell to mark where a rule starts: for Zozidida 888 is refused
    // and 881 is fit. The rules belong to the machine: AAA12 above 44467 is refused for Lucky but
    // fit for Tigers.
    const std::vector<std::tuple<MachineId, const char*, bool>> cases{
        {Zozidida, "12345/88912/45671", false},
        {Zozidida, "12345/88812/45671", false},
        {Zozidida, "12345/88112/45671", true},
        {Zizavavad81, "8123/1888/4567", false},
        {Lucky, "AAA12/44467/56781/78123", false},
        {Lucky, "AAA12/34567/56781/78123", true},
        {RariDodod, "1CCC2/44467/56781/78123", false},
        {Hunters, "1CCC2/44467/56781", false},
        {Hunters, "12345/BBBBB/56781", false},
        {Tigers, "AAA12/BCD67/56781", false},
        {Tigers, "AAA12/DDDDD/56781", false},
        {Tigers, "AAA12/44467/56781", true},
        {DiruzOravid, "88812/44467/56721", false},
        {DiruzOravid, "26347/28981/43563", false},
        {DiruzOravid, "77771/23456/34562", true},
        {DiruzOravid, "33333/33333/33333", true},
        {DudodAzev2, "222/222/222", true},
    };
    for (const auto& [machine, screen, isFit] : cases)
        EXPECT_EQ(Record(machine, screen) != nullptr, isFit) << InfoOf(machine).Name() << ' ' << screen;
}

TEST(Recorder, FlagsTheFeatures)
{
    EXPECT_TRUE(RecordAs<DiruzOravidWinPrototypeVo>(*Record(DiruzOravid, "23456/56923/34562")).IsFeatureLow);
    EXPECT_TRUE(RecordAs<DiruzOravidWinPrototypeVo>(*Record(DiruzOravid, "23456/34956/45623")).IsFeatureHigh);
    EXPECT_EQ(RecordAs<LuckyWinPrototypeVo>(*Record(Lucky, "91923/92934/93945/94956")).ReelsToRespin,
              (std::vector{2, 4}));
    // Three A's make a win, but B, C and D side by side do not, so the second screen belongs among
    // the losses. Later tests use it as one.
    EXPECT_TRUE(Record(Tigers, "AAA12/34567/56781")->IsWin);
    EXPECT_FALSE(Record(Tigers, "12345/7BCD6/34812")->IsWin);
}

TEST(Recorder, TheOwnBatchesLeaveOutWhatTheirMachinesDoNotWantFromThem)
{
    // A second filter after the recorder's: every screen here is fit as a record, yet some are
    // kept out of the machine's own batch. An empty reason means that the screen is offered.
    const std::vector<std::tuple<MachineId, const char*, bool>> cases{
        {DudodAzev2, "678/997/227", true},         {DudodAzev2, "222/222/222", false},
        {DudodAzev2, "123/456/712", false},        {DiruzOravid, "58468/46962/63137", true},
        {DiruzOravid, "77771/23456/34562", false}, {DiruzOravid, "33333/33333/33333", false},
        {DiruzOravid, "23456/56923/34562", true},  {DureZuzera, "111/222/333", true},
    };
    for (const auto& [machine, screen, isOffered] : cases)
    {
        const auto record = Record(machine, screen);
        // Must stop the test on null, because the next line dereferences the record.
        ASSERT_NE(record, nullptr) << screen;
        EXPECT_EQ(RejectionInOwnBatch(machine, *record).empty(), isOffered) << InfoOf(machine).Name() << ' ' << screen;
    }
}

TEST(Generator, DudodAzev2sOwnBatchOffersOnlyItsFeaturesWorth)
{
    PrototypeLists lists;
    RandomSource random(3);
    Batch batch = OwnBatchOf(DudodAzev2).value();
    // Replaces only the number of passes; the rest of the machine's own batch stays as it is.
    batch.passes = 5000;
    Generator(DudodAzev2, lists, random).Generuj(batch);
    // Needed for the last check, which compares two counts and would hold for an empty list as 0
    // == 0.
    EXPECT_FALSE(lists.wins.empty());
    EXPECT_TRUE(lists.losses.empty());
    EXPECT_EQ(std::ranges::count(lists.wins, 66.F, &WinPrototypeVo::BetWinMultiplier), std::ssize(lists.wins));
}

TEST(Collector, CapsEachClassAndCountsWhatTheListsHoldAlready)
{
    // These calls share one set of lists, so their order matters. The first fills its class to
    // 300, which leaves 0 for the same screen and for its twin with the eye; the win with AAA and
    // the loss have caps of their own.
    PrototypeLists tigers;
    EXPECT_EQ(Room(Tigers, tigers, "12312/44467/56781"), 300);
    EXPECT_EQ(Room(Tigers, tigers, "12312/44467/56781"), 0);
    EXPECT_EQ(Room(Tigers, tigers, "BCD12/44467/56781"), 0) << "the same win with the eye shares its cap";
    EXPECT_EQ(Room(Tigers, tigers, "AAA12/34567/56781"), 300);
    EXPECT_EQ(Room(Tigers, tigers, "12345/7BCD6/34812"), 2000);

    PrototypeLists books;
    EXPECT_EQ(Room(Books, books, "123AA/4512A/23451"), 0)
        << "three books alone pay 2, which an ordinary draw could take";
    EXPECT_EQ(Room(Books, books, "123AA/2345A/88123"), 0) << "and so do they beside a win of 1";
    EXPECT_EQ(Room(Books, books, "12AAA/4512A/23451"), 0);
    // Three books again, but now beside 666. This win is one that the lists do take, up to 50.
    EXPECT_EQ(Room(Books, books, "666AA/4512A/23451"), 50);

    PrototypeLists lucky;
    // Three and four A's fill separate classes: the first 50 do not use up the room of the second.
    EXPECT_EQ(Room(Lucky, lucky, "AAA12/34567/56781/78123"), 50);
    EXPECT_EQ(Room(Lucky, lucky, "AAAA2/34567/56781/78123"), 50);
    EXPECT_EQ(Room(Lucky, lucky, "12312/34567/56781/78123"), 1000);

    PrototypeLists zozidida;
    EXPECT_EQ(Room(Zozidida, zozidida, "77777/77777/77777"), 0) << "500 is not wanted";
}

TEST(Generator, HoldsBackHuntersFullScreensUnlessAsked)
{
    PrototypeLists lists;
    RandomSource random;
    Generator generator(Hunters, lists, random);
    // The same grid is offered twice, so the flag alone decides whether it is taken.
    const SymbolGrid worth22 = ScreenFromText("11111/11111/11111");
    EXPECT_FALSE(generator.PridajDoZoznamuVyhier(worth22));
    generator.MozemUkladatPlnkovenasobky = true;
    EXPECT_TRUE(generator.PridajDoZoznamuVyhier(worth22));
}

TEST(Generator, TheSpecialFillsReachTheirRareWins)
{
    const std::vector<std::tuple<MachineId, Fill, float>> cases{
        {DudodAzev2, Fill::Bars, 66},    {DudodAzev2, Fill::Full, 54},        {DiruzOravid, Fill::Full, 100},
        {DiruzOravid, Fill::Sevens, 40}, {DiruzOravid, Fill::AlmostFull, 40}, {Hunters, Fill::LowAndWilds, 20},
    };
    // Fresh lists and the same seed for each case, so no case depends on the draws or records of
    // another.
    for (const auto& [machine, fill, multiplier] : cases)
    {
        PrototypeLists lists;
        RandomSource random(3);
        Generator(machine, lists, random).Generuj({.passes = 3000, .fill = fill, .symbol = 2});
        EXPECT_GT(std::ranges::count(lists.wins, multiplier, &WinPrototypeVo::BetWinMultiplier), 0) << multiplier;
    }
}

TEST(YoloCombinations, GivesHuntersItsPatternsAndLuckyEverySmallerSetInOrder)
{
    // A full ordered list of the pairs would put {1, 5} at index 8, after five single reels and
    // three pairs. Here it stands at 6, since Hunters has only 19 combinations of its own.
    const std::vector<ReelCombination> hunters = YoloCombinations(Hunters);
    ASSERT_EQ(hunters.size(), 19);
    EXPECT_EQ(hunters[6], (ReelCombination{1, 5}));
    EXPECT_EQ(hunters[11], (ReelCombination{1, 2, 5}));
    EXPECT_EQ(hunters.back(), (ReelCombination{1, 2, 3, 4, 5}));

    const std::vector<ReelCombination> lucky = YoloCombinations(Lucky);
    // Of five reels there are 5 singles, 10 pairs, 10 triples and 5 fours: 30, with the full set
    // left out. The pairs therefore take the indices 5 to 14.
    ASSERT_EQ(lucky.size(), 30);
    EXPECT_EQ(lucky.front(), (ReelCombination{1}));
    EXPECT_EQ(lucky[5], (ReelCombination{1, 2}));
    EXPECT_EQ(lucky[14], (ReelCombination{4, 5}));
    EXPECT_EQ(lucky.back(), (ReelCombination{2, 3, 4, 5}));
    // Shorter sets come first, and sets of one size go by their reels, so {4, 5} stands before {1,
    // 2, 3}.
    EXPECT_TRUE(std::ranges::is_sorted(lucky, [](const ReelCombination& a, const ReelCombination& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }));

    EXPECT_TRUE(YoloCombinations(Books).empty());
}

TEST(Verifier, FindsWrongRecordsEmptyClassesAndEndlessBonusGames)
{
    // Record 0 of both lists stays correct. The last win is really a loss and so lies in the wrong
    // list, and the same screens are recorded anew each time, so that one copy can be spoiled
    // without the other.
    PrototypeLists lists{{Record(Tigers, "AAA12/77765/56181"), Record(Tigers, "12312/44467/56781"),
                          Record(Tigers, "12312/44467/56781"), Record(Tigers, "12345/7BCD6/34812")},
                         {Record(Tigers, "12345/7BCD6/34812"), Record(Tigers, "12345/7BCD6/34812")}};
    lists.wins[1]->BetWinMultiplier = 40;
    // Leaves 14 of the 15 cells, the number that the fault must report.
    lists.wins[2]->SymbolTypes.pop_back();
    RecordAs<TigersWinPrototypeVo>(*lists.losses[1]).Fg2X += 1;

    std::ostringstream out;
    Verifier(out, 1).Verify(Tigers, lists);
    // The first four faults concern single records. The last two concern the lists as a whole: a
    // class without any record, and a bonus game that could go on without end.
    for (const char* fault :
         {"TigersWinData.txt, record 1: BetWinMultiplier", "TigersWinData.txt, record 2: it holds 14",
          "TigersWinData.txt, record 3: it belongs", "TigersLoseData.txt, record 1: Fg2X",
          "Tigers, win 60 with the eye: 0", "Tigers, retriggers expected of a low bonus game of 20"})
        EXPECT_NE(out.str().find(std::string("FAULT ") + fault), std::string::npos) << fault;
    // Guards against false alarms: a correct record must not be reported.
    EXPECT_EQ(out.str().find("record 0"), std::string::npos);
}

TEST(Verifier, RefusesListsInWhichAFeatureMayGoOnForEver)
{
    // Three books and a line of four: 4. A line of four alone: 1. A loss with a single symbol 1.
    const auto booksPaying4 = HandMade(Books, "32A5A/11113/234A5");
    const auto linePaying1 = HandMade(Books, "52425/33336/24512");
    const auto booksLoss = HandMade(Books, "36456/42547/51728");
    // Three scatters beside two lines: 2, which the lists must not hold, for it would be pinned and spun again.
    const auto huntersScattersPaying2 = HandMade(Hunters, "1CCC2/55567/57816");

    // The number is how many grants in all may never end, so a fault too many fails as well. With
    // only the win of 4 Books has four such grants; adding the win of 1 leaves one, the spins
    // steered toward a win.
    const std::vector<std::tuple<MachineId, PrototypeLists, std::string, int>> cases{
        {Books, {{booksPaying4}, {booksLoss}}, "10 free spins that brain 1 draws", 4},
        {Books, {{linePaying1, booksPaying4}, {booksLoss}}, "10 free spins steered toward a win", 1},
        {Hunters, {{huntersScattersPaying2}, {}}, "a bonus game of a size up to 20", 5},
    };
    for (const auto& [machine, lists, grant, faults] : cases)
    {
        std::ostringstream out;
        Verifier(out, 0).Verify(machine, lists);
        const std::string fault = std::string("FAULT ") + std::string(InfoOf(machine).Name()) +
                                  ", retriggers expected of " + grant + ": the feature may never end";
        EXPECT_NE(out.str().find(fault), std::string::npos) << out.str();
        EXPECT_EQ(Occurrences(out.str(), "may never end"), faults) << out.str();
    }
}
} // namespace
} // namespace glimmerpot
