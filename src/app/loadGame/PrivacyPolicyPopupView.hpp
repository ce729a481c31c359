#pragma once

#include "app/screens/ScreenView.hpp"

namespace glimmerpot
{
/// Asks once for the privacy policy to be accepted. There is no other way past it.
class PrivacyPolicyPopupView : public ScreenView
{
public:
    /// Takes no parameters and announces nothing.
    void Init(const ViewParams&) override {}
    void FadeIn() override;
    bool CanClose() override { return false; }

private:
    void Awake() override;
    static void AcceptButtonClick();
};
} // namespace glimmerpot
