#pragma once

#include "app/screens/paytablePopup/MachinePayTable.hpp"

namespace glimmerpot
{
/// Also shows the chip wheel's prizes.
class PayTableDureZuzera final : public MachinePayTable
{
public:
    void Init() override;
};
} // namespace glimmerpot
