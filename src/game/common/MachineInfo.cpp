/*
 * Derives names from the machine table and looks machines up by level id.
 */
#include "game/common/MachineInfo.hpp"

#include <algorithm>

namespace glimmerpot
{

std::string_view MachineInfo::Name() const
{
    // Without a slash, `find` gives `npos`, and adding 1 wraps to 0, so the whole id is returned.
    return levelId.substr(levelId.find('/') + 1);
}

std::string MachineInfo::ListFileName(ListKind kind, std::string_view extension) const
{
    return std::string(resourcePrefix).append(kind == ListKind::Win ? "WinData" : "LoseData").append(extension);
}

std::optional<MachineId> FindMachine(std::string_view levelId)
{
    const auto found = std::ranges::find(MACHINES, levelId, &MachineInfo::levelId);
    return found == MACHINES.end() ? std::nullopt : std::optional(found->id);
}

} // namespace glimmerpot
