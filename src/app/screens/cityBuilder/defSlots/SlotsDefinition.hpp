#pragma once

#include <string>

namespace glimmerpot
{
/// What it takes to show, unlock and open one machine.
struct SlotsDefinition
{
    static constexpr const char* TYPE_NORMAL = "NORMAL";
    static constexpr const char* TYPE_BIG = "BIG";
    static constexpr const char* TYPE_MEGA = "MEGA";

    /// Keys the bet tables and the spin statistics.
    std::string _SlotId;
    /// The machine's template, and the key of its outcomes.
    std::string _LevelPrefabId;
    std::string _PayTablePrefabId;
    int _Price = 0;
    std::string _SpriteIconURL;
    std::string _SpriteUnlockedIconUrl;
    std::string _Tittle;
    std::string _Description;
    /// Follows the machine's place in the lobby, not the machine.
    int _LevelNeed = 1;
    std::string _Type;
    int _Ordering = 0;

    /// The level id without its folder: "Books".
    std::string MachineName() const { return _LevelPrefabId.substr(_LevelPrefabId.find('/') + 1); }
};
} // namespace glimmerpot
