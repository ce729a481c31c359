#pragma once

#include "platform/render/Gradient.hpp"
#include "platform/render/Sprite.hpp"

namespace glimmerpot
{

class Attributes;

/// What a particle system emits. A range is a pair from which each particle draws its own value.
/// Distances are in the node's units, angles in degrees, times in seconds.
struct ParticleSettings
{
    void Read(const Attributes& attributes);

    // When.
    float duration = 1;
    bool loop = true;
    bool prewarm = false; ///< Starts as if it had been running.
    float delay = 0;
    float rate = 0; ///< Per second.
    int burst = 0;  ///< At the start of each round.
    int limit = 300;
    Vec2 lifeRange{1, 1};

    // Where to.
    float radius = 0; ///< They start within this of a point of the node's rectangle.
    float direction = 90;
    float spread = 360;
    Vec2 speedRange{0, 0};
    float gravity = 0; ///< The acceleration for each unit of the world's gravity.
    float drag = 0;    ///< The share of its speed that a particle loses per second.

    // How they look.
    std::vector<Sprite> sprites; ///< One is picked, or with `fps` they are played in a loop.
    float fps = 0;
    Vec2 widthRange{0, 0}; ///< Zero is the sprite's own width.
    std::vector<float> scaleOverLife{1};
    std::vector<Color> colors{Color::White()}; ///< One is picked.
    Gradient colorOverLife;
    Vec2 angleRange{0, 0};
    Vec2 spinRange{0, 0};   ///< Per second.
    Vec2 tumbleRange{0, 0}; ///< Per second, about its upright axis, like a tossed coin.
    bool aligned = false;   ///< Its right-hand side points where it is going.
};

} // namespace glimmerpot
