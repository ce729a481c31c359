/*
 * Gives the shared joker-line cell this machine's show table, which DudodAzev2Engine also reads
 * for its show times.
 */
#pragma once

#include "game/components/JokerLineCell.hpp"

namespace glimmerpot
{
/// A cell of DudodAzev2.
class DudodAzev2ValecItemScript final : public JokerLineCell
{
public:
    static constexpr JokerLineShow SHOW{.middleSymbols = {5, 6, 7}, .topSymbol = 8};

    DudodAzev2ValecItemScript() : JokerLineCell(SHOW) {}
};
} // namespace glimmerpot
