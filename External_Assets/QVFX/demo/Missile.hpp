#pragma once

#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// Flies along its own y axis and homes in on a child of the node "Targets". It bursts on a node named "Cube".
class Missile : public Component
{
public:
    void SetNearbyTarget();

    float MoveSpeed = 5;
    float RotateSpeed = 1;
    /// Seconds that it flies straight on after it has faced the target.
    float Tracking = 0.5f;
    /// The template of the burst.
    std::string Explosion;

private:
    void Configure(const Attributes& attributes) override;
    void Start() override;
    void Update() override;
    void Burst() const;

    Handle<Node> m_target;
    float m_sinceFaced = 0;
};
} // namespace glimmerpot
