#pragma once

#include "app/screens/IScreenView.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
class BlurredBackdrop;

/// The base of every screen and popup: neutral defaults and the backdrop. It sits on the root of the view's template.
class ScreenView : public Component, public IScreenView
{
public:
    void Init(const ViewParams& initParams) override;
    void RenderBackground(bool normal) override;
    void FadeIn() override;
    /// An override calls this one, which frees the backdrop's picture.
    void FadeOut() override;
    bool CanClose() override { return true; }
    void NavigationBackClicked() override {}

    bool EnableRenderBackground = true;
    /// Made at the first `RenderBackground`.
    Handle<BlurredBackdrop> BackgroundImage;

protected:
    /// Reads "backdrop", which is `EnableRenderBackground`.
    void Configure(const Attributes& attributes) override;
};
} // namespace glimmerpot
