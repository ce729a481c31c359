#pragma once

#include "External_Assets/Utils/UpdateInEditor.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// The base of the components that move a node every frame: their own, unless the template names a "target".
class Motion : public UpdateInEditor
{
public:
    /// The sum of the rotations from the root down.
    static float WorldRotation(const Node& node);

    Handle<Node> target;

protected:
    void Configure(const Attributes& attributes) override;
    Node& Target() const { return target ? *target : GetNode(); }

    /// Scales the chosen axes to the share `t` of the way from `range.x` to `range.y`.
    void ScaleBetween(Vec2 range, float t, bool x, bool y) const;
    /// One frame's part of a counter-clockwise turn that takes `seconds`; clockwise if they are negative.
    void Spin(float seconds) const;
};
} // namespace glimmerpot
