#pragma once

#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// Advertises another app and the coins that installing it will earn.
class CrossPromoPopupView : public PopupView
{
public:
    void Init(const ViewParams& initParams) override;

private:
    void Awake() override;
    void InstallAppClick() const;
    static void LaterClick();

    /// Of the promotion shown; empty without one. The record itself lies in the profile, which may be replaced.
    std::string m_packageName;
};
} // namespace glimmerpot
