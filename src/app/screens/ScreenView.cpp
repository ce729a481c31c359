/*
 * Gives screens and popups their default behaviour: opening and fading complete at once and
 * announce it by signal, while a backdrop is captured on request and has its picture released on
 * fade-out.
 */
#include "app/screens/ScreenView.hpp"

#include "app/components/BlurredBackdrop.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ScreenView);

namespace
{
constexpr float BACKDROP_BRIGHTNESS = 0.6f;
}

void ScreenView::Init(const ViewParams&)
{
    SignalInitComplete.Dispatch();
}

void ScreenView::RenderBackground(bool normal)
{
    if (!EnableRenderBackground)
        return;
    // Made once and kept, so later captures reuse the same component; a view with the backdrop
    // disabled never makes one.
    if (!BackgroundImage)
        BackgroundImage = BlurredBackdrop::CreateBehind(GetNode());
    BackgroundImage->Capture(BACKDROP_BRIGHTNESS,
                             normal ? BlurredBackdrop::Focus::Sharp : BlurredBackdrop::Focus::Blurred);
}

void ScreenView::FadeIn()
{
    SignalFadeInComplete.Dispatch();
}

void ScreenView::FadeOut()
{
    if (BackgroundImage)
        BackgroundImage->Release();
    SignalFadeOutComplete.Dispatch();
}

void ScreenView::Configure(const Attributes& attributes)
{
    attributes.Read("backdrop", EnableRenderBackground);
}
} // namespace glimmerpot
