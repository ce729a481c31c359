#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
class Image;

/// A darkened picture of what was on the display, stretched over the whole window. It swallows taps. Popups,
/// feature windows and the loading overlay stand on one.
class BlurredBackdrop : public Component
{
public:
    enum class Focus
    {
        Blurred,
        Sharp
    };

    /// As the first child of `view`.
    static BlurredBackdrop& CreateBehind(Node& view);

    /// Takes the picture; call it before the view is shown. A `brightness` of 1 leaves it as it is.
    void Capture(float brightness, Focus focus = Focus::Blurred);
    /// Frees the picture.
    void Release();
    Image& GetImage() const { return *m_image; }

protected:
    void Awake() override;
    void OnEnable() override { CoverWindow(); }

private:
    void Update() override { CoverWindow(); }
    void CoverWindow();

    Handle<Image> m_image;
};
} // namespace glimmerpot
