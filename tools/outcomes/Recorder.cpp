/*
 * Turns a screen into a record, or into the reason why it is unfit. VygenerujPrototype evaluates
 * the grid, fills the fields common to all machines and passes the record to Describe, which picks
 * the machine's own step. That step sets the remaining flags and gives the verdict, and a rejected
 * record is discarded. RejectionInOwnBatch is a second, stricter test for records that have passed
 * the first, and it reads flags set there.
 */
#include "tools/outcomes/Recorder.hpp"

#include "game/common/Multipliers.hpp"
#include "game/engines/books/rules/BooksRules.hpp"
#include "game/engines/diruzOravid/rules/DiruzOravidRules.hpp"
#include "game/engines/dureZuzera/rules/DureZuzeraRules.hpp"
#include "game/engines/hunters/rules/HuntersRules.hpp"
#include "game/engines/lucky/rules/LuckyRules.hpp"
#include "game/engines/rariDodod/rules/RariDododRules.hpp"
#include "game/engines/tigers/rules/TigersRules.hpp"
#include "game/engines/zizavavad81/rules/Zizavavad81Rules.hpp"
#include "game/engines/zozidida/rules/DududuroRules.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

/// Each machine's step below sets the record's own flags and returns one of these, or says why the screen is unfit.
using Rejection = std::string_view;
// An empty text means acceptance, so every real reason must have at least one character.
constexpr Rejection FIT;
constexpr Rejection SCATTER_BESIDE_OTHER_WINS = "the scatter win is not the only win";

struct Screen
{
    // Held by reference, so a Screen must not outlive the grid it was made from.
    const SymbolGrid& grid;
    WinList wins;

    bool Has(int lineNumber) const { return FindWin(wins, lineNumber) != nullptr; }
    // False for a scatter win on its own, true as soon as one more win stands beside it.
    bool HasAmongOthers(int lineNumber) const { return Has(lineNumber) && wins.size() > 1; }
};

Rejection CheckZozidida(const Screen& screen)
{
    // Looks at the first three cells of every line, whether or not the line wins. Two jokers and a
    // scatter are refused in any order, as are three jokers; two jokers with another symbol pass.
    for (const LineDefinitionVo& line : DududuroRules::Get().Lines())
    {
        const std::array start{screen.grid[line.CellOn(0)], screen.grid[line.CellOn(1)], screen.grid[line.CellOn(2)]};
        const auto jokers = std::ranges::count(start, DududuroSymbols::Joker);
        if (jokers == 2 && std::ranges::count(start, DududuroSymbols::Scatter) == 1)
            return "//nechcem zolika a hviezdu pokope";
        if (jokers == 3)
            return "//nechcem 3 a viac zolikov vedla seba z lavej strany";
    }
    return FIT;
}

Rejection CheckZizavavad81(const Screen& screen)
{
    // Goes by the symbol credited to each win, not by the cells, so jokers in a line credited to
    // another symbol do not matter here.
    const bool hasFourJokers = std::ranges::count(screen.wins, Zizavavad81Symbols::Joker, &WinLineVo::_symbolType) > 0;
    return hasFourJokers ? "a line holds four jokers" : FIT;
}

Rejection Describe(BooksWinPrototypeVo& record, const Screen& screen)
{
    record.PocetKnih = BooksRules::PocetKnih(screen.wins);
    record.PadliKnihy = record.PocetKnih > 0;
    return FIT;
}

Rejection Describe(DureZuzeraWinPrototypeVo& record, const Screen& screen)
{
    record.IsChipChance = DureZuzeraRules::IsChipChance(screen.wins);
    return FIT;
}

std::vector<int> ReelsToRespin(const Screen& screen)
{
    /// How long the longest win must be for a reel full of wilds to name the reel after it.
    constexpr std::array LENGTH_NEEDED{0, 0, 2, 3};

    // Stays 0 when nothing wins, and then only the first two reels can meet their needed length.
    int longest = 0;
    for (const WinLineVo& win : screen.wins)
        longest = std::max(longest, win._items.Count());

    std::vector<int> reels;
    // The position in LENGTH_NEEDED is the reel's index from 0. The table has four entries, so a
    // fifth reel, with none after it to name, is not examined.
    for (int reel = 0; const int lengthNeeded : LENGTH_NEEDED)
    {
        // Adding 2 gives the next reel, counted from 1. With index 2 full of wilds and a longest
        // win of 2, reel 4 is named; with index 3 also full, reel 5 would need a win of 3.
        if (screen.grid.ReelIsFullOf(reel, LuckySymbols::Wild) && longest >= lengthNeeded)
            reels.push_back(reel + 2);
        ++reel;
    }
    return reels;
}

Rejection Describe(LuckyWinPrototypeVo& record, const Screen& screen)
{
    record.IsFeature = screen.Has(LuckyRules::LINE_NUMBER_SCATTER);
    record.ReelsToRespin = ReelsToRespin(screen);
    return screen.HasAmongOthers(LuckyRules::LINE_NUMBER_SCATTER) ? SCATTER_BESIDE_OTHER_WINS : FIT;
}

Rejection Describe(DiruzOravidWinPrototypeVo& record, const Screen& screen)
{
    constexpr MultiplierRange LOW_WALK{4, 12};
    constexpr MultiplierRange HIGH_WALK{30, 50};

    // Comes before the feature test, so a scatter win with company is refused whatever its
    // multiplier.
    if (screen.HasAmongOthers(DiruzOravidRules::LINE_NUMBER_SCATTER))
        return SCATTER_BESIDE_OTHER_WINS;
    if (!DiruzOravidRules::IsFeatureGame(screen.wins))
        return FIT;
    // Needs the multiplier already in the record. A walk worth 8 is low and one worth 40 is high,
    // while 20 falls between the ranges and is refused.
    record.IsFeatureLow = LOW_WALK.Contains(record.BetWinMultiplier);
    record.IsFeatureHigh = HIGH_WALK.Contains(record.BetWinMultiplier);
    return record.IsFeatureLow || record.IsFeatureHigh ? FIT : "the joker's walk is neither a low nor a high one";
}

void RecountBonusGameMultipliers(TigersWinPrototypeVo& record, const SymbolGrid& grid)
{
    // The binding goes by position: BONUS_GAMES must hold exactly three games in this order, or
    // the multipliers land in the wrong fields.
    const auto& [twentySpins, tenSpins, fiveSpins] = TigersRules::BONUS_GAMES;
    record.Fg1X = TigersRules::Get().BonusSpinMultiplier(grid, twentySpins);
    record.Fg2X = TigersRules::Get().BonusSpinMultiplier(grid, tenSpins);
    record.Fg3X = TigersRules::Get().BonusSpinMultiplier(grid, fiveSpins);
}

Rejection Describe(TigersWinPrototypeVo& record, const Screen& screen)
{
    constexpr float MOST_BESIDE_BONUS = 5;

    // Done for losing screens too, since a bonus spin may draw its pay from either list.
    RecountBonusGameMultipliers(record, screen.grid);
    record.IsBonusGame = screen.Has(TigersRules::LINE_NUMBER_BONUS);
    record.IsTigerEye = screen.Has(TigersRules::LINE_NUMBER_TIGER_EYE);
    // The eye alone wins nothing: the game needs losses that show it.
    record.IsWin = record.IsBonusGame || record.BetWinMultiplier > 0;

    if (record.IsBonusGame && record.IsTigerEye)
        return "the tiger eye and the bonus fall together";
    // The limit applies only beside a bonus: there 5 passes and 6 is refused, while without a
    // bonus 6 is fine.
    return record.IsBonusGame && record.BetWinMultiplier > MOST_BESIDE_BONUS ? "the lines beside the bonus pay too much"
                                                                             : FIT;
}

Rejection Describe(HuntersWinPrototypeVo& record, const Screen& screen)
{
    record.IsBonusGame = screen.Has(HuntersRules::LINE_NUMBER_SCATTER);
    if (screen.HasAmongOthers(HuntersRules::LINE_NUMBER_SCATTER))
        return SCATTER_BESIDE_OTHER_WINS;
    // Compares each win's wild count with the number of reels, so it catches a line made of wilds
    // from end to end.
    return std::ranges::count(screen.wins, screen.grid.Reels(), &WinLineVo::_wildCount) > 0 ? "a line holds five wilds"
                                                                                            : FIT;
}

Rejection Describe(RariDododWinPrototypeVo& record, const Screen& screen)
{
    record.IsFeature = screen.Has(RariDododRules::LINE_NUMBER_SCATTER);
    return screen.HasAmongOthers(RariDododRules::LINE_NUMBER_SCATTER) ? SCATTER_BESIDE_OTHER_WINS : FIT;
}

Rejection Describe(MachineId machine, WinPrototypeVo& record, const Screen& screen)
{
    // Each case must name the record type that MakePrototype creates for that machine. Machines
    // without a case, such as DudodAzev2, have no check at this stage.
    switch (machine)
    {
    case MachineId::Zozidida: return CheckZozidida(screen);
    case MachineId::Zizavavad81: return CheckZizavavad81(screen);
    case MachineId::Books: return Describe(RecordAs<BooksWinPrototypeVo>(record), screen);
    case MachineId::DureZuzera: return Describe(RecordAs<DureZuzeraWinPrototypeVo>(record), screen);
    case MachineId::Lucky: return Describe(RecordAs<LuckyWinPrototypeVo>(record), screen);
    case MachineId::DiruzOravid: return Describe(RecordAs<DiruzOravidWinPrototypeVo>(record), screen);
    case MachineId::Tigers: return Describe(RecordAs<TigersWinPrototypeVo>(record), screen);
    case MachineId::Hunters: return Describe(RecordAs<HuntersWinPrototypeVo>(record), screen);
    case MachineId::RariDodod: return Describe(RecordAs<RariDododWinPrototypeVo>(record), screen);
    default: return FIT;
    }
}

// In its own batch this machine keeps nothing but records worth 66.
Rejection CheckDudodAzev2InBatch(const WinPrototypeVo& record)
{
    constexpr float FEATURE_MULTIPLIER = 66;
    return MultipliersMatch(record.BetWinMultiplier, FEATURE_MULTIPLIER) ? FIT : "it is not worth 66";
}

Rejection CheckDiruzOravidInBatch(const DiruzOravidWinPrototypeVo& record)
{
    constexpr float HIGH_WALKS_ONLY = 40;
    constexpr float NEVER = 100;
    // Relies on IsFeatureHigh as Describe left it. A 40 from ordinary lines is refused and a 40
    // from a high walk passes; other values, save 100, are not restricted here.
    if (MultipliersMatch(record.BetWinMultiplier, NEVER))
        return "it is worth 100";
    return MultipliersMatch(record.BetWinMultiplier, HIGH_WALKS_ONLY) && !record.IsFeatureHigh
               ? "it is worth 40 without a high walk"
               : FIT;
}

} // namespace

Recording VygenerujPrototype(MachineId machine, const SymbolGrid& grid)
{
    const Screen screen{grid, MachineRules::Of(machine).Evaluate(grid)};
    auto record = MakePrototype(machine);
    // These fields must be set before Describe runs: some steps read the multiplier, and the one
    // for Tigers replaces IsWin.
    record->IsWin = !screen.wins.empty();
    record->BetWinMultiplier = TotalMultiplier(screen.wins);
    record->SymbolTypes = grid.ToList();

    const Rejection rejection = Describe(machine, *record, screen);
    // The caller gets either a record or a reason, never both. The reason points to a literal, so
    // it stays valid after the return.
    return {rejection.empty() ? std::move(record) : nullptr, rejection};
}

std::string_view RejectionInOwnBatch(MachineId machine, const WinPrototypeVo& record)
{
    switch (machine)
    {
    case MachineId::DudodAzev2: return CheckDudodAzev2InBatch(record);
    case MachineId::DiruzOravid: return CheckDiruzOravidInBatch(RecordAs<DiruzOravidWinPrototypeVo>(record));
    // Machines without extra rules accept in their own batch whatever VygenerujPrototype accepted.
    default: return FIT;
    }
}

} // namespace glimmerpot
