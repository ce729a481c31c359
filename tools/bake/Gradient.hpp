#pragma once

#include <optional>
#include <string>

namespace glimmerpot::bake
{
/// The SVG element for a paint such as "down(#fff, #f00 .4, #0000)"; nothing when `paint` is not of that form.
std::optional<std::string> ExpandGradient(std::string_view paint);
} // namespace glimmerpot::bake
