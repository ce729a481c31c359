#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// Tells a new player in a machine that free coins wait in the lobby, and leads there.
class CollectFreeCoinsView : public PopupView
{
public:
    void Init(const ViewParams&) override {}
    void FadeIn() override { DropIn(); }
    bool CanClose() override { return false; }

private:
    void Awake() override;
};
} // namespace glimmerpot
