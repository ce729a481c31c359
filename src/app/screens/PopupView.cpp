/*
 * Animates the "Panel" node of a popup by scale or by a slide, first killing any tween still
 * running on it so that two never move it at once.
 */
#include "app/screens/PopupView.hpp"

#include "app/components/ButtonBinding.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
void PopupView::FadeIn()
{
    Node& panel = Panel();
    Tweens::Kill(panel);
    panel.SetScale(0);
    Tweens::Scale(panel, 1, ENTRANCE_SECONDS).SetEase(Ease::OutBack);
    ScreenView::FadeIn();
}

Tween PopupView::SlideIn(float fromY, float seconds, float delay)
{
    Node& panel = Panel();
    Tweens::Kill(panel);
    // From() makes the panel start at fromY and end where it stands now, so it is put at 0 first.
    // DropIn thus travels from 800 to 0.
    panel.SetLocalPosition({0, 0});
    return Tweens::LocalMoveY(panel, fromY, seconds).From().SetEase(Ease::OutBack).SetDelay(delay);
}

Node& PopupView::Panel() const
{
    return GetNode().Require("Panel");
}

void PopupView::BindCloseButton(std::string_view buttonName, std::string_view handlerName)
{
    BindButton(*this, buttonName, handlerName, [] { ScreenHolder::Instance().CloseLastPopup(); });
}
} // namespace glimmerpot
