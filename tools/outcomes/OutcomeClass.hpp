#pragma once

#include "game/common/PrototypeFilter.hpp"

#include <string>
#include <vector>

namespace glimmerpot
{

/// A named class of records.
struct OutcomeClass
{
    /// The lists in which the class is looked for.
    enum Source
    {
        WINS,
        LOSSES,
        BOTH_LISTS,
    };

    /// Every class that the running game can ask a machine's lists for: by a row of one of the brains' tables, by a
    /// showcase, or from within a feature.
    static std::vector<OutcomeClass> RequestedOf(MachineId machine);

    int CountIn(const PrototypeLists& lists) const;

    std::string name;
    PrototypeFilter accepts;
    Source source = WINS;
};

} // namespace glimmerpot
