#pragma once

#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// Keeps one node beside another, wherever in the tree the two are.
class MovingWithObject : public Component
{
public:
    void SetTarget(Node* target) { _Target = target; }
    void SetMoving(Node* moving) { _Moving = moving; }
    void Refresh();

    /// Stay `_HeightBordersOffset` below the top of a window `_DefaultResolution` high.
    bool _TopBorder = true;
    int _DefaultResolution = 480;
    float _HeightBordersOffset = 25;
    /// Keep the scale on screen at `_TargetGlobalScale`, whatever the parent's.
    bool _GlobalScale = false;
    float _TargetGlobalScale = 1;
    float _TargetGlobalScaleOffset = 0;
    Vec2 _Offset{0, 0};
    Handle<Node> _Target;
    Handle<Node> _Moving;

private:
    void Configure(const Attributes& attributes) override;
    void Update() override { Refresh(); }
};
} // namespace glimmerpot
