#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
class Image;

/// The bar and percentage of the player's progress through the level.
class LevelBarScript : public Component
{
public:
    /// Grows to the present progress; full while a level-up waits to be shown.
    void Refresh(bool animateFromZero);
    void Empty();

private:
    void Awake() override;
    void ShowFill(float fill);

    Handle<Image> ProgressBar;
    Handle<Node> Mask;
    float _progress = 0;
};
} // namespace glimmerpot
