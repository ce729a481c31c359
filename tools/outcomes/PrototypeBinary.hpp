#pragma once

#include "game/common/WinPrototypeVo.hpp"

#include <string>
#include <string_view>

namespace glimmerpot
{

/// The binary form of a machine's list: a checksum, the machine's level id and every field of every record.
std::string BinarySerialize(MachineId machine, const PrototypeList& list);

/// Throws PrototypeListError unless the bytes are the whole, undamaged binary form of a list of this machine.
PrototypeList BinaryDeserialize(MachineId machine, std::string_view bytes);

} // namespace glimmerpot
