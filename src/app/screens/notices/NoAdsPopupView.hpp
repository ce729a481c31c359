#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// Says that no video could be shown.
class NoAdsPopupView : public PopupView
{
public:
    void Init(const ViewParams&) override {}
    void FadeIn() override;

private:
    void Awake() override;
};
} // namespace glimmerpot
