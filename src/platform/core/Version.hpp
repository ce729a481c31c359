#pragma once

#include <string_view>

namespace glimmerpot
{
/// The game's version, such as "1.0.0".
std::string_view Version();
} // namespace glimmerpot
