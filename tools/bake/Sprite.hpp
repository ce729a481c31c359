#pragma once

#include "tools/bake/Variables.hpp"

#include <array>
#include <cmath>
#include <pugixml.hpp>

namespace glimmerpot::bake
{
/// Pixels per design unit, unless a sprite asks for another scale.
constexpr double DEFAULT_SCALE = 2;

/// One `<sprite>` of a sheet. Lengths are in design units.
struct Sprite
{
    std::string atlas;
    std::string name;
    std::string sheet; ///< The file, relative to the art folder.
    pugi::xml_node node;
    Variables variables;
    double width = 0;
    double height = 0;
    double scale = DEFAULT_SCALE;
    std::array<double, 4> border{}; ///< Left, top, right, bottom.
    bool centred = false;
    bool opaque = false;
    bool mixed = false; ///< Drawn in turn with other mixed sprites of its atlas, so it is placed with them.
    /// How far the picture goes on past its left and right edges, so that a glow or blur along them takes it in.
    double beyond = 0;

    std::string FullName() const { return atlas + '/' + name; }
    int ToPixels(double length) const { return static_cast<int>(std::lround(length * scale)); }
};
} // namespace glimmerpot::bake
