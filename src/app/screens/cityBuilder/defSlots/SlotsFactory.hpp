#pragma once

#include "app/screens/cityBuilder/defSlots/SlotsDefinition.hpp"

#include <string_view>
#include <vector>

namespace glimmerpot
{
/// The catalogue of the ten machines, in the player's lobby order. Its records live until the next `Init`.
class SlotsFactory
{
public:
    static constexpr const char* SlotDefDududuro = "SlotDefDududuro";
    static constexpr const char* SlotDefBooks = "SlotDefBooks";
    static constexpr const char* SlotDefDureZuzera = "SlotDefDureZuzera";
    static constexpr const char* SlotDefZizavavad = "SlotDefZizavavad";
    static constexpr const char* SlotDefLucky = "SlotDefLucky";
    static constexpr const char* SlotDefDudodAzev2 = "SlotDefDudodAzev2";
    static constexpr const char* SlotDefDiruzOravid = "SlotDefDiruzOravid";
    static constexpr const char* SlotDefTigers = "SlotDefTigers";
    static constexpr const char* SlotDefHunters = "SlotDefHunters";
    static constexpr const char* SlotDefRariDodod = "SlotDefRariDodod";
    /// Names the bet table of every machine without one of its own.
    static constexpr const char* SlotDefDefault = "default";
    /// The atlas of the lobby's icons, which are named after their machines.
    static constexpr const char* URL_ICONS = "tiles/";
    static constexpr const char* DESCRIPTION_SLOT = "Slot";

    SlotsFactory() = delete;

    /// Builds the catalogue. In the player's first session it also draws the lobby order, which the profile keeps.
    static void Init();

    static std::vector<SlotsDefinition*> GetDefinitions();
    /// The machines that need exactly that level.
    static std::vector<SlotsDefinition*> GetUnlockedSlotsByLevel(int playerLevel);
    /// The record of a machine such as "Books", or null.
    static SlotsDefinition* FindByName(std::string_view machineName);
};
} // namespace glimmerpot
