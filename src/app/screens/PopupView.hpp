#pragma once

#include "app/screens/ScreenView.hpp"
#include "platform/tween/Tween.hpp"

namespace glimmerpot
{
/// A popup with the usual entrance: its node "Panel" grows out of nothing and swings into place.
class PopupView : public ScreenView
{
public:
    static constexpr float ENTRANCE_SECONDS = 0.5f;

    void FadeIn() override;

protected:
    Node& Panel() const;
    // The other entrances: after a moment from above, and at once from below.
    Tween DropIn() { return SlideIn(800, 0.4f, 0.2f); }
    void RiseIn() { SlideIn(-800, ENTRANCE_SECONDS, 0); }
    /// Binds a button that does nothing but ask the navigator to close the top popup.
    void BindCloseButton(std::string_view buttonName, std::string_view handlerName);

private:
    Tween SlideIn(float fromY, float seconds, float delay);
};
} // namespace glimmerpot
