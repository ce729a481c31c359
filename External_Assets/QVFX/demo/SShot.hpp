#pragma once

#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// Switches every 250 frames between the scene and a blurred picture of it, to judge the blur by.
class SShot : public Component
{
public:
    int WidthSize = 64;
    /// Hidden while the picture shows.
    Handle<Node> Canvas;

private:
    void Configure(const Attributes& attributes) override;
    void Update() override;
    void ShowPicture(bool shown) const;

    int m_frames = 0;
};
} // namespace glimmerpot
