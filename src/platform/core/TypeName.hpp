#pragma once

#include <string>
#include <typeinfo>

namespace glimmerpot
{
/// A class's name as written, without its namespace.
std::string TypeName(const std::type_info& type);
} // namespace glimmerpot
