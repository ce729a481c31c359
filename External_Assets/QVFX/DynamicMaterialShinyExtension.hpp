#pragma once

#include "External_Assets/QVFX/ShinyEffect.hpp"

namespace glimmerpot
{

/// A light that stands where `_Distortion` says, for a clip or a tween to move.
class DynamicMaterialShinyExtension : public ShinyEffect
{
public:
    void Refresh() override;

    bool _ShinyEnabled = false;

private:
    void Configure(const Attributes& attributes) override;
    void Update2() override { Refresh(); }
};

} // namespace glimmerpot
