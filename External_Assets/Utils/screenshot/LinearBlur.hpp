#pragma once

#include "platform/render/Pixels.hpp"

/// A separable box blur whose window slides, so that its cost does not depend on the radius.
/// Pixels beyond an edge repeat the edge; the result is opaque.
namespace glimmerpot::LinearBlur
{

/// `iterations` times a horizontal and then a vertical pass; with none, the picture as it is.
Pixels Blur(Pixels image, int radius, int iterations);
Pixels OneDimensialBlur(const Pixels& image, int radius, bool horizontal);

} // namespace glimmerpot::LinearBlur
