/*
 * Drops the panel in from a fixed height, in place of the entrance it would inherit.
 */
#include "app/screens/notices/NoAdsPopupView.hpp"

#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(NoAdsPopupView);

void NoAdsPopupView::Awake()
{
    BindCloseButton("OkButton", "YesButtonClick");
}

void NoAdsPopupView::FadeIn()
{
    Node& panel = Panel();
    Tweens::Kill(panel);
    // From() plays towards where the panel stands, so it must stand at its resting place first.
    panel.SetLocalPosition({0, 0});
    Tweens::Move(panel, {panel.WorldPosition().x, -800}, ENTRANCE_SECONDS).From().SetEase(Ease::OutBack);
}
} // namespace glimmerpot
