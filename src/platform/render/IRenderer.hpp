#pragma once

#include "platform/render/Pixels.hpp"
#include "platform/render/Quad.hpp"

#include <span>
#include <vector>

namespace glimmerpot
{

class Material;
class Texture;

/// What quads must agree on to be drawn in one call.
struct DrawState
{
    Texture* texture = nullptr;
    const Material* material = nullptr; ///< Null for the default shader.
    Rect picture{};                     ///< The sprite's rectangle in the texture, for shaders that need it.
    bool blended = true;
    bool repeated = false; ///< The default shader wraps its lookups around inside `picture`.
    bool reduced = false;  ///< Drawn so small that it needs the texture's smaller copies to look smooth.
    bool untinted = false; ///< The default shader may leave the vertex colours out.

    bool operator==(const DrawState&) const = default;
};

/// One draw call: positions in world units, coordinates in texture units, colours premultiplied by alpha.
struct Batch
{
    DrawState state;
    std::vector<Quad> quads;
};

struct Frame
{
    Vec2 viewSize; ///< The world units in view, around the origin.
    std::span<const Batch> batches;
    bool covered = false; ///< The batches paint every pixel, so there is nothing to clear.
};

/// The graphics device. Without one the game runs unseen and never decodes a picture.
class IRenderer
{
public:
    virtual ~IRenderer() = default;

    /// Starts decoding a texture's file in the background.
    virtual void Prefetch(Texture& texture) = 0;
    /// Draws to the window, a pixel to a world unit.
    virtual void Draw(const Frame& frame) = 0;
    /// Draws into a picture of the given size and leaves the window alone.
    virtual Pixels Capture(const Frame& frame, int width, int height) = 0;
};

} // namespace glimmerpot
