#pragma once

#include "game/components/FreeSpinCounter.hpp"

namespace glimmerpot
{
/// Books' counter, which also shows the expanding symbol, on its image "Symbol".
class BooksFreeSpinScript final : public FreeSpinCounter
{
public:
    void SetType(int type);
};
} // namespace glimmerpot
