#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// Asks whether to log out of the social network.
class LogOutPopupView : public PopupView
{
public:
    void Init(const ViewParams&) override {}
    void FadeIn() override { RiseIn(); }

private:
    void Awake() override;
};
} // namespace glimmerpot
