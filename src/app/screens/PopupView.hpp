#pragma once

#include "app/screens/ScreenView.hpp"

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
    /// Binds a button that does nothing but ask the navigator to close the top popup.
    void BindCloseButton(std::string_view buttonName, std::string_view handlerName);
};
} // namespace glimmerpot
