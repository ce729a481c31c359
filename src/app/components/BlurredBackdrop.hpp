#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"

#include <functional>

namespace glimmerpot
{
class Image;

/// A darkened picture of what was on the display, stretched over the whole window. It swallows taps. Popups,
/// feature windows and the loading overlay stand on one. When the window changes size the picture is taken again, of
/// what it covers, so that it shows the scene as laid out for the new size.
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
    /// For an owner that hides what lies behind while the backdrop is shown: `reveal(true)` shows it for the moment of
    /// a new picture, `reveal(false)` hides it again.
    void SetRevealBehind(std::function<void(bool)> reveal) { m_revealBehind = std::move(reveal); }

protected:
    void Awake() override;
    void OnEnable() override { CoverWindow(); }

private:
    void Update() override;
    void Retake();
    void TakePicture();
    void CoverWindow();

    Handle<Image> m_image;
    std::function<void(bool)> m_revealBehind;
    Focus m_focus = Focus::Blurred;
    Vec2 m_pictureSize{0};
};
} // namespace glimmerpot
