#pragma once

#include "platform/render/Gradient.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Attributes.hpp"

namespace glimmerpot
{

// These read like `Attributes::Read`: an absent attribute leaves the target alone.

/// An empty value is no sprite.
bool ReadSprite(const Attributes& attributes, std::string_view name, Sprite& sprite);
/// As `Sprite::LoadList` takes them.
bool ReadSprites(const Attributes& attributes, std::string_view name, std::vector<Sprite>& sprites);
bool ReadGradient(const Attributes& attributes, std::string_view name, Gradient& gradient);
/// "x y x y ..."
bool ReadPoints(const Attributes& attributes, std::string_view name, std::vector<Vec2>& points);

} // namespace glimmerpot
