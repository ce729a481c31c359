#pragma once

#include "app/screens/paytablePopup/MachinePayTable.hpp"

namespace glimmerpot
{
/// Also shows the jackpot and the eyes counted towards it.
class PayTableTigers final : public MachinePayTable
{
public:
    void Init() override;
};
} // namespace glimmerpot
