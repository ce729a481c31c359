#pragma once

#include "tools/bake/BakedSprite.hpp"

namespace glimmerpot::bake
{
/// Writes a PNG that shows the sprites in rows, each above its name, at `zoom` pixels per design unit.
void WriteContactSheet(const std::vector<BakedSprite>& sprites, double zoom, const Path& png);
} // namespace glimmerpot::bake
