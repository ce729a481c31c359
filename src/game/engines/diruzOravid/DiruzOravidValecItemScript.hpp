/*
 * Gives the shared joker-line cell this machine's show table, with 5 and 6 in the middle and 7 on
 * top.
 */
#pragma once

#include "game/components/JokerLineCell.hpp"

namespace glimmerpot
{
/// A cell of DiruzOravid.
class DiruzOravidValecItemScript final : public JokerLineCell
{
public:
    static constexpr JokerLineShow SHOW{.middleSymbols = {5, 6}, .topSymbol = 7};

    DiruzOravidValecItemScript() : JokerLineCell(SHOW) {}
};
} // namespace glimmerpot
