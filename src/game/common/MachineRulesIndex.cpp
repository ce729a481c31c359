/*
 * Gives the shared rules of a machine by its id, through a table of pointers to the instances that
 * the `Get()` functions own.
 */
#include "game/common/MachineRules.hpp"
#include "game/engines/books/rules/BooksRules.hpp"
#include "game/engines/diruzOravid/rules/DiruzOravidRules.hpp"
#include "game/engines/dudodAzev2/rules/DudodAzev2Rules.hpp"
#include "game/engines/dureZuzera/rules/DureZuzeraRules.hpp"
#include "game/engines/hunters/rules/HuntersRules.hpp"
#include "game/engines/lucky/rules/LuckyRules.hpp"
#include "game/engines/rariDodod/rules/RariDododRules.hpp"
#include "game/engines/tigers/rules/TigersRules.hpp"
#include "game/engines/zizavavad81/rules/Zizavavad81Rules.hpp"
#include "game/engines/zozidida/rules/DududuroRules.hpp"

namespace glimmerpot
{

const MachineRules& MachineRules::Of(MachineId machine)
{
    // The entries must follow the order of `MachineId`, since the id is the index. An entry left
    // out at the end would still compile and leave a null pointer to be dereferenced below.
    static const PerMachine<const MachineRules*> RULES{
        &DududuroRules::Get(), &BooksRules::Get(),      &DureZuzeraRules::Get(),  &Zizavavad81Rules::Get(),
        &LuckyRules::Get(),    &DudodAzev2Rules::Get(), &DiruzOravidRules::Get(), &TigersRules::Get(),
        &HuntersRules::Get(),  &RariDododRules::Get(),
    };
    return *RULES[IndexOf(machine)];
}

} // namespace glimmerpot
