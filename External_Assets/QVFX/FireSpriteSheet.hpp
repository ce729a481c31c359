#pragma once

#include "platform/ui/Image.hpp"

namespace glimmerpot
{

/// Flames that burn while the component is enabled: a loop of frames that flares up from nothing.
class FireSpriteSheet : public Image
{
public:
    /// Set once the fire is lit, after which enabling resumes it. Clear it to have it flare up anew.
    bool _setAtlases = false;

private:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void Update() override;
    void Show();

    std::vector<Sprite> m_frames;
    float m_fps = 24;
    float m_age = 0;
};

} // namespace glimmerpot
