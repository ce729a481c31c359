#pragma once

#include "External_Assets/Utils/ColorHelper.hpp"
#include "app/components/BlurredBackdrop.hpp"
#include "app/screens/ScreenView.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
/// What the wheels and their win popup share: a backdrop of dark red.
class WheelScreenView : public ScreenView
{
public:
    void RenderBackground(bool normal) override
    {
        ScreenView::RenderBackground(normal);
        BackgroundImage->GetImage().SetColor(ColorHelper::UIntToColor(0x5A3838CE));
    }
};
} // namespace glimmerpot
