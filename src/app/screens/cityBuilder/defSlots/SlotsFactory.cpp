/*
 * Builds the list of machines for the lobby by joining two tables: one describes each machine, the
 * other says which machine stands at each place and what level that place needs. Init picks one of
 * two orders from the profile and refills the shared catalogue, which the lookups then read. Init
 * has to run before them, as they find an empty list otherwise.
 */
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"

#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "game/common/MachineInfo.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Random.hpp"

namespace glimmerpot
{
namespace
{
struct Catalogue
{
    std::vector<SlotsDefinition> DefinitionsList;
};

struct Entry
{
    // A row with four values reuses its icon once unlocked; a fifth value, as Tigers has, replaces
    // it.
    const char* slotId;
    const char* payTable;
    const char* title;
    const char* icon;
    const char* unlockedIcon = icon;
};

// Looked up by machine index, so the rows must keep that order; swapping two would give each
// machine the other's pay table, title and icons.
constexpr PerMachine<Entry> ENTRIES{{
    {SlotsFactory::SlotDefDududuro, "Paytables/PayTableDududuro", "BRISKANDO", "Zozidida"},
    {SlotsFactory::SlotDefBooks, "Paytables/PayTableBooks", "ORVENTIS", "Books"},
    {SlotsFactory::SlotDefDureZuzera, "Paytables/PayTableDureZuzera", "TELMARUNE", "DureZuzera"},
    {SlotsFactory::SlotDefZizavavad, "Paytables/PayTableZizavavad81", "QUARVELLO", "Zizavavad81"},
    {SlotsFactory::SlotDefLucky, "Paytables/PayTableFennimar", "WEXHOLME", "Lucky"},
    {SlotsFactory::SlotDefDudodAzev2, "Paytables/PayTableDudodAzev2", "SIRRONEL", "DudodAzev2"},
    {SlotsFactory::SlotDefDiruzOravid, "Paytables/PayTableDiruzOravid", "TUVALDIN", "DiruzOravid"},
    {SlotsFactory::SlotDefTigers, "Paytables/PayTableTigers", "ZANDORIVE", "Tigers", "TigersUnlocked"},
    {SlotsFactory::SlotDefHunters, "Paytables/PayTableHunters", "PALDRACK", "Hunters"},
    {SlotsFactory::SlotDefRariDodod, "Paytables/PayTableRariDodod", "MELQUISTAR", "RariDodod"},
}};

/// A place in the lobby, with the machine that each of the two orders puts there.
struct Place
{
    int levelNeed;
    MachineId inFirstOrder;
    MachineId inSecondOrder;
};

// Each machine must stand once in each order, or the lobby would show one twice and lack another.
// Books needs level 6 less than once: level 1 in the first order, 18 in the second.
constexpr PerMachine<Place> PLACES{{
    {1, MachineId::Zozidida, MachineId::Zizavavad81},
    {1, MachineId::Books, MachineId::Zozidida},
    {1, MachineId::DureZuzera, MachineId::DureZuzera},
    {6, MachineId::Zizavavad81, MachineId::Tigers},
    {12, MachineId::Lucky, MachineId::RariDodod},
    {18, MachineId::DudodAzev2, MachineId::Books},
    {24, MachineId::DiruzOravid, MachineId::Hunters},
    {30, MachineId::Tigers, MachineId::DudodAzev2},
    {36, MachineId::Hunters, MachineId::DiruzOravid},
    {42, MachineId::RariDodod, MachineId::Lucky},
}};

SlotsDefinition Define(MachineId machine, int levelNeed)
{
    const Entry& entry = ENTRIES[IndexOf(machine)];
    const std::string icons = SlotsFactory::URL_ICONS;
    return {._SlotId = entry.slotId,
            ._LevelPrefabId = std::string(InfoOf(machine).levelId),
            ._PayTablePrefabId = entry.payTable,
            ._SpriteIconURL = icons + entry.icon,
            ._SpriteUnlockedIconUrl = icons + entry.unlockedIcon,
            ._Tittle = entry.title,
            ._Description = SlotsFactory::DESCRIPTION_SLOT,
            ._LevelNeed = levelNeed,
            ._Type = SlotsDefinition::TYPE_BIG};
}
} // namespace

void SlotsFactory::Init()
{
    UserProfileVo& profile = ProfileHelper::Profile();
    // Later sessions skip the draw and reuse the saved order. The draw gives 0 or 1.
    if (profile.SessionCounter == 1)
    {
        profile.OrderingType = Random::Range(0, 2);
        profile.Save();
    }

    auto& definitions = PerRun<Catalogue>().DefinitionsList;
    definitions.clear();
    for (const Place& place : PLACES)
        definitions.push_back(
            Define(profile.OrderingType == 0 ? place.inFirstOrder : place.inSecondOrder, place.levelNeed));
}

std::vector<SlotsDefinition*> SlotsFactory::GetDefinitions()
{
    std::vector<SlotsDefinition*> definitions;
    // Taken by reference, so the pointers lead into the catalogue itself and a caller's change is
    // seen by others.
    for (SlotsDefinition& definition : PerRun<Catalogue>().DefinitionsList)
        definitions.push_back(&definition);
    return definitions;
}

std::vector<SlotsDefinition*> SlotsFactory::GetUnlockedSlotsByLevel(int playerLevel)
{
    auto definitions = GetDefinitions();
    // An exact match, not a minimum: level 1 gives three machines, level 6 one and level 7 none.
    std::erase_if(definitions, [=](const SlotsDefinition* slot) { return slot->_LevelNeed != playerLevel; });
    return definitions;
}

// Compares the part after the slash, in upper and lower case as written; an id without a slash is
// compared whole.
SlotsDefinition* SlotsFactory::FindByName(std::string_view machineName)
{
    for (SlotsDefinition* definition : GetDefinitions())
        if (definition->MachineName() == machineName)
            return definition;
    return nullptr;
}
} // namespace glimmerpot
