#pragma once

#include <map>
#include <string>

namespace glimmerpot::bake
{
/// The names that a `{...}` in a sheet may use, with their values as text.
using Variables = std::map<std::string, std::string, std::less<>>;
} // namespace glimmerpot::bake
