#pragma once

#include <string>
#include <vector>

namespace glimmerpot
{
/// The id of every popup that ships, found by the names of the templates.
std::vector<std::string> PopupIds();
} // namespace glimmerpot
