#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// Asks whether to quit. The quit is an orderly one, which saves first.
class ExitGamePopupView : public PopupView
{
public:
    void Init(const ViewParams&) override;
    void FadeIn() override { RiseIn(); }

private:
    void Awake() override;
};
} // namespace glimmerpot
