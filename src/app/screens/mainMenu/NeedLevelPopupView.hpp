#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// Tells the player what level a locked machine needs.
class NeedLevelPopupView : public PopupView
{
public:
    /// Takes the level (int) and the message (std::string).
    void Init(const ViewParams& initParams) override;

private:
    void Awake() override { BindCloseButton("ContinueButton", "ContinueButtonClick"); }
};
} // namespace glimmerpot
