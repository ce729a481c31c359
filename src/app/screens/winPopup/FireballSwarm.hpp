#pragma once

#include "platform/core/Signal.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// Fireballs that fly from outside the screen into the middle of this node. Those that have landed are used again.
class FireballSwarm : public Component
{
public:
    /// The further the celebration has come (0 to 1), the faster it flies.
    void CreateFireBall(float progress);
    /// Takes those in flight away without a landing.
    void SetAllFireballToPool();

    Signal<> SignalLanded;

private:
    /// Reads "fireballs", the templates to draw from.
    void Configure(const Attributes& attributes) override;
    Node& GetFireBallFromPool();

    std::vector<std::string> FireballPrefabs;
};
} // namespace glimmerpot
