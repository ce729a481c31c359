#pragma once

#include "tools/bake/Bitmap.hpp"

namespace glimmerpot::bake
{
/// Renders an SVG document at `supersampling` times the size in each direction and averages it down.
Bitmap Rasterise(const std::string& svg, int width, int height, int supersampling);
} // namespace glimmerpot::bake
