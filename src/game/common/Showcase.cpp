#include "game/common/Showcase.hpp"

#include <vector>

namespace glimmerpot
{

std::span<const float> ShowcaseMultipliers(MachineId machine, Showcase showcase)
{
    // clang-format off
    static const PerMachine<std::array<std::vector<float>, 3>> REQUESTS{{
        //                  big win   mega win  feature game
        /* Zozidida    */ {{{10, 15}, {20, 30}, {100}}},
        /* Books       */ {{{10, 15}, {20},     {-1}}},
        /* DureZuzera  */ {{{12, 16}, {20, 32}, {-1}}},
        /* Zizavavad81 */ {{{10, 25}, {20, 30}, {60}}},
        /* Lucky       */ {{{10, 16}, {20, 30}, {-1}}},
        /* DudodAzev2  */ {{{12, 18}, {20, 30}, {66}}},
        /* DiruzOravid */ {{{10, 15}, {20, 30}, {-1, -2}}},
        /* Tigers      */ {{{10, 15}, {20, 40}, {-2}}},
        /* Hunters     */ {{{10, 15}, {20, 30}, {-1, -2}}},
        /* RariDodod   */ {{{10, 15}, {20, 30}, {60, 80}}},
    }};
    // clang-format on
    return REQUESTS[IndexOf(machine)][static_cast<std::size_t>(showcase)];
}

} // namespace glimmerpot
