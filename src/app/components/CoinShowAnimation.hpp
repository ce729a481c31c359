#pragma once

#include "platform/scene/Component.hpp"
#include <vector>

namespace glimmerpot
{
class Image;

/// Reveals the images below its node one by one; each appears over-bright and settles.
class CoinShowAnimation : public Component
{
public:
    /// Starts again from the first image.
    void Show();
    void Hide();

    /// The frames between two images.
    int speed = 5;

private:
    /// Reads "speed".
    void Configure(const Attributes& attributes) override;
    void Update() override;

    std::vector<Handle<Image>> sprites;
    int m_currentSpeed = 0;
    std::size_t m_currentIndex = 0;
    bool m_show = false;
};
} // namespace glimmerpot
