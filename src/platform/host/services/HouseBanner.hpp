#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// Keeps a banner along the bottom edge of the window, and its node "Content" within it. Its template is laid out in
/// density-independent pixels, which the window's density turns into its own.
class HouseBanner : public Component
{
private:
    void Awake() override { Update(); }
    void Update() override;
};
} // namespace glimmerpot
