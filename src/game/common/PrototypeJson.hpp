#pragma once

#include "game/common/WinPrototypeVo.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

namespace glimmerpot
{

/// A list of prototypes cannot be read or written; the message says why.
class PrototypeListError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Reads the JSON form of a machine's list. A missing key keeps its default, an unknown one is ignored, and the
/// text "null" is an empty list. Throws PrototypeListError for anything else that is not a list of this machine.
PrototypeList ReadPrototypesJson(MachineId machine, std::string_view text);

/// The compact JSON form of a list. Throws PrototypeListError for a number that JSON cannot hold.
std::string JSONSerialize(const PrototypeList& list);

/// Throws PrototypeListError if a record holds a symbol id that the machine lacks.
void RequireKnownSymbols(MachineId machine, const PrototypeList& list);

} // namespace glimmerpot
