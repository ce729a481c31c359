#pragma once

#include "app/screens/paytablePopup/IPayTable.hpp"
#include "platform/scene/Component.hpp"

#include <cstdint>

namespace glimmerpot
{
/// The root of a paytable template. It fills every `PayTableWinText`, `PayTableRows` and `PayLineChart` below it from
/// the rules of the machine that the level screen names. A table with further figures derives from it.
class MachinePayTable : public Component, public IPayTable
{
public:
    void Init() override;

protected:
    /// The bet of the running machine; in the lobby, the highest of the player's level.
    static std::int64_t ShownBet();
};
} // namespace glimmerpot
