/*
 * Checks the machines' rules on screens written as text and on symbols drawn from seeded random
 * sources, without playing a machine. In the text a slash separates rows, the top row comes first,
 * each character is one reel, and letters go on after 9: A is 10, D is 13. Grids count rows from
 * the bottom, so the top row of three is row 2. The line and screen tests turn such text into a
 * grid and compare the wins; the draw tests repeat exactly because their seeds are fixed.
 */
#include "game/engines/books/rules/BooksRules.hpp"
#include "game/engines/diruzOravid/rules/DiruzOravidRules.hpp"
#include "game/engines/dudodAzev2/rules/DudodAzev2Symbols.hpp"
#include "game/engines/dureZuzera/rules/DureZuzeraRules.hpp"
#include "game/engines/hunters/rules/HuntersRules.hpp"
#include "game/engines/lucky/rules/LuckySymbols.hpp"
#include "game/engines/rariDodod/rules/RariDododSymbols.hpp"
#include "game/engines/tigers/rules/TigersRules.hpp"
#include "game/engines/zizavavad81/rules/Zizavavad81Symbols.hpp"
#include "game/engines/zozidida/rules/DududuroSymbols.hpp"
#include "platform/core/RandomSource.hpp"
#include "tests/game/common/ScreenText.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <set>

namespace glimmerpot
{
namespace
{
using enum MachineId;

WinList Evaluate(MachineId machine, std::string_view screen)
{
    return MachineRules::Of(machine).Evaluate(ScreenFromText(screen));
}

/// The wins of line 0 when it shows those symbols, each as "cells x symbol = multiplier".
std::string FirstLinePays(MachineId machine, std::string_view symbols)
{
    const MachineRules& rules = MachineRules::Of(machine);
    SymbolGrid grid = rules.MakeGrid();
    for (int reel = 0; reel < grid.Reels(); ++reel)
        grid[rules.Lines().front().CellOn(reel)] = ScreenFromText(symbols)[{reel, 0}];

    std::vector<std::string> pays;
    for (const WinLineVo& win : rules.Evaluate(grid))
        if (win._lineNumber == 0 && win._jokerIndex < 0)
            pays.push_back(fmt::format("{}x{}={}", win._items.Count(), win._symbolType, win._betWinMultiplier));
    return fmt::to_string(fmt::join(pays, " "));
}

/// Cells as "reel row" pairs of digits.
std::string CellsOf(const CellList& cells)
{
    std::vector<std::string> names;
    for (const CellPosition cell : cells)
        names.push_back(fmt::format("{}{}", cell.reel, cell.row));
    return fmt::to_string(fmt::join(names, " "));
}

TEST(MachineRules, EachMachineReadsALineInItsOwnWay)
{
    // A wild can be worth more as itself: Lucky's 99995 pays as four 9s and not as five 5s, while
    // 99998 pays as five 8s. DiruzOravid reads 11211 from both ends and pays two pairs, and
    // DudodAzev2 pays 999 as every symbol from 1 to 8. An empty last field means that the line
    // pays nothing.
    const std::vector<std::tuple<MachineId, const char*, const char*>> cases{
        {Zozidida, "88888", "5x0=1"},
        {Zozidida, "83124", "2x3=1"},
        {Zozidida, "81245", ""},
        {Zozidida, "88911", ""},
        {Zozidida, "55955", ""},
        {Zozidida, "87781", "4x7=40"},
        {Books, "1112A", "3x1=0.5"},
        {Books, "AA334", "4x3=1"},
        {Books, "AA134", "2x8=1"},
        {Books, "AAA23", "3x8=3"},
        {Books, "AAA63", "4x6=3"},
        {Books, "AAAA7", "4x8=10"},
        {Books, "AAAA9", "5x9=15"},
        {Books, "AAAAA", "5x8=20"},
        {Books, "A1423", ""},
        {Books, "A6423", "2x6=0.5"},
        {DureZuzera, "777", "3x7=60"},
        {DureZuzera, "898", ""},
        {Zizavavad81, "1818", "4x1=8"},
        {Zizavavad81, "8887", "4x7=80"},
        {Zizavavad81, "8888", "4x8=1"},
        {Zizavavad81, "8112", "3x1=2"},
        {Lucky, "99995", "4x9=1"},
        {Lucky, "99998", "5x8=1.5"},
        {Lucky, "99312", "2x9=0.2"},
        {Lucky, "98123", "2x8=0.1"},
        {Lucky, "95123", ""},
        {Lucky, "99A88", ""},
        {Lucky, "99999", "5x9=2"},
        {DudodAzev2, "997", "3x7=9"},
        {DudodAzev2, "888", "3x8=20"},
        {DudodAzev2, "934", ""},
        {DudodAzev2, "999", "3x1=1.5 3x2=1.5 3x3=1.5 3x4=1.5 3x5=6 3x6=6 3x7=9 3x8=30"},
        {DiruzOravid, "11211", "2x1=1 2x1=1"},
        {DiruzOravid, "22345", ""},
        {DiruzOravid, "92234", "3x2=2"},
        {DiruzOravid, "98111", "3x1=2"},
        {DiruzOravid, "77777", "5x7=100"},
        {DiruzOravid, "99999", "5x9=0"},
        {Tigers, "55591", "4x5=1"},
        {Tigers, "99997", "5x7=3"},
        {Tigers, "99999", "5x9=0"},
        {Tigers, "9999A", ""},
        {Tigers, "B9123", "2x11=1"},
        {Tigers, "9B123", ""},
        {Tigers, "BC123", ""},
        {Tigers, "D9D9D", "5x13=8"},
        {Hunters, "99333", "2x9=3"},
        {Hunters, "55333", ""},
        {Hunters, "BB441", "4x4=4"},
        {Hunters, "ABBBB", "5x10=320"},
        {Hunters, "BBBBB", "5x11=20"},
        {Hunters, "BBBBC", ""},
        {Hunters, "9BC9B", "2x9=6"},
        {RariDodod, "BBBBB", "5x11=5"},
        {RariDodod, "BBBB3", "4x11=3"},
        {RariDodod, "BBBB9", "5x9=4"},
        {RariDodod, "BBB25", "3x11=2"},
        {RariDodod, "BBB22", "5x2=0.5"},
        {RariDodod, "BB256", "3x2=0.1"},
        {RariDodod, "BBBBC", ""},
    };
    for (const auto& [machine, symbols, pays] : cases)
        EXPECT_EQ(FirstLinePays(machine, symbols), pays) << InfoOf(machine).Name() << ' ' << symbols;
}

TEST(MachineRules, WholeScreensAddUp)
{
    // Zizavavad81 counts ways: in 1112/1113/1111 the 1 stands three times on each of the first
    // three reels and once on the last, so 3 * 3 * 3 * 1 = 27 wins of four at 2 make 54, with no
    // extra wins of three. The last DiruzOravid screen lists 14 wins that come to 0, so the count
    // includes entries that pay nothing.
    const std::vector<std::tuple<MachineId, const char*, std::size_t, float>> cases{
        {Zozidida, "77777/77777/77777", 5, 500},        {Zozidida, "91234/45961/26129", 1, 2},
        {Zizavavad81, "1111/1111/1111", 81, 162},       {Zizavavad81, "1112/1113/1114", 27, 27},
        {Zizavavad81, "1112/1113/1111", 27, 54},        {DudodAzev2, "222/222/222", 28, 54},
        {DudodAzev2, "777/777/777", 27, 162},           {DureZuzera, "777/999/123", 2, 62},
        {DiruzOravid, "33333/33333/33333", 6, 100},     {DiruzOravid, "55555/55555/55555", 5, 100},
        {DiruzOravid, "23456/56923/34562", 14 + 4, 11}, {DiruzOravid, "23456/34956/45623", 14 + 17, 37},
        {DiruzOravid, "26347/28981/43563", 14, 0},      {Lucky, "AAA12/34567/56781/78123", 1, 0},
        {Lucky, "AAAAA/A4567/56781/78123", 1, 5},
    };
    for (const auto& [machine, screen, count, total] : cases)
    {
        const WinList wins = Evaluate(machine, screen);
        EXPECT_EQ(wins.size(), count) << screen;
        EXPECT_EQ(TotalMultiplier(wins), total) << screen;
    }
}

TEST(MachineRules, WinsAndTheirCellsComeInTheOrderOfTheAnimation)
{
    const WinList stars = Evaluate(Zozidida, "91244/77761/26929");
    EXPECT_EQ(CellsOf(stars.at(0)._items), "02 20 40");
    EXPECT_EQ(stars.at(1)._lineNumber, 0);

    // The scatter win comes last here, and its cells run from the top row down, not from reel to
    // reel.
    EXPECT_EQ(CellsOf(Evaluate(RariDodod, "123C4/5C678/9A123/45C67").back()._items), "33 12 20");

    const WinList fromRight = Evaluate(DiruzOravid, "12555/34621/21346");
    // A win read from the right lists its cells from the right edge inwards.
    EXPECT_EQ(CellsOf(fromRight.at(0)._items), "42 32 22");

    const WinList walk = Evaluate(DiruzOravid, "23456/56923/34562");
    // The 9 has landed on cell 21, but the walk's first entry names 22, the cell above it. The
    // entry after it is a line win that carries the joker's index and count.
    EXPECT_EQ(walk.at(0)._lineNumber, DiruzOravidRules::LINE_NUMBER_JOKER);
    EXPECT_EQ(CellsOf(walk.at(0)._items), "22");
    EXPECT_EQ(std::tuple(walk.at(1)._lineNumber, walk.at(1)._jokerIndex, walk.at(1)._jokerCount), std::tuple(4, 0, 1));

    const WinList ways = Evaluate(Zizavavad81, "1112/1113/1114");
    // Way 3 reads as 0010 in base 3, a digit for each reel with 0 as the top row, so it differs
    // from way 0 on the third reel. Ways 1 and 2 would differ on the fourth reel alone, where no 1
    // continues the win, and get no entry.
    EXPECT_EQ(ways.at(1)._lineNumber, 3);
    EXPECT_EQ(CellsOf(ways.at(1)._items), "02 12 21");
}

TEST(MachineRules, OnlyChipsOnTheMiddleLineBringTheWheel)
{
    EXPECT_TRUE(DureZuzeraRules::IsChipChance(Evaluate(DureZuzera, "123/888/456")));
    EXPECT_FALSE(DureZuzeraRules::IsChipChance(Evaluate(DureZuzera, "999/777/456")));
}

TEST(MachineRules, BooksSymbolExpandsAndPaysWhereverItStands)
{
    const BooksRules& books = BooksRules::Get();
    SymbolGrid grid = ScreenFromText("81234/45821/23458");
    // The 8s stand on reels 0, 2 and 4. The list names the other cells of those reels, from the
    // top down, and leaves out the cell that already shows an 8.
    EXPECT_EQ(CellsOf(BooksRules::ExpandingCells(grid, 8)), "01 00 22 20 42 41");
    // Symbol 1 is on two reels, which is too few for it, while two are enough for symbol 6 below.
    EXPECT_TRUE(BooksRules::ExpandingCells(grid, 1).empty());
    EXPECT_TRUE(BooksRules::Expands(ScreenFromText("61234/45621/23451"), 6));

    for (const CellPosition cell : BooksRules::ExpandingCells(grid, 8))
        grid[cell] = 8;
    // 30 is ten times the 3 that three 8s pay on a line, though the three reels are not next to
    // each other.
    EXPECT_EQ(TotalMultiplier(books.SpocitajFeatureVyhru(grid, 8)), 30);

    // While the explorer expands, leading books pay as the sphinx and leave a high symbol its own five.
    EXPECT_EQ(books.Evaluate(ScreenFromText("12345/AAAAA/23451"), 8).front()._betWinMultiplier, 15);
    // The line cases read AAAA7 without an expanding symbol as four 8s; with 8 expanding, the same
    // row pays as the 7.
    EXPECT_EQ(books.Evaluate(ScreenFromText("12345/AAAA7/23451"), 8).front()._symbolType, 7);
}

TEST(MachineRules, TigersMakeTheEyeOnPaidSpinsAndTurnWildInTheBonusGame)
{
    const TigersRules& tigers = TigersRules::Get();
    const SymbolGrid grid = ScreenFromText("12345/7BCD6/34812");
    ASSERT_EQ(tigers.Evaluate(grid).size(), 1U);
    EXPECT_EQ(tigers.Evaluate(grid).front()._lineNumber, TigersRules::LINE_NUMBER_TIGER_EYE);
    EXPECT_TRUE(tigers.EvaluateBonusSpin(grid).empty());

    // The B on the first reel is not among the turned cells though the B on the second is, and the
    // D stays as it is in this game.
    EXPECT_EQ(CellsOf(TigersRules::WildTigerCells(ScreenFromText("B2345/7BCD6/34812"), *TigersRules::FindBonusGame(2))),
              "11 21");
    EXPECT_EQ(tigers.BonusSpinMultiplier(grid, *TigersRules::FindBonusGame(1)), 0.5F);
    EXPECT_EQ(TigersRules::FindBonusGame(4), nullptr);
}

TEST(MachineRules, HuntersBonusBandsAndRespinBases)
{
    EXPECT_EQ(HuntersRules::BonusBandFor(20).winningOutcomes, 2);
    // The upper limit is part of the band: 200 is still in the one with two winning outcomes, and
    // 200.5 is in the next.
    EXPECT_EQ(HuntersRules::BonusBandFor(200).winningOutcomes, 2);
    EXPECT_EQ(HuntersRules::BonusBandFor(200.5F).winningOutcomes, 3);

    EXPECT_TRUE(HuntersRules::IsRespinBase(ScreenFromText("12345/67891/23456"), 7));
    EXPECT_FALSE(HuntersRules::IsRespinBase(ScreenFromText("12345/67891/23456"), 1));
    EXPECT_FALSE(HuntersRules::IsRespinBase(ScreenFromText("12345/6789A/23456"), 7));
    EXPECT_FALSE(HuntersRules::IsRespinBase(ScreenFromText("12141/67891/23451"), 7));
}

TEST(MachineRules, StripsKeepEachSpecialSymbolWithinItsLimits)
{
    struct Limit
    {
        MachineId machine;
        int symbol;
        /// The most copies on each reel, as digits.
        std::string onStrips;
        // The same for the columns where the reels stop. They have limits of their own:
        // DiruzOravid's fourth reel has no 9 on its strip and may still stop on a column with one.
        std::string inColumns;
    };
    const std::vector<Limit> limits{
        {Zozidida, 9, "11111", "11111"}, {Books, 6, "11111", "11111"},    {Zizavavad81, 8, "1111", "1111"},
        {Lucky, 10, "11111", "11111"},   {DudodAzev2, 9, "111", "111"},   {DiruzOravid, 9, "00500", "00110"},
        {Tigers, 10, "11100", "11100"},  {Hunters, 12, "05550", "01110"}, {RariDodod, 12, "05550", "01110"},
    };
    for (const Limit& limit : limits)
    {
        const MachineRules& rules = MachineRules::Of(limit.machine);
        RandomSource random(5);
        StripFiller filler = rules.MakeStripFiller(random);
        std::string onStrips(limit.onStrips.size(), '0');
        std::string inColumns = onStrips;
        // Keeps the highest count of each reel as one character, so 5 copies are '5' and the
        // string compares with the limit directly. This works up to 9 copies.
        const auto note = [&limit](std::string& most, const std::vector<Strip>& strips) {
            for (std::size_t reel = 0; reel < most.size(); ++reel)
                most[reel] =
                    std::max(most[reel], static_cast<char>('0' + std::ranges::count(strips.at(reel), limit.symbol)));
        };
        for (int spin = 0; spin < 1000; ++spin)
        {
            const ReelFill fill = rules.NaplnValce(filler);
            note(onStrips, fill.strips);
            note(inColumns, fill.stopColumns);
        }
        // Equality asks for two things: no spin went over the limit, and some spin reached it.
        EXPECT_EQ(onStrips, limit.onStrips) << rules.Info().Name();
        EXPECT_EQ(inColumns, limit.inColumns) << rules.Info().Name();
    }
}

TEST(MachineRules, DiruzOravidDrawsASecondJokerAgainForEveryJokerOnTheStrip)
{
    RandomSource random(11);
    RandomSource same(11);
    StripFiller filler = MachineRules::Of(DiruzOravid).MakeStripFiller(random);
    filler.SetPrevious(DiruzOravidSymbols::Joker);
    const Strip marked{DiruzOravidSymbols::Joker, 2, DiruzOravidSymbols::Joker, 3, DiruzOravidSymbols::Joker};
    const int drawn = filler.GetRandomSelectedType(marked, {.changeChance = 0, .highestSymbol = 8});

    // The second source, with the same seed, is led through the expected draws. This one stands
    // for the draw against changeChance, which at 0 keeps the previous symbol, the joker; the
    // three jokers on the strip then cause three new draws, of which the last one counts.
    same.Range(0, 100);
    int lastDraw = 0;
    for (int joker = 0; joker < 3; ++joker)
        lastDraw = same.Range(1, DiruzOravidSymbols::Symbol4 + 1);
    EXPECT_EQ(drawn, lastDraw);
    EXPECT_EQ(random.Next(), same.Next()) << "three redraws, one for each joker";
}
TEST(MachineRules, PlainSymbolDrawsCoverTheirWholeRangeAndNoMore)
{
    using Draw = int (*)(RandomSource&);
    const std::vector<std::tuple<const char*, Draw, int, int>> draws{
        {"Zozidida any", DududuroSymbols::GetRandomType, 1, 9},
        {"Zozidida fruit", DududuroSymbols::GetRandomFruitType, 1, 7},
        {"Zizavavad81 any", Zizavavad81Symbols::GetRandomType, 1, 8},
        {"Zizavavad81 fruit", Zizavavad81Symbols::GetRandomFruitType, 1, 6},
        {"DiruzOravid any", DiruzOravidSymbols::GetRandomType, 1, 9},
        {"DiruzOravid no joker", DiruzOravidSymbols::GetRandomTypeNonJoker, 1, 8},
        {"DiruzOravid low", DiruzOravidSymbols::GetRandomLowType, 1, 4},
        {"DudodAzev2 any", DudodAzev2Symbols::GetRandomType, 1, 9},
        {"DudodAzev2 no joker", DudodAzev2Symbols::GetRandomTypeNonJoker, 1, 8},
        {"DudodAzev2 low", DudodAzev2Symbols::GetRandomLowType, 1, 4},
        {"DureZuzera any", DureZuzeraSymbols::GetRandomType, 1, 9},
        {"RariDodod any", RariDododSymbols::GetRandomType, 1, 12},
        {"RariDodod no scatter", RariDododSymbols::GetRandomTypeNonScatter, 1, 11},
        {"RariDodod low", RariDododSymbols::GetRandomLowType, 1, 8},
        {"Books any", BooksSymbols::GetRandomType, 1, 10},
        {"Books low", BooksSymbols::GetRandomLowType, 1, 5},
        {"Hunters any", HuntersSymbols::GetRandomType, 1, 12},
        {"Hunters no scatter", HuntersSymbols::GetRandomTypeNonJoker, 1, 11},
        {"Hunters low", HuntersSymbols::GetRandomLowType, 1, 6},
        {"Lucky any", LuckySymbols::GetRandomType, 1, 10},
        {"Lucky low", LuckySymbols::GetRandomLowType, 1, 8},
        {"Lucky no scatter", LuckySymbols::GetRandomTypeNonScatter, 1, 9},
        {"Tigers any", TigersSymbols::GetRandomType, 1, 13},
        {"Tigers low", TigersSymbols::GetRandomLowType, 1, 8},
    };
    for (const auto& [name, draw, lowest, highest] : draws)
    {
        RandomSource random(3);
        std::set<int> seen;
        // With at most 13 symbols, 500 draws leave next to no chance of missing one. The size of
        // the set then shows gaps: a range of 1 to 9 has to give 9 entries.
        for (int i = 0; i < 500; ++i)
            seen.insert(draw(random));
        EXPECT_EQ(*seen.begin(), lowest) << name;
        EXPECT_EQ(*seen.rbegin(), highest) << name;
        EXPECT_EQ(std::ssize(seen), highest - lowest + 1) << name;
    }

    std::string cycle;
    // After 9 comes 1 again, so five symbols from 7 on are 7, 8, 9, 1, 2.
    for (int symbol = 7; cycle.size() < 5; symbol = DududuroSymbols::GetNextSymbol(symbol))
        cycle += std::to_string(symbol);
    EXPECT_EQ(cycle, "78912");
    EXPECT_EQ(HuntersSymbols::GetNextSymbol(11), 12);
    EXPECT_EQ(HuntersSymbols::GetNextSymbol(12), 1);

    // Books' draw of a symbol that the cells do not show ends, also when they show every one.
    RandomSource random(3);
    // Here 6 is the one symbol missing, so it must be the result; with all ten present the answer
    // is 0, which is no symbol.
    EXPECT_EQ(BooksSymbols::GetRandomTypeCoNieJeVoValci(std::vector{1, 2, 3, 4, 5, 7, 8, 9, 10, 10}, random), 6);
    EXPECT_EQ(BooksSymbols::GetRandomTypeCoNieJeVoValci(std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, random), 0);
}
} // namespace
} // namespace glimmerpot
