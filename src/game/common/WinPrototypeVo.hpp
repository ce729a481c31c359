#pragma once

#include "game/common/MachineInfo.hpp"

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

namespace glimmerpot
{

/// One stored member of a prototype, under its key in the list files.
struct PrototypeField
{
    std::string_view key;
    std::variant<bool*, int*, float*, std::vector<int>*> value;
};

using PrototypeFields = std::vector<PrototypeField>;

/// A recorded outcome: the screen on which the reels stop, and what it is worth.
struct WinPrototypeVo
{
    WinPrototypeVo() = default;
    WinPrototypeVo(const WinPrototypeVo&) = default;
    WinPrototypeVo& operator=(const WinPrototypeVo&) = default;
    virtual ~WinPrototypeVo() = default;

    /// Appends the stored members, for the readers and writers of the list files.
    virtual void ListFields(PrototypeFields& fields);

    /// The screen has a win, which may be one that pays nothing by itself, such as a feature's trigger.
    bool IsWin = false;
    /// The screen's total win in bets.
    float BetWinMultiplier = 0;
    /// Reel by reel from the left, the bottom row first.
    std::vector<int> SymbolTypes;
};

using IWinPrototypeVo = WinPrototypeVo;

struct BooksWinPrototypeVo final : WinPrototypeVo
{
    void ListFields(PrototypeFields& fields) override;

    /// The screen shows three or more books.
    bool PadliKnihy = false;
    /// Their number; 0 for fewer than three.
    int PocetKnih = 0;
};

struct DureZuzeraWinPrototypeVo final : WinPrototypeVo
{
    void ListFields(PrototypeFields& fields) override;

    bool IsChipChance = false;
};

struct LuckyWinPrototypeVo final : WinPrototypeVo
{
    void ListFields(PrototypeFields& fields) override;

    bool IsFeature = false;
    /// The reels, numbered from 1, that follow a reel full of wilds. They are held back, for suspense.
    std::vector<int> ReelsToRespin;
};

struct DiruzOravidWinPrototypeVo final : WinPrototypeVo
{
    void ListFields(PrototypeFields& fields) override;

    /// The joker walks, to a low or to a high total.
    bool IsFeatureLow = false;
    bool IsFeatureHigh = false;
};

struct TigersWinPrototypeVo final : WinPrototypeVo
{
    void ListFields(PrototypeFields& fields) override;

    /// What the screen pays as a spin of the bonus game of type 1, 2 or 3.
    float BonusSpinMultiplier(int bonusGameType) const;

    bool IsBonusGame = false;
    /// Written when the record is drawn as a bonus game.
    bool IsLow = false;
    bool IsTigerEye = false;
    float Fg1X = 0;
    float Fg2X = 0;
    float Fg3X = 0;
};

struct HuntersWinPrototypeVo final : WinPrototypeVo
{
    void ListFields(PrototypeFields& fields) override;

    bool IsBonusGame = false;
    /// Written when the record is drawn as a bonus game: the negative code, whose size is the game's size in bets.
    float BonusGameMultiplier = 0;
    /// A loss with one symbol over a whole reel, kept for the last spin that a player can afford.
    bool NiceLoose = false;
};

struct RariDododWinPrototypeVo final : WinPrototypeVo
{
    void ListFields(PrototypeFields& fields) override;

    bool IsFeature = false;
    /// Written when the record is drawn as a feature: what the basket game pays, in bets.
    float FeatureBetWinMultiplier = 0;
};

/// A drawn outcome, or null for none. It is the store's own record: copy it to change it.
using Prototype = std::shared_ptr<const WinPrototypeVo>;

/// The records of one list, all of the machine's record class.
using PrototypeList = std::vector<std::shared_ptr<WinPrototypeVo>>;

/// The two lists of one machine.
struct PrototypeLists
{
    PrototypeList wins;
    PrototypeList losses;

    PrototypeList& operator[](ListKind kind) { return kind == ListKind::Win ? wins : losses; }
    const PrototypeList& operator[](ListKind kind) const { return kind == ListKind::Win ? wins : losses; }
};

/// A new, empty record of the machine's record class.
std::shared_ptr<WinPrototypeVo> MakePrototype(MachineId machine);

/// A record of a machine's list as that machine's record class. Throws std::bad_cast for another class.
template <typename Record>
const Record& RecordAs(const WinPrototypeVo& record)
{
    return dynamic_cast<const Record&>(record);
}

template <typename Record>
Record& RecordAs(WinPrototypeVo& record)
{
    return dynamic_cast<Record&>(record);
}

} // namespace glimmerpot
