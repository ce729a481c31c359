#pragma once

#include "External_Assets/Utils/UpdateInEditor.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// Eases its node's x axis round to point at another node.
class RotateToTarget : public UpdateInEditor
{
public:
    /// Turns `node` the share `t` of the shortest way toward facing `goal`, and returns the degrees still to go.
    static float TurnToward(Node& node, Vec2 goal, float shiftAngle, float t);

    float speed = 5;
    Handle<Node> target;

private:
    void Configure(const Attributes& attributes) override;
    void Update2() override;
};
} // namespace glimmerpot
