#pragma once

#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// Places its node's children, inactive ones too, on a grid.
class AlignHelper : public Component
{
public:
    void RefreshPosition() const;

    std::vector<Handle<Node>> _IgnoreListTransforms;
    /// Items in a row.
    int _ItemsWidth = 1;
    float _SpaceWidth = 0;
    float _SpaceHeight = 0;
    float _StartX = 0;
    float _StartY = 0;
    bool _Enabled = false;
    bool _CenterX = false;

private:
    void Configure(const Attributes& attributes) override;
    void Awake() override { RefreshPosition(); }
};
} // namespace glimmerpot
